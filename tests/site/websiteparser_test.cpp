/*
 * Tests the website project parser end to end. Each test feeds a text, usually a fixture or a
 * small edit of one, to CWebSiteParser::ParseWebSite, which either fills the tree held by a
 * CLW_Plugin_WebSite or throws a CLW_Message. Helpers turn the outcome into comparable strings:
 * Shape renders the labels as nested parentheses, Child walks down by sibling index, and
 * ParseError reduces a parse to its error text. The expectations pin down the section order, the
 * attribute texts, each error's wording, production and position, and how the header version
 * decides whether [FOLDERS] may appear.
 */
#include "projectfixtures.h"
#include "site/projectfile/websiteparser.h"

#include "runtime/CLW_Message.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Node = loom::CLW_Node<char>;

// A new plug-in and parser are made for every call, so each parse builds into its own root.
Node Parse(const std::string& xText) {
    CLW_Plugin_WebSite plugin;
    loom::CWebSiteParser parser;
    parser.ParseWebSite(xText.data(), xText.data() + xText.size(), &plugin);
    return plugin.GetRoot();
}

// The text of the error the parse ends with; empty when it succeeds.
std::string ParseError(const std::string& xText) {
    // Only CLW_Message is caught; any other exception passes through and fails the test.
    try {
        Parse(xText);
    } catch (const loom::CLW_Message& e) {
        return e.GetText();
    }
    return "";
}

// Labels of the tree below xNode: "label(children)" with children separated by blanks.
std::string Shape(const Node& xNode) {
    std::string shape = xNode.GetLabel();
    if (!xNode.HasChildren()) return shape;
    // Children are walked until NextSibling gives npos, with a blank only between siblings, so a
    // root with leaf children A and B gives "root(A B)".
    shape += "(";
    for (Node child = xNode.FirstChild(); child != Node::npos; child = child.NextSibling())
        shape += Shape(child) + (child.NextSibling() != Node::npos ? " " : "");
    return shape + ")";
}

// There is no bounds check, so xIndex must be smaller than the child count, as it is on every path
// used below.
Node Child(const Node& xNode, int xIndex) {
    Node child = xNode.FirstChild();
    while (xIndex-- > 0)
        child = child.NextSibling();
    return child;
}

// Both fixtures are read once, as namespace-scope constants. The tests show that kOld has no
// [FOLDERS] section and no menu flags on its pages.
const std::string kGolden = ReadProjectFixture("golden.wst");
const std::string kOld = ReadProjectFixture("old_0_9_7.wst");

TEST(WebSiteParser, GoldenFileGivesTheTreeOfEverySection) {
    const Node root = Parse(kGolden);
    const std::string font10 = "FONT FONT FONT FONT FONT FONT FONT FONT FONT FONT";
    EXPECT_EQ(Shape(root), "root([FOLDERS](FOLDER FOLDER FOLDER) "
                           "[MENU](MAINMENU(FONT) SELMAINMENU(FONT) SUBMENU(FONT) SELSUBMENU(FONT)) "
                           "[COLORS](COLOR COLOR) [FONTS](" +
                               font10 +
                               ") "
                               "[REPLACEMENTS](REPLACEMENT REPLACEMENT REPLACEMENT) "
                               "[PAGES](PAGE(SUB_PAGE SUB_PAGE) PAGE))");
}

struct AttributeCase {
    std::vector<int> path; // child indexes from the root
    const char* key;
    const char* value; // null: the attribute is missing
};

TEST(WebSiteParser, GoldenFileAttributesAreTheTokenTexts) {
    // Values are kept as written: backslashes in paths and the escape-like pairs in REPLACE_BY
    // stay literal, and text after "//" stays part of DESCRIPTION and REPLACE_BY.
    const AttributeCase cases[] = {
        {{}, "WEBSITE_TITLE", "Garden notes"},
        {{}, "LAYOUT_FILE", "layout\\garden.tpl"},
        {{}, "DESCRIPTION", "Notes from a small garden // kept since 2003"},
        {{0, 1}, "NAME", "css_2"},
        {{0, 2}, "LOCAL_FOLDER", nullptr},
        {{0, 2}, "WEB_FOLDER", "files"},
        {{1}, "USE_EXTERNAL_MENU_CSS", "true"},
        {{1}, "MENUSTYLE", "3"},
        {{1}, "WIDTH", "150"},
        {{1, 0}, "COLOR", "#FF8000"},
        {{1, 0}, "ADDITIONAL", nullptr},
        {{1, 1, 0}, "NAME", "Times New Roman"},
        {{1, 1, 0}, "COLOR", "#1A2B3C"},
        {{2, 1}, "CONSTANT", "link_color2"},
        {{2, 1}, "COMMENT", nullptr},
        {{3}, "USE_EXTERNAL_FONTS_CSS", "true"},
        {{3, 6}, "TAG", "p"},
        {{4, 1}, "REPLACE_BY", "a\\tb\\\\c\\r\\nd"},
        {{4, 2},
         "REPLACE_BY",
         "<b>K\xE4"
         "fer</b> // beetle"},
        {{5, 0}, "PROJECT", nullptr},
        {{5, 0}, "SHOW_IN_MENU", "1"},
        {{5, 0, 1},
         "PAGE_TITLE",
         "K\xE4"
         "fer & Co"},
        {{5, 0, 1}, "IS_HTML", "1"},
        {{5, 1}, "PROJECT", "converter\\compost.lwp"},
        {{5, 1}, "SHOW_MENU", "0"},
    };
    const Node root = Parse(kGolden);
    // Each path is followed from the root with Child, and then the attribute is checked for
    // presence and for text. A missing attribute reads back as an empty string.
    for (const AttributeCase& c : cases) {
        Node node = root;
        for (int index : c.path)
            node = Child(node, index);
        SCOPED_TRACE(std::string(node.GetLabel()) + " " + c.key);
        EXPECT_EQ(node.HasAttribute(c.key), c.value != nullptr);
        EXPECT_EQ(node.GetAttribute(c.key), c.value ? c.value : "");
    }
}

struct ErrorCase {
    const char* name;
    std::string text;
    const char* error; // "" when the text is taken
};

// Every case is a small edit of a file as written, so that one case shows one rule.
TEST(WebSiteParser, AlteredFilesAreTakenOrRefusedWithTheRuntimesError) {
    // Cutting two characters off the end drops the final line end, as the EOL error expected for
    // this text shows.
    const std::string noFinalLineEnd = kGolden.substr(0, kGolden.size() - 2);
    // Inserts an empty [FOLDERS] section into the older file, whose version does not allow one.
    const std::string withFolders = Replaced(kOld, "[MENU]", "[FOLDERS]\n\n[MENU]");
    // Errors are compared as whole texts. The successful cases show that blanks in the header and
    // comment lines are allowed. The refused ones show that keys must come in a fixed order and
    // that colours need six hex digits in either case. A stray line or a sub-page before any main
    // page leaves the parse "incomplete".
    const ErrorCase cases[] = {
        // The first scan of an empty text finds its end, which the error names.
        {"empty text", "", "EOF found; _Quillmark expected"},
        {"header only", "Quillmark VERSION = 1.1.2\n\n", "EOF found; _WEB_SITE_SECTION expected"},
        {"no final line end", noFinalLineEnd, "EOF found; EOL expected"},
        {"byte-order mark", "\xEF\xBB\xBF" + kGolden, "_Quillmark expected"},
        {"VERSION in lower case", Replaced(kGolden, "VERSION", "version"), "_VERSION expected"},
        {"version beyond the int range", Replaced(kGolden, "1.1.2", "2147483648.1.2"),
         "The version number is too large"},
        {"blanks in the header",
         Replaced(kGolden, "Quillmark VERSION = 1.1.2", " Quillmark VERSION=1 . 1 . 2"), ""},
        {"comment lines before the header", "// a\n\n// b\n" + kGolden, ""},
        {"comments after heads and values",
         Replaced(Replaced(kGolden, "[MENU]", "[MENU] // m"), "SIZE = 10", "SIZE = 10\t// pt"), ""},
        {"comment lines between entries", Replaced(kGolden, "NAME = css_2", "// next\n\n  NAME = css_2"), ""},
        {"empty line after MAINMENU", Replaced(kGolden, "MAINMENU\n", "MAINMENU\n\n"), "_COLOR expected"},
        {"keys out of order",
         Replaced(kGolden, "LAYOUT_FILE = layout\\garden.tpl\nTARGET_DIRECTORY = html",
                  "TARGET_DIRECTORY = html\nLAYOUT_FILE = layout\\garden.tpl"),
         "_LAYOUT_FILE expected"},
        {"missing section", Replaced(kGolden, "[COLORS]", "[NOCOLORS]"), "_COLORS_SECTION expected"},
        {"colour of three digits", Replaced(kGolden, "#aabbcc", "#abc"), "EOL expected"},
        {"colour in either case", Replaced(kGolden, "#aabbcc", "#AaBbCc"), ""},
        {"two-word NAME", Replaced(kGolden, "NAME = css_2", "NAME = css two"), "EOL expected"},
        {"number with a sign", Replaced(kGolden, "SIZE = 10", "SIZE = +10"), "EOL expected"},
        {"sub-page before a main page",
         Replaced(kGolden, "  MAIN_PAGE\n  PAGE_TITLE = Start", "    SUB_PAGE\n  PAGE_TITLE = Start"),
         "incomplete"},
        {"older file", kOld, ""},
        {"older file with [FOLDERS]", withFolders, "_FOLDERS_SECTION found; _MENU_SECTION expected"},
        {"older file with SHOW_IN_MENU",
         Replaced(kOld, "  KEYWORDS = \n", "  KEYWORDS = \n  SHOW_IN_MENU = 1\n  SHOW_MENU = 1\n"),
         "incomplete"},
        {"a stray line at the end", kGolden + "stray\n", "incomplete"},
        {"no [PAGES] section", kGolden.substr(0, kGolden.find("[PAGES]")), ""},
        {"empty [PAGES] section", kGolden.substr(0, kGolden.find("  MAIN_PAGE")), ""},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(ParseError(c.text), c.error) << c.name;
}

// Symbol names join the expected token, a T number and the production. The stray-line case names
// only the top production, with an empty symbol.
TEST(WebSiteParser, ErrorNamesTheProductionAndThePositionInIt) {
    const struct {
        std::string text;
        const char* production;
        const char* symbol;
    } cases[] = {
        {kGolden.substr(0, kGolden.size() - 2), "LineEnd", "EOL_T1_of_LineEnd"},
        {Replaced(kGolden, "VERSION", "version"), "LWWebSiteVersion", "_VERSION_T1_of_LWWebSiteVersion"},
        {Replaced(kGolden, "CONSTANT = bgcolor", "CONSTANT = bg color"), "LineEnd", "EOL_T1_of_LineEnd"},
        {Replaced(kGolden, "COMMENT = page", "COMMENTS = page"), "Color", "_COMMENT_T4_of_Color"},
        {Replaced(kGolden, "CONSTANT = bgcolor", "CONSTANT bgcolor"), "Color", "Equal_T1_of_Color"},
        {Replaced(kGolden, "NAME = css_2", "NAME = -css"), "Folder", "IDENT_T2_of_Folder"},
        {Replaced(kGolden, "NAME = img", "NAME img"), "Folder", "Equal_T1_of_Folder"},
        {Replaced(kGolden, "TAG = h2", "TAG = "), "Font", "IDENT_T2_of_Font"},
        {kGolden + "stray\n", "WebSite", ""},
    };
    for (const auto& c : cases) {
        try {
            Parse(c.text);
            ADD_FAILURE() << c.symbol << ": no error";
        } catch (const loom::CLW_Message& e) {
            EXPECT_STREQ(e.GetProductionName(), c.production) << c.symbol;
            EXPECT_STREQ(e.GetSymbolName(), c.symbol) << c.production;
        }
    }
}

// The first and the last part of the version are read as numbers.
TEST(WebSiteParser, VersionBeyondTheIntRangeIsAnErrorAtTheNumber) {
    // The 11 digits of 99999999999 give the end position as start plus 11. The error is expected
    // at the first part as well as at the last. The kind is compared only as the number 5.
    for (const char* version : {"99999999999.1.2", "1.1.99999999999"}) {
        const std::string text = Replaced(kGolden, "1.1.2", version);
        const int start = static_cast<int>(text.find("99999999999"));
        try {
            Parse(text);
            ADD_FAILURE() << version << ": no error";
        } catch (const loom::CLW_Message& e) {
            EXPECT_STREQ(e.GetText(), "The version number is too large");
            EXPECT_EQ(e.GetKind(), 5) << version;
            EXPECT_EQ(e.GetStartPos(), start) << version;
            EXPECT_EQ(e.GetEndPos(), start + 11) << version;
            EXPECT_STREQ(e.GetProductionName(), "LWWebSiteVersion") << version;
        }
    }
}

TEST(WebSiteParser, EmptyPagesSectionHasNoPageNodes) {
    // Cutting just before the first MAIN_PAGE leaves the [PAGES] heading with no entries, and that
    // still yields a [PAGES] node without children.
    const Node root = Parse(kGolden.substr(0, kGolden.find("  MAIN_PAGE")));
    const Node pages = root.FindLabel("[PAGES]");
    ASSERT_NE(pages, Node::npos);
    EXPECT_FALSE(pages.HasChildren());
}

struct ValueCase {
    const char* line;  // the DESCRIPTION line of the site section
    const char* value; // null: no attribute
};

// A text value starts at its first non-blank character after "=" and runs to the line end, keeping
// trailing blanks and any "//". A value that is empty or starts with "//" leaves no attribute.
TEST(WebSiteParser, TextValuesRunFromTheirFirstCharacterToTheLineEnd) {
    const ValueCase cases[] = {
        {"DESCRIPTION = a // b", "a // b"}, {"DESCRIPTION = \t  trailing  ", "trailing  "},
        {"DESCRIPTION=tight", "tight"},     {"DESCRIPTION = // only a comment", nullptr},
        {"DESCRIPTION = ", nullptr},
    };
    const std::string line = "DESCRIPTION = Notes from a small garden // kept since 2003";
    for (const ValueCase& c : cases) {
        const Node root = Parse(Replaced(kGolden, line, c.line));
        EXPECT_EQ(root.HasAttribute("DESCRIPTION"), c.value != nullptr) << c.line;
        EXPECT_EQ(root.GetAttribute("DESCRIPTION"), c.value ? c.value : "") << c.line;
    }
}

// An emptied LEFT reads back as "0", and a COLOR holding only a comment reads back as "clWhite".
TEST(WebSiteParser, EmptyNumbersAndColoursGetTheirDefaults) {
    std::string text = Replaced(kGolden, "LEFT = 5", "LEFT = ");
    text = Replaced(text, "COLOR = white", "COLOR = // none");
    const Node menu = Parse(text).FindLabel("[MENU]");
    EXPECT_EQ(menu.GetAttribute("LEFT"), "0");
    EXPECT_EQ(menu.GetAttribute("COLOR"), "clWhite");
}

// Only the first and last parts decide. 0.9.7 and 0.0.7 refuse [FOLDERS], while 0.0.8, 1.0.0 and
// 0.0.010 take it, the last being read as the number 10.
TEST(WebSiteParser, HeaderVersionDecidesWhetherFoldersAreRead) {
    const struct {
        const char* version;
        bool takesFolders;
    } cases[] = {{"0.9.7", false}, {"0.0.7", false}, {"0.0.8", true}, {"1.0.0", true}, {"0.0.010", true}};
    for (const auto& c : cases) {
        std::string text = Replaced(kOld, "0.9.7", c.version);
        text = Replaced(text, "[MENU]", "[FOLDERS]\n\n[MENU]");
        // Success means an empty error text, so any refusal counts as not taking folders.
        EXPECT_EQ(ParseError(text).empty(), c.takesFolders) << c.version;
    }
}

TEST(WebSiteParser, OlderFileHasNoFoldersAndNoMenuFlags) {
    // In the older format, PAGE gets neither SHOW_IN_MENU nor SHOW_MENU, not even as empty
    // attributes.
    const Node root = Parse(kOld);
    EXPECT_EQ(Shape(root), "root([MENU](MAINMENU(FONT) SELMAINMENU(FONT) SUBMENU(FONT) SELSUBMENU(FONT)) "
                           "[COLORS] [FONTS](FONT) [REPLACEMENTS] [PAGES](PAGE(SUB_PAGE)))");
    const Node page = root.FindLabel("PAGE");
    EXPECT_FALSE(page.HasAttribute("SHOW_IN_MENU"));
    EXPECT_FALSE(page.HasAttribute("SHOW_MENU"));
}

// A root relabelled away from what the plug-in set is refused with "wrong plugin", and no child is
// added under it.
TEST(WebSiteParser, RelabelledRootIsTheWrongPlugin) {
    CLW_Plugin_WebSite plugin;
    plugin.GetRoot().SetLabel("other");
    loom::CWebSiteParser parser;
    try {
        parser.ParseWebSite(kGolden.data(), kGolden.data() + kGolden.size(), &plugin);
        FAIL() << "parsed with the wrong plug-in";
    } catch (const loom::CLW_Message& e) {
        EXPECT_STREQ(e.GetText(), "wrong plugin");
    }
    EXPECT_FALSE(plugin.GetRoot().HasChildren());
}

TEST(WebSiteParser, NewParserWithoutPluginRefuses) {
    loom::CWebSiteParser parser;
    try {
        // A null plug-in is refused with the same message as a wrong one.
        parser.ParseWebSite(kOld.data(), kOld.data() + kOld.size(), nullptr);
        FAIL() << "parsed without a tree to build into";
    } catch (const loom::CLW_Message& e) {
        EXPECT_STREQ(e.GetText(), "wrong plugin");
    }
}

// One parser can parse again into a second plug-in after a success. The refused second parse still
// leaves WEBSITE_TITLE in its tree, so values read before the error stay. The first tree keeps its
// three folders.
TEST(WebSiteParser, OneParserParsesTwoFilesIntoTheirOwnTrees) {
    loom::CWebSiteParser parser;
    CLW_Plugin_WebSite first, second;
    parser.ParseWebSite(kGolden.data(), kGolden.data() + kGolden.size(), &first);
    const std::string withFolders = Replaced(kOld, "[MENU]", "[FOLDERS]\n\n[MENU]");
    EXPECT_THROW(parser.ParseWebSite(withFolders.data(), withFolders.data() + withFolders.size(), &second),
                 loom::CLW_Message);
    EXPECT_EQ(first.GetRoot().GetAttribute("WEBSITE_TITLE"), "Garden notes");
    EXPECT_EQ(second.GetRoot().GetAttribute("WEBSITE_TITLE"), "Old garden");
    EXPECT_EQ(first.GetRoot().FindLabel("[FOLDERS]").ChildCount(), 3);
}

} // namespace
