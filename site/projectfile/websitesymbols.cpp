/*
 * Holds the token table and the names of productions and grammar elements, each looked up by
 * number with a fallback for out-of-range input. GetWebSiteSymbol falls back to row 0,
 * "unrecognized". The two name getters share NameAt, which falls back to each table's closing
 * empty entry. The token table is sized by wstWebSiteTokenCount, so it matches the enum; the name
 * tables are held to their sizes by static_assert.
 */
#include "site/projectfile/websitesymbols.h"

#include <iterator>

namespace {

using Symbol = loom::symbol<char>;

// Index equals id. Literal names are "_" and the literal; section heads are named after
// their inner word.
const Symbol s_Symbols[wstWebSiteTokenCount] = {
    {0, false, "unrecognized", "", 0},
    {1, false, "EOF", "\\z", 1},
    {2, true, "EPS", "", 1},
    {3, true, "ANY", "", 1},
    {4, true, "EXIT_OK", "", 1},
    {5, true, "EXIT_ERR", "", 1},
    {6, true, "BREAK", "", 1},
    {7, true, "_COLORS_SECTION", "[COLORS]", 1},
    {8, true, "_FOLDERS_SECTION", "[FOLDERS]", 1},
    {9, true, "_FONTS_SECTION", "[FONTS]", 1},
    {10, true, "_USE_EXTERNAL_FONTS_CSS", "USE_EXTERNAL_FONTS_CSS", 1},
    {11, false, "LC", "([\\t ]|//[^\\n]*)+", 2},
    {12, false, "EOL", "\\r?\\n", 1},
    {13, true, "_MENU_SECTION", "[MENU]", 1},
    {14, true, "_USE_EXTERNAL_MENU_CSS", "USE_EXTERNAL_MENU_CSS", 1},
    {15, true, "_MENUSTYLE", "MENUSTYLE", 1},
    {16, true, "_COLOR", "COLOR", 1},
    {17, true, "_LEFT", "LEFT", 1},
    {18, true, "_TOP", "TOP", 1},
    {19, true, "_WIDTH", "WIDTH", 1},
    {20, true, "_ADDITIONAL", "ADDITIONAL", 1},
    {21, true, "_MAINMENU", "MAINMENU", 1},
    {22, true, "_SELMAINMENU", "SELMAINMENU", 1},
    {23, true, "_SUBMENU", "SUBMENU", 1},
    {24, true, "_SELSUBMENU", "SELSUBMENU", 1},
    {25, true, "_PAGES_SECTION", "[PAGES]", 1},
    {26, true, "_REPLACEMENTS_SECTION", "[REPLACEMENTS]", 1},
    {27, true, "_Quillmark", "Quillmark", 1},
    {28, true, "_VERSION", "VERSION", 1},
    {29, true, "=", "=", 1},
    {30, false, "NUMBER", "\\d+", 1},
    {31, true, ".", ".", 1},
    {32, true, "_WEB_SITE_SECTION", "[WEB_SITE]", 1},
    {33, true, "_CONSTANT", "CONSTANT", 1},
    {34, false, "IDENT", "\\w+", 1},
    {35, true, "_COMMENT", "COMMENT", 1},
    {36, false, "COLOR", "#[[:xdigit:]]{6,6}", 1},
    {37, true, "_DESCRIPTION", "DESCRIPTION", 1},
    {38, true, "_NAME", "NAME", 1},
    {39, true, "_LOCAL_FOLDER", "LOCAL_FOLDER", 1},
    {40, true, "_WEB_FOLDER", "WEB_FOLDER", 1},
    {41, true, "_TAG", "TAG", 1},
    {42, true, "_SIZE", "SIZE", 1},
    {43, true, "_BOLD", "BOLD", 1},
    {44, true, "_ITALIC", "ITALIC", 1},
    {45, true, "_UNDERLINE", "UNDERLINE", 1},
    {46, true, "_KEYWORDS", "KEYWORDS", 1},
    {47, true, "_LAYOUT_FILE", "LAYOUT_FILE", 1},
    {48, true, "_FONT", "FONT", 1},
    {49, true, "_MAIN_PAGE", "MAIN_PAGE", 1},
    {50, true, "_SEARCH_FOR", "SEARCH_FOR", 1},
    {51, true, "_REPLACE_BY", "REPLACE_BY", 1},
    {52, true, "_TARGET_DIRECTORY", "TARGET_DIRECTORY", 1},
    {53, false, "ROL", "[^\\r\\n]+", 1},
    {54, true, "_WEBSITE_TITLE", "WEBSITE_TITLE", 1},
    {55, true, "_IS_HTML", "IS_HTML", 1},
    {56, true, "_PAGE_TITLE", "PAGE_TITLE", 1},
    {57, true, "_SHOW_IN_MENU", "SHOW_IN_MENU", 1},
    {58, true, "_SHOW_MENU", "SHOW_MENU", 1},
    {59, true, "_TEXT_FILE", "TEXT_FILE", 1},
    {60, true, "_LOOMWRIGHT", "LOOMWRIGHT", 1},
    {61, true, "_PROJECT", "PROJECT", 1},
    {62, true, "_SUB_PAGE", "SUB_PAGE", 1},
    {63, false, "", "", 0},
};

// Index 0 names the start production; 1 to 32 are the production ids.
const char* const s_ProductionNames[] = {
    "WebSite",
    "WebSite",
    "Colors",
    "Folders",
    "Fonts",
    "LineEnd",
    "Menu",
    "Pages",
    "Replacements",
    "LWWebSiteVersion",
    "WebSiteProperties",
    "Color",
    "ColorValue",
    "Description",
    "Folder",
    "Font",
    "Keywords",
    "LayoutFile",
    "MenuItem",
    "NumberValue",
    "Page",
    "Replacement",
    "TargetDirectory",
    "Value",
    "WebSiteTitle",
    "IsHtml",
    "PageTitle",
    "ShowInMenu",
    "ShowMenu",
    "SubPages",
    "TextFile",
    "Loomwright",
    "SubPage",
    "",
};

// Unlike the token table, index 0 here is "EOF". After the five fixed entries, every name ends in
// "_of_" and the production it belongs to.
const char* const s_ElementNames[] = {
    "EOF",
    "EPS",
    "EXIT OK",
    "EXIT ERROR",
    "BREAK",
    "OptRep0_of_WebSite",
    "If0_of_WebSite",
    "OptRep1_of_Opt0_of_WebSite",
    "Opt0_of_WebSite",
    "Sem0_of_Colors",
    "Rep0_of_Colors",
    "OptRep0_of_Colors",
    "Sem0_of_Folders",
    "Rep0_of_Folders",
    "OptRep0_of_Folders",
    "Sem0_of_Fonts",
    "Rep0_of_Fonts",
    "Rep1_of_Opt0_of_Fonts",
    "Sem1_of_Opt0_of_Fonts",
    "Opt0_of_Fonts",
    "Rep2_of_Fonts",
    "Opt0_of_LineEnd",
    "Sem0_of_Menu",
    "Rep0_of_Menu",
    "Rep1_of_Opt0_of_Menu",
    "Sem1_of_Opt0_of_Menu",
    "Opt0_of_Menu",
    "Sem0_of_Pages",
    "Rep0_of_Pages",
    "Rep1_of_Pages",
    "Sem0_of_Replacements",
    "Rep0_of_Replacements",
    "OptRep0_of_Replacements",
    "Sem0_of_LWWebSiteVersion",
    "Sem1_of_LWWebSiteVersion",
    "Rep0_of_LWWebSiteVersion",
    "Rep0_of_WebSiteProperties",
    "Sem0_of_Color",
    "Sem1_of_Color",
    "Rep0_of_Color",
    "Alt1_of_Alt0_of_ColorValue",
    "Sem0_of_Alt0_of_ColorValue",
    "Alt0_of_ColorValue",
    "Sem1_of_Alt0_of_ColorValue",
    "Rep0_of_ColorValue",
    "Sem0_of_Folder",
    "Sem1_of_Folder",
    "Rep0_of_Folder",
    "Sem0_of_Font",
    "Sem1_of_Opt0_of_Font",
    "Rep0_of_Opt0_of_Font",
    "Opt0_of_Font",
    "Sem0_of_MenuItem",
    "Sem0_of_Alt0_of_NumberValue",
    "Alt0_of_NumberValue",
    "Sem1_of_Alt0_of_NumberValue",
    "Rep0_of_NumberValue",
    "Sem0_of_Page",
    "Rep0_of_Page",
    "If0_of_Page",
    "Opt0_of_Page",
    "Sem0_of_Replacement",
    "Sem0_of_Opt0_of_Value",
    "Opt0_of_Value",
    "Rep0_of_Value",
    "Rep0_of_SubPages",
    "Sem0_of_SubPage",
    "Rep0_of_SubPage",
    "If0_of_SubPage",
    "",
};

// 33 names plus the closing "" make 34, and 69 plus "" make 70. A new entry goes before the
// closing "", which must stay last because NameAt answers with it.
static_assert(std::size(s_ProductionNames) == 34);
static_assert(std::size(s_ElementNames) == 70);

// Beyond either end a name table answers its closing empty entry.
template <std::size_t N> const char* NameAt(const char* const (&xTable)[N], int xIndex) {
    // For example, NameAt(s_ProductionNames, 34) and NameAt(s_ProductionNames, -1) both return "".
    // The negative test comes first so a negative index is rejected before it is cast to an
    // unsigned size.
    if (xIndex < 0 || static_cast<std::size_t>(xIndex) >= N) return xTable[N - 1];
    return xTable[xIndex];
}

} // namespace

// Ids 64 and -1 both give the "unrecognized" row 0. Id 63 is in range and gives the closing row
// with an empty name, not row 0.
const loom::symbol<char>* GetWebSiteSymbol(int xId) {
    if (xId < 0 || xId >= wstWebSiteTokenCount) return &s_Symbols[0];
    return &s_Symbols[xId];
}

// Indexes 0 and 1 both return "WebSite".
const char* GetWebSiteProductionName(int xIndex) {
    return NameAt(s_ProductionNames, xIndex);
}

const char* GetWebSiteElementName(int xIndex) {
    return NameAt(s_ElementNames, xIndex);
}
