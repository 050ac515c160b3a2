// The productions of the project grammar. Each opens its guard with the follow state and
// may-end flag its caller passes and names every accepted token for its error messages.

#include "site/projectfile/websiteparser.h"

#include "site/model/valuerules.h"
#include "site/program/programtexts.h"
#include "site/projectfile/websitesymbols.h"

#include <string_view>

namespace loom {

namespace {

// Look-ahead states named by the grammar (their tokens are set up in websitescanners.cpp).
enum : int {
    // The values are fixed explicitly; each is passed as a follow state to Accept, LineEnd or a
    // production for the token after the current one, e.g. sEqual after a key token.
    sLineEndOrVersion = 0,
    sFoldersOrMenu = 1,
    sWebSiteTitle = 2,
    sLayoutFile = 3,
    sTextValue = 4,
    sTargetDirectory = 5,
    sDescription = 6,
    sKeywords = 7,
    sMenu = 8,
    sFolderName = 9,
    sName = 10,
    sLineEndOnly = 11,
    sIdent = 12,
    sLocalFolder = 13,
    sWebFolder = 14,
    sColors = 15,
    sMenuStart = 16,
    sMenuStyle = 17,
    sColorKey = 18,
    sLeft = 19,
    sColorValue = 20,
    sTop = 21,
    sRuleEnd = 22,
    sNumberValue = 23,
    sWidth = 24,
    sAdditional = 25,
    sMainMenu = 26,
    sSelMainMenu = 27,
    sFont = 28,
    sFontStart = 29,
    sSize = 30,
    sBold = 31,
    sItalic = 32,
    sWebSiteSection = 33,
    sUnderline = 34,
    sSubMenu = 35,
    sSelSubMenu = 36,
    sFonts = 37,
    sColorStart = 38,
    sConstant = 39,
    sColorLine = 40,
    sComment = 41,
    sReplacements = 42,
    sFontsStart = 43,
    sVersion = 44,
    sFontOrLineEnd = 45,
    sPages = 46,
    sReplacementStart = 47,
    sSearchFor = 48,
    sReplaceBy = 49,
    sMainPageStart = 50,
    sMainPage = 51,
    sPageTitle = 52,
    sTextFile = 53,
    sIsHtml = 54,
    sEqual = 55,
    sLoomwright = 56,
    sProject = 57,
    sShowInMenuOrSubPage = 58,
    sShowMenu = 59,
    sSubPage = 60,
    sShowInMenu = 61,
    sNumber = 62,
    sPoint = 63,
    sLineEnd = 64
};

// Production ids, which name the production in messages.
enum : int {
    // Numbered from 1 in order; OpenGuard takes one per production, and KeyValue turns one back
    // into the production's name with GetWebSiteProductionName.
    pWebSite = 1,
    pColors,
    pFolders,
    pFonts,
    pLineEnd,
    pMenu,
    pPages,
    pReplacements,
    pLWWebSiteVersion,
    pWebSiteProperties,
    pColor,
    pColorValue,
    pDescription,
    pFolder,
    pFont,
    pKeywords,
    pLayoutFile,
    pMenuItem,
    pNumberValue,
    pPage,
    pReplacement,
    pTargetDirectory,
    pValue,
    pWebSiteTitle,
    pIsHtml,
    pPageTitle,
    pShowInMenu,
    pShowMenu,
    pSubPages,
    pTextFile,
    pLoomwright,
    pSubPage
};

// Every call made in this file passes this as the skip argument; only the caller of WebSite
// supplies another.
constexpr int kNoSkip = -1;

// The byte that Scan, Match and OpenGuard take for the may-end flag: 1 when set, 0 when not.
unsigned char Mode(bool xMayEnd) {
    return xMayEnd ? 1 : 0;
}

// True for digits after an optional sign: the text of a number, whatever its size.
bool IsIntegerText(std::string_view xText) {
    // One sign is dropped: "-12" passes, while "+" leaves nothing and "+-5" keeps "-5", so both
    // fail. "1.5" fails on the point; length is not checked, so twenty digits pass.
    if (!xText.empty() && (xText[0] == '-' || xText[0] == '+')) xText.remove_prefix(1);
    return !xText.empty() && xText.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

// The id of the token ahead, scanned with no follow state, no skip and mode 0; the token is not
// taken, as LineEnd shows by looking ahead for wstLC and then accepting that same token.
int CWebSiteParser::LookAhead(State& xState, const char* xProduction) {
    return Scan(xState, 0, -1, kNoSkip, 0, xProduction, "");
}

// True for wstLC or wstEOL, the two tokens that LineEnd can begin with.
bool CWebSiteParser::AtLineEnd(State& xState, const char* xProduction) {
    const int id = LookAhead(xState, xProduction);
    return id == wstLC || id == wstEOL;
}

// One or more line ends: the first LineEnd runs whatever is ahead, so a missing line end is
// reported by its Accept; more are taken while AtLineEnd holds. E.g. a head followed by two blank
// lines takes three.
void CWebSiteParser::LineEnds(State& xState, int xFollow, bool xMayEnd, const char* xProduction) {
    do {
        LineEnd(xState, xFollow, kNoSkip, xMayEnd);
    } while (AtLineEnd(xState, xProduction));
}

// Zero or more line ends, none required; WebSite uses it before the version line and after
// [PAGES], where blank lines may or may not stand.
void CWebSiteParser::OptionalLineEnds(State& xState, int xFollow, bool xMayEnd, const char* xProduction) {
    while (AtLineEnd(xState, xProduction))
        LineEnd(xState, xFollow, kNoSkip, xMayEnd);
}

// Match with kNoSkip and the mode of xMayEnd; xNext is the state for the token after xId, e.g.
// sEqual after a key, sLineEnd after a value.
void CWebSiteParser::Accept(State& xState, int xId, int xNext, bool xMayEnd, const char* xProduction,
                            const char* xPosition) {
    Match(xState, xId, xNext, kNoSkip, Mode(xMayEnd), xProduction, xPosition);
}

// True for text that is no integer, leaving that text to the grammar, and for an integer
// ReadInteger gives a value for; only integer text that ReadInteger refuses, such as digits beyond
// the range of int, adds the xTooLarge parse error and gives false.
bool CWebSiteParser::CheckNumber(State& xState, int xTooLarge) {
    const std::string text = xState.GetTokenText();
    if (!IsIntegerText(text) || ReadInteger(text)) return true;
    AddParseError(xState, ProgramText(xTooLarge));
    return false;
}

// 0 when CheckNumber refused the text, so a version part too large for int never sets
// m_VersionFlag.
int CWebSiteParser::VersionNumber(State& xState) {
    // The value as the runtime reads it: a leading 0 makes it octal.
    return CheckNumber(xState, txtVersionTooLarge) ? xState.TokenTextToInt() : 0;
}

// Sections must come in the writer's order: the version line, [WEB_SITE], [FOLDERS] when present,
// then [MENU], [COLORS], [FONTS], [REPLACEMENTS], and [PAGES] when present. Each call's follow
// state names what is expected after it, e.g. Colors is followed by sFonts; all section nodes hang
// on m_Root.
void CWebSiteParser::WebSite(State& xState, int xFollow, int xSkip, bool xMayEnd) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pWebSite, "WebSite");
    OptionalLineEnds(xState, sLineEndOrVersion, false, "WebSite");
    LWWebSiteVersion(xState, sWebSiteSection, kNoSkip, false);
    WebSiteProperties(xState, sFoldersOrMenu, kNoSkip, false, m_Root);
    // [FOLDERS] is read only when the version line set m_VersionFlag; otherwise its head stays
    // ahead for Menu's first Accept, which expects the [MENU] head.
    if (LookAhead(xState, "WebSite") == wstFoldersSection && m_VersionFlag)
        Folders(xState, sMenu, kNoSkip, false, m_Root);
    Menu(xState, sColors, kNoSkip, false, m_Root);
    Colors(xState, sFonts, kNoSkip, false, m_Root);
    Fonts(xState, sReplacements, kNoSkip, false, m_Root);
    Replacements(xState, sPages, kNoSkip, true, m_Root);
    // [PAGES] is optional and chosen by look-ahead; Replacements, just before it, is opened with
    // may-end set.
    if (LookAhead(xState, "WebSite") == wstPagesSection) {
        Pages(xState, sLineEnd, kNoSkip, true, m_Root);
        OptionalLineEnds(xState, sLineEnd, true, "WebSite");
    }
}

// Reads "Quillmark VERSION = a.b.c" and sets m_VersionFlag when a > 0 or c > 7; b is only checked
// for size. E.g. "0.9.8" sets it through c, "0.9.7" sets nothing, "1.0.0" sets it through a, and a
// c of "010" reads as octal 8 and sets it.
void CWebSiteParser::LWWebSiteVersion(State& xState, int xFollow, int xSkip, bool xMayEnd) {
    const char* name = "LWWebSiteVersion";
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pLWWebSiteVersion, name);
    Accept(xState, wstQuillmark, sVersion, false, name, "_Quillmark_T0_of_LWWebSiteVersion");
    Accept(xState, wstVersion, sEqual, false, name, "_VERSION_T1_of_LWWebSiteVersion");
    Accept(xState, wstEqual, sNumber, false, name, "Equal_T2_of_LWWebSiteVersion");
    Accept(xState, wstNumber, sPoint, false, name, "NUMBER_T3_of_LWWebSiteVersion");
    if (VersionNumber(xState) > 0) m_VersionFlag = 1;
    Accept(xState, wstPoint, sNumber, false, name, "Point_T4_of_LWWebSiteVersion");
    Accept(xState, wstNumber, sPoint, false, name, "NUMBER_T5_of_LWWebSiteVersion");
    CheckNumber(xState, txtVersionTooLarge);
    Accept(xState, wstPoint, sNumber, false, name, "Point_T6_of_LWWebSiteVersion");
    Accept(xState, wstNumber, sLineEnd, false, name, "NUMBER_T7_of_LWWebSiteVersion");
    if (VersionNumber(xState) > 7) m_VersionFlag = 1;
    LineEnds(xState, sLineEnd, true, name);
}

// The five site keys in fixed order, as WriteSection writes them: title, layout file, target
// directory, description, keywords; each key's follow is the next key, and the last one's is
// sRuleEnd.
void CWebSiteParser::WebSiteProperties(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    const char* name = "WebSiteProperties";
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pWebSiteProperties, name);
    Accept(xState, wstWebSiteSection, sLineEnd, false, name, "_WEB_SITE_SECTION_T0_of_WebSiteProperties");
    LineEnds(xState, sWebSiteTitle, false, name);
    WebSiteTitle(xState, sLayoutFile, kNoSkip, false, xNode);
    LayoutFile(xState, sTargetDirectory, kNoSkip, false, xNode);
    TargetDirectory(xState, sDescription, kNoSkip, false, xNode);
    Description(xState, sKeywords, kNoSkip, false, xNode);
    Keywords(xState, sRuleEnd, kNoSkip, true, xNode);
}

void CWebSiteParser::Folders(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pFolders, "Folders");
    // The node is added before its head is accepted, so a section without entries still gives an
    // empty [FOLDERS] child, which the loader's ReadTables then fills with default folders.
    Node section = xNode.AddChild("[FOLDERS]", "");
    Accept(xState, wstFoldersSection, sLineEnd, false, "Folders", "_FOLDERS_SECTION_T0_of_Folders");
    LineEnds(xState, sFolderName, true, "Folders");
    // Entries repeat while wstName is ahead, the token each Folder opens with.
    while (LookAhead(xState, "Folders") == wstName)
        Folder(xState, sName, kNoSkip, true, section);
}

// NAME is read with GetTokenText right after the identifier's Accept, so it holds that token's
// text; the two folder values go through Value, which sets nothing for an empty value.
void CWebSiteParser::Folder(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pFolder, "Folder");
    Node folder = xNode.AddChild("FOLDER", "");
    Accept(xState, wstName, sEqual, false, "Folder", "_NAME_T0_of_Folder");
    Accept(xState, wstEqual, sIdent, false, "Folder", "Equal_T1_of_Folder");
    Accept(xState, wstIdent, sLineEnd, false, "Folder", "IDENT_T2_of_Folder");
    folder.SetAttribute("NAME", xState.GetTokenText());
    LineEnds(xState, sLocalFolder, false, "Folder");
    Accept(xState, wstLocalFolder, sEqual, false, "Folder", "_LOCAL_FOLDER_T3_of_Folder");
    Value(xState, sWebFolder, kNoSkip, false, folder, "LOCAL_FOLDER");
    Accept(xState, wstWebFolder, sEqual, false, "Folder", "_WEB_FOLDER_T4_of_Folder");
    Value(xState, sRuleEnd, kNoSkip, true, folder, "WEB_FOLDER");
}

void CWebSiteParser::Menu(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pMenu, "Menu");
    Node menu = xNode.AddChild("[MENU]", "");
    Accept(xState, wstMenuSection, sLineEnd, false, "Menu", "_MENU_SECTION_T0_of_Menu");
    LineEnds(xState, sMenuStart, false, "Menu");
    // USE_EXTERNAL_MENU_CSS is a bare line without "="; its presence alone sets the attribute to
    // "true".
    if (LookAhead(xState, "Menu") == wstUseExternalMenuCss) {
        Accept(xState, wstUseExternalMenuCss, sLineEnd, false, "Menu", "_USE_EXTERNAL_MENU_CSS_T1_of_Menu");
        LineEnds(xState, sMenuStyle, false, "Menu");
        menu.SetAttribute("USE_EXTERNAL_MENU_CSS", "true");
    }
    // The menu's own keys come in fixed order: MENUSTYLE, COLOR, LEFT, TOP, WIDTH, ADDITIONAL,
    // then the four item blocks MAINMENU, SELMAINMENU, SUBMENU and SELSUBMENU.
    Accept(xState, wstMenuStyle, sEqual, false, "Menu", "_MENUSTYLE_T2_of_Menu");
    Value(xState, sColorKey, kNoSkip, false, menu, "MENUSTYLE");
    Accept(xState, wstColorKey, sEqual, false, "Menu", "_COLOR_T3_of_Menu");
    ColorValue(xState, sLeft, kNoSkip, false, menu);
    Accept(xState, wstLeft, sEqual, false, "Menu", "_LEFT_T4_of_Menu");
    NumberValue(xState, sTop, kNoSkip, false, menu, "LEFT");
    Accept(xState, wstTop, sEqual, false, "Menu", "_TOP_T5_of_Menu");
    NumberValue(xState, sWidth, kNoSkip, false, menu, "TOP");
    Accept(xState, wstWidth, sEqual, false, "Menu", "_WIDTH_T6_of_Menu");
    NumberValue(xState, sAdditional, kNoSkip, false, menu, "WIDTH");
    Accept(xState, wstAdditional, sEqual, false, "Menu", "_ADDITIONAL_T7_of_Menu");
    Value(xState, sMainMenu, kNoSkip, false, menu, "ADDITIONAL");
    Accept(xState, wstMainMenu, sLineEnd, false, "Menu", "_MAINMENU_T8_of_Menu");
    // A single LineEnd, not LineEnds: no blank line may stand between an item's head and its COLOR
    // line.
    LineEnd(xState, sColorKey, kNoSkip, false);
    MenuItem(xState, sSelMainMenu, kNoSkip, false, menu, "MAINMENU");
    Accept(xState, wstSelMainMenu, sLineEnd, false, "Menu", "_SELMAINMENU_T9_of_Menu");
    LineEnd(xState, sColorKey, kNoSkip, false);
    MenuItem(xState, sSubMenu, kNoSkip, false, menu, "SELMAINMENU");
    Accept(xState, wstSubMenu, sLineEnd, false, "Menu", "_SUBMENU_T10_of_Menu");
    LineEnd(xState, sColorKey, kNoSkip, false);
    MenuItem(xState, sSelSubMenu, kNoSkip, false, menu, "SUBMENU");
    Accept(xState, wstSelSubMenu, sLineEnd, false, "Menu", "_SELSUBMENU_T11_of_Menu");
    LineEnd(xState, sColorKey, kNoSkip, false);
    MenuItem(xState, sRuleEnd, kNoSkip, true, menu, "SELSUBMENU");
}

// A child node named by xLabel that holds COLOR, LEFT and ADDITIONAL, with a FONT child added by
// Font for the item's font lines.
void CWebSiteParser::MenuItem(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode,
                              const char* xLabel) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pMenuItem, "MenuItem");
    Node item = xNode.AddChild(xLabel, "");
    Accept(xState, wstColorKey, sEqual, false, "MenuItem", "_COLOR_T0_of_MenuItem");
    ColorValue(xState, sLeft, kNoSkip, false, item);
    Accept(xState, wstLeft, sEqual, false, "MenuItem", "_LEFT_T1_of_MenuItem");
    NumberValue(xState, sAdditional, kNoSkip, false, item, "LEFT");
    Accept(xState, wstAdditional, sEqual, false, "MenuItem", "_ADDITIONAL_T2_of_MenuItem");
    Value(xState, sFont, kNoSkip, false, item, "ADDITIONAL");
    Accept(xState, wstFont, sLineEnd, false, "MenuItem", "_FONT_T3_of_MenuItem");
    LineEnd(xState, sFontStart, kNoSkip, false);
    Font(xState, sRuleEnd, kNoSkip, true, item);
}

void CWebSiteParser::Colors(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pColors, "Colors");
    Node section = xNode.AddChild("[COLORS]", "");
    Accept(xState, wstColorsSection, sLineEnd, false, "Colors", "_COLORS_SECTION_T0_of_Colors");
    LineEnds(xState, sColorStart, true, "Colors");
    // Entries repeat while wstConstant is ahead; a section without entries still leaves an empty
    // [COLORS] node.
    while (LookAhead(xState, "Colors") == wstConstant)
        Color(xState, sConstant, kNoSkip, true, section);
}

void CWebSiteParser::Color(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pColor, "Color");
    Node color = xNode.AddChild("COLOR", "");
    Accept(xState, wstConstant, sEqual, false, "Color", "_CONSTANT_T0_of_Color");
    Accept(xState, wstEqual, sIdent, false, "Color", "Equal_T1_of_Color");
    Accept(xState, wstIdent, sLineEnd, false, "Color", "IDENT_T2_of_Color");
    // CONSTANT takes the identifier's text, as Folder's NAME does.
    color.SetAttribute("CONSTANT", xState.GetTokenText());
    LineEnds(xState, sColorLine, false, "Color");
    Accept(xState, wstColorKey, sEqual, false, "Color", "_COLOR_T3_of_Color");
    ColorValue(xState, sComment, kNoSkip, false, color);
    Accept(xState, wstComment, sEqual, false, "Color", "_COMMENT_T4_of_Color");
    Value(xState, sRuleEnd, kNoSkip, true, color, "COMMENT");
}

void CWebSiteParser::Fonts(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pFonts, "Fonts");
    Node section = xNode.AddChild("[FONTS]", "");
    Accept(xState, wstFontsSection, sLineEnd, false, "Fonts", "_FONTS_SECTION_T0_of_Fonts");
    LineEnds(xState, sFontsStart, false, "Fonts");
    if (LookAhead(xState, "Fonts") == wstUseExternalFontsCss) {
        Accept(xState, wstUseExternalFontsCss, sLineEnd, false, "Fonts",
               "_USE_EXTERNAL_FONTS_CSS_T1_of_Fonts");
        LineEnds(xState, sFontOrLineEnd, true, "Fonts");
        section.SetAttribute("USE_EXTERNAL_FONTS_CSS", "true");
    }
    int id = 0;
    // At least one font is required: Font runs before the first look-ahead. More follow while
    // wstName or wstTag is ahead, the two tokens a Font can open with.
    do {
        Font(xState, sFontStart, kNoSkip, true, section);
        id = LookAhead(xState, "Fonts");
    } while (id == wstName || id == wstTag);
}

void CWebSiteParser::Font(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pFont, "Font");
    Node font = xNode.AddChild("FONT", "");
    // TAG is optional; without it the font opens at NAME, and the node gets no TAG attribute.
    if (LookAhead(xState, "Font") == wstTag) {
        Accept(xState, wstTag, sEqual, false, "Font", "_TAG_T0_of_Font");
        Accept(xState, wstEqual, sIdent, false, "Font", "Equal_T1_of_Font");
        Accept(xState, wstIdent, sLineEnd, false, "Font", "IDENT_T2_of_Font");
        font.SetAttribute("TAG", xState.GetTokenText());
        LineEnds(xState, sFolderName, false, "Font");
    }
    Accept(xState, wstName, sEqual, false, "Font", "_NAME_T3_of_Font");
    Value(xState, sSize, kNoSkip, false, font, "NAME");
    Accept(xState, wstSize, sEqual, false, "Font", "_SIZE_T4_of_Font");
    // SIZE, BOLD, ITALIC and UNDERLINE are numbers, stored as "0" when left empty (NumberValue);
    // NAME goes through Value.
    NumberValue(xState, sBold, kNoSkip, false, font, "SIZE");
    Accept(xState, wstBold, sEqual, false, "Font", "_BOLD_T5_of_Font");
    NumberValue(xState, sItalic, kNoSkip, false, font, "BOLD");
    Accept(xState, wstItalic, sEqual, false, "Font", "_ITALIC_T6_of_Font");
    NumberValue(xState, sUnderline, kNoSkip, false, font, "ITALIC");
    Accept(xState, wstUnderline, sEqual, false, "Font", "_UNDERLINE_T7_of_Font");
    NumberValue(xState, sColorKey, kNoSkip, false, font, "UNDERLINE");
    Accept(xState, wstColorKey, sEqual, false, "Font", "_COLOR_T8_of_Font");
    ColorValue(xState, sRuleEnd, kNoSkip, true, font);
}

void CWebSiteParser::Replacements(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    const char* name = "Replacements";
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pReplacements, name);
    Node section = xNode.AddChild("[REPLACEMENTS]", "");
    Accept(xState, wstReplacementsSection, sLineEnd, false, name, "_REPLACEMENTS_SECTION_T0_of_Replacements");
    LineEnds(xState, sReplacementStart, true, name);
    // Entries repeat while wstSearchFor is ahead, each one a REPLACEMENT child.
    while (LookAhead(xState, name) == wstSearchFor)
        Replacement(xState, sSearchFor, kNoSkip, true, section);
}

void CWebSiteParser::Replacement(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pReplacement, "Replacement");
    Node replacement = xNode.AddChild("REPLACEMENT", "");
    Accept(xState, wstSearchFor, sEqual, false, "Replacement", "_SEARCH_FOR_T0_of_Replacement");
    // Both texts go through Value, so an empty one sets no attribute at all.
    Value(xState, sReplaceBy, kNoSkip, false, replacement, "SEARCH_FOR");
    Accept(xState, wstReplaceBy, sEqual, false, "Replacement", "_REPLACE_BY_T1_of_Replacement");
    Value(xState, sRuleEnd, kNoSkip, true, replacement, "REPLACE_BY");
}

// A site whose page list is empty is saved as "[PAGES]" alone, so the section takes no
// page at all; a page block needs "MAIN_PAGE" to open it.
void CWebSiteParser::Pages(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pPages, "Pages");
    Node section = xNode.AddChild("[PAGES]", "");
    Accept(xState, wstPagesSection, sLineEnd, false, "Pages", "_PAGES_SECTION_T0_of_Pages");
    LineEnds(xState, sMainPageStart, false, "Pages");
    // Entries repeat while MAIN_PAGE is ahead; sub pages are read inside Page, so the section's
    // children are PAGE nodes only.
    while (LookAhead(xState, "Pages") == wstMainPage)
        Page(xState, sMainPage, kNoSkip, true, section);
}

void CWebSiteParser::Page(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pPage, "Page");
    Node page = xNode.AddChild("PAGE", "");
    Accept(xState, wstMainPage, sLineEnd, false, "Page", "_MAIN_PAGE_T0_of_Page");
    LineEnds(xState, sPageTitle, false, "Page");
    // The keywords' follow is sShowInMenuOrSubPage, as either the menu flags or a SUB_PAGE may
    // come next.
    PageKeys(xState, sShowInMenuOrSubPage, page);
    MenuFlags(xState, sSubPage, true, page, "Page");
    // Sub pages follow the main page's menu flags and hang under its PAGE node, where the loader's
    // ReadPages finds them as children.
    if (LookAhead(xState, "Page") == wstSubPage) SubPages(xState, sRuleEnd, kNoSkip, true, page);
}

void CWebSiteParser::SubPages(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pSubPages, "SubPages");
    // At least one SUB_PAGE: the do loop reads one before looking ahead, since Page calls this
    // only when SUB_PAGE is ahead.
    do {
        SubPage(xState, sSubPage, kNoSkip, true, xNode);
    } while (LookAhead(xState, "SubPages") == wstSubPage);
}

void CWebSiteParser::SubPage(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pSubPage, "SubPage");
    Node page = xNode.AddChild("SUB_PAGE", "");
    Accept(xState, wstSubPage, sLineEnd, false, "SubPage", "_SUB_PAGE_T0_of_SubPage");
    LineEnds(xState, sPageTitle, false, "SubPage");
    PageKeys(xState, sShowInMenu, page);
    MenuFlags(xState, sRuleEnd, true, page, "SubPage");
}

// The six productions every page block runs, in the order WriteKeys writes them; only the follow
// after Keywords differs, so a main page may go on to a SUB_PAGE and a sub page only to
// SHOW_IN_MENU.
void CWebSiteParser::PageKeys(State& xState, int xKeywordsFollow, Node xNode) {
    PageTitle(xState, sTextFile, kNoSkip, false, xNode);
    TextFile(xState, sIsHtml, kNoSkip, false, xNode);
    IsHtml(xState, sLoomwright, kNoSkip, false, xNode);
    Loomwright(xState, sDescription, kNoSkip, false, xNode);
    Description(xState, sKeywords, kNoSkip, false, xNode);
    Keywords(xState, xKeywordsFollow, kNoSkip, true, xNode);
}

void CWebSiteParser::MenuFlags(State& xState, int xShowMenuFollow, bool xMayEnd, Node xNode,
                               const char* xProduction) {
    // Read only when SHOW_IN_MENU is ahead and m_VersionFlag is set; otherwise neither attribute
    // is set, and ReadKeys treats a page without them as listed in the menu and showing it. When
    // read, SHOW_MENU must follow SHOW_IN_MENU.
    if (LookAhead(xState, xProduction) != wstShowInMenu || !m_VersionFlag) return;
    ShowInMenu(xState, sShowMenu, kNoSkip, false, xNode);
    ShowMenu(xState, xShowMenuFollow, kNoSkip, xMayEnd, xNode);
}

// LOOMWRIGHT's number and the PROJECT line form one production, so PROJECT must come right after
// it.
void CWebSiteParser::Loomwright(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pLoomwright, "Loomwright");
    Accept(xState, wstLoomwright, sEqual, false, "Loomwright", "_LOOMWRIGHT_T0_of_Loomwright");
    NumberValue(xState, sProject, kNoSkip, false, xNode, "LOOMWRIGHT");
    Accept(xState, wstProject, sEqual, false, "Loomwright", "_PROJECT_T1_of_Loomwright");
    Value(xState, sRuleEnd, kNoSkip, true, xNode, "PROJECT");
}

// Shared body of the single-key productions: the key token, then NumberValue or Value under the
// attribute name xKey. The guard and the Accept both report under the name
// GetWebSiteProductionName gives for xProduction, and the guard always gets kNoSkip.
void CWebSiteParser::KeyValue(State& xState, int xFollow, bool xMayEnd, Node xNode, int xKeyId,
                              const char* xKey, int xProduction, const char* xPosition, bool xNumber) {
    const char* name = GetWebSiteProductionName(xProduction);
    auto guard = OpenGuard(xState, xFollow, kNoSkip, Mode(xMayEnd), xProduction, name);
    Accept(xState, xKeyId, sEqual, false, name, xPosition);
    if (xNumber)
        NumberValue(xState, sRuleEnd, kNoSkip, true, xNode, xKey);
    else
        Value(xState, sRuleEnd, kNoSkip, true, xNode, xKey);
}

// The unnamed skip argument is ignored here and in the wrappers below; KeyValue opens its guard
// with kNoSkip.
void CWebSiteParser::WebSiteTitle(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    KeyValue(xState, xFollow, xMayEnd, xNode, wstWebSiteTitle, "WEBSITE_TITLE", pWebSiteTitle,
             "_WEBSITE_TITLE_T0_of_WebSiteTitle", false);
}

void CWebSiteParser::LayoutFile(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    KeyValue(xState, xFollow, xMayEnd, xNode, wstLayoutFile, "LAYOUT_FILE", pLayoutFile,
             "_LAYOUT_FILE_T0_of_LayoutFile", false);
}

void CWebSiteParser::TargetDirectory(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    KeyValue(xState, xFollow, xMayEnd, xNode, wstTargetDirectory, "TARGET_DIRECTORY", pTargetDirectory,
             "_TARGET_DIRECTORY_T0_of_TargetDirectory", false);
}

void CWebSiteParser::Description(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    KeyValue(xState, xFollow, xMayEnd, xNode, wstDescription, "DESCRIPTION", pDescription,
             "_DESCRIPTION_T0_of_Description", false);
}

void CWebSiteParser::Keywords(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    KeyValue(xState, xFollow, xMayEnd, xNode, wstKeywords, "KEYWORDS", pKeywords, "_KEYWORDS_T0_of_Keywords",
             false);
}

void CWebSiteParser::PageTitle(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    KeyValue(xState, xFollow, xMayEnd, xNode, wstPageTitle, "PAGE_TITLE", pPageTitle,
             "_PAGE_TITLE_T0_of_PageTitle", false);
}

void CWebSiteParser::TextFile(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    KeyValue(xState, xFollow, xMayEnd, xNode, wstTextFile, "TEXT_FILE", pTextFile,
             "_TEXT_FILE_T0_of_TextFile", false);
}

void CWebSiteParser::IsHtml(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    // IS_HTML, SHOW_IN_MENU and SHOW_MENU are numbers, so an empty one is stored as "0" and reads
    // as false.
    KeyValue(xState, xFollow, xMayEnd, xNode, wstIsHtml, "IS_HTML", pIsHtml, "_IS_HTML_T0_of_IsHtml", true);
}

void CWebSiteParser::ShowInMenu(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    KeyValue(xState, xFollow, xMayEnd, xNode, wstShowInMenu, "SHOW_IN_MENU", pShowInMenu,
             "_SHOW_IN_MENU_T0_of_ShowInMenu", true);
}

void CWebSiteParser::ShowMenu(State& xState, int xFollow, int, bool xMayEnd, Node xNode) {
    KeyValue(xState, xFollow, xMayEnd, xNode, wstShowMenu, "SHOW_MENU", pShowMenu,
             "_SHOW_MENU_T0_of_ShowMenu", true);
}

void CWebSiteParser::Value(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode,
                           const char* xKey) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pValue, "Value");
    Accept(xState, wstEqual, sTextValue, false, "Value", "Equal_T0_of_Value");
    // Text after "=" becomes the attribute only when a wstROL token follows; an "=" at the line's
    // end sets nothing, so the attribute stays absent rather than empty.
    if (LookAhead(xState, "Value") == wstROL) {
        Accept(xState, wstROL, sLineEnd, true, "Value", "ROL_T1_of_Value");
        // MENUSTYLE is free text, but a number there is held as an int like any other.
        if (std::string_view(xKey) == "MENUSTYLE") CheckNumber(xState, txtNumberTooLarge);
        xNode.SetAttribute(xKey, xState.GetTokenText());
    }
    // Value ends its line itself with one or more line ends, so the next key's Accept follows
    // directly.
    LineEnds(xState, sLineEnd, true, "Value");
}

void CWebSiteParser::NumberValue(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode,
                                 const char* xKey) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pNumberValue, "NumberValue");
    Accept(xState, wstEqual, sNumberValue, false, "NumberValue", "Equal_T0_of_NumberValue");
    // A missing number stores "0", unlike Value; a present number is range-checked by CheckNumber,
    // then stored as its token text.
    if (LookAhead(xState, "NumberValue") == wstNumber) {
        Accept(xState, wstNumber, sLineEnd, true, "NumberValue", "NUMBER_T1_of_NumberValue");
        CheckNumber(xState, txtNumberTooLarge);
        xNode.SetAttribute(xKey, xState.GetTokenText());
    } else {
        xNode.SetAttribute(xKey, "0");
    }
    LineEnds(xState, sLineEnd, true, "NumberValue");
}

void CWebSiteParser::ColorValue(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pColorValue, "ColorValue");
    Accept(xState, wstEqual, sColorValue, false, "ColorValue", "Equal_T0_of_ColorValue");
    const int id = LookAhead(xState, "ColorValue");
    // Either a wstColor or a wstIdent token is taken, Accept being given the id that was looked
    // up; with neither, "clWhite" is stored.
    if (id == wstColor || id == wstIdent) {
        Accept(xState, id, sLineEnd, true, "ColorValue",
               id == wstColor ? "COLOR_T1_of_ColorValue" : "IDENT_T2_of_ColorValue");
        xNode.SetAttribute("COLOR", xState.GetTokenText());
    } else {
        xNode.SetAttribute("COLOR", "clWhite");
    }
    LineEnds(xState, sLineEnd, true, "ColorValue");
}

void CWebSiteParser::LineEnd(State& xState, int xFollow, int xSkip, bool xMayEnd) {
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pLineEnd, "LineEnd");
    // An optional wstLC, then the required wstEOL; after wstLC the follow is sLineEndOnly, as the
    // EOL must come next.
    if (LookAhead(xState, "LineEnd") == wstLC)
        Accept(xState, wstLC, sLineEndOnly, false, "LineEnd", "LC_T0_of_LineEnd");
    Accept(xState, wstEOL, sRuleEnd, true, "LineEnd", "EOL_T1_of_LineEnd");
}

} // namespace loom
