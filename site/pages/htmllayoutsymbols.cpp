/*
 * Holds the token records and the production and element name tables of the layout parser, and
 * looks them up by index. Each lookup indexes its array directly, with no bounds check, so callers
 * must pass an index inside the table.
 */
#include "site/pages/htmllayoutsymbols.h"

#include <iterator>

namespace loom {

namespace {

// A token's record sits at the index equal to its id, because GetHtmlLayoutSymbol returns
// s_Symbols[xId]. Inserting or reordering a row therefore moves every later id away from
// EHtmlLayoutToken. The empty record at 22 closes the table.
const symbol<char> s_Symbols[] = {
    {0, false, "unrecognized", "", 0},
    {1, false, "EOF", "\\z", 1},
    {2, false, "EPS", "", 1},
    {3, false, "ANY", "", 1},
    {4, false, "EXIT_OK", "", 1},
    {5, false, "EXIT_ERR", "", 1},
    {6, false, "BREAK", "", 1},
    {7, false, "SKIP7", "", 1},
    {8, true, "<!-- ### SITE TITLE ### -->", "<!-- ### SITE TITLE ### -->", 1},
    {9, true, "<!-- ### PAGE TITLE ### -->", "<!-- ### PAGE TITLE ### -->", 1},
    {10, true, "<!-- ### HEADER ### -->", "<!-- ### HEADER ### -->", 1},
    {11, true, "<!-- ### DESCRIPTION ### -->", "<!-- ### DESCRIPTION ### -->", 1},
    {12, true, "<!-- ### KEYWORDS ### -->", "<!-- ### KEYWORDS ### -->", 1},
    {13, true, "<!-- ### FONTS ### -->", "<!-- ### FONTS ### -->", 1},
    {14, true, "<!-- ### LEFT MENU ### -->", "<!-- ### LEFT MENU ### -->", 1},
    {15, true, "<!-- ### CONTENT ### -->", "<!-- ### CONTENT ### -->", 1},
    {16, true, "<!-- ###", "<!-- ###", 1},
    {17, true, "CONSTANT", "{DYNAMIC}", 1},
    {18, false, "IDENT", "\\w+", 1},
    {19, true, "### -->", "### -->", 1},
    {20, true, "{", "{", 1},
    {21, true, "}", "}", 1},
    {22, false, "", "", 0},
};

// Indexes 0 and 1 both give "HtmlLayout", so numbering from 1 reaches the first production either
// way; the trailing empty name closes the list.
const char* const s_ProductionNames[] = {"HtmlLayout", "HtmlLayout", "ReplaceColors", "ReplaceFolders", ""};

const char* const s_ElementNames[] = {
    "EOF",
    "EPS",
    "EXIT OK",
    "EXIT ERROR",
    "BREAK",
    "Sem0_of_HtmlLayout",
    "Sem1_of_Alt0_of_Rep0_of_HtmlLayout",
    "Alt0_of_Rep0_of_HtmlLayout",
    "Sem2_of_Alt0_of_Rep0_of_HtmlLayout",
    "Sem3_of_Alt0_of_Rep0_of_HtmlLayout",
    "Sem4_of_Alt0_of_Rep0_of_HtmlLayout",
    "Sem5_of_Alt0_of_Rep0_of_HtmlLayout",
    "Sem6_of_Alt0_of_Rep0_of_HtmlLayout",
    "Sem7_of_Alt0_of_Rep0_of_HtmlLayout",
    "Sem8_of_Alt0_of_Rep0_of_HtmlLayout",
    "Sem9_of_Alt0_of_Rep0_of_HtmlLayout",
    "Rep0_of_HtmlLayout",
    "Sem0_of_ReplaceColors",
    "Sem1_of_Alt0_of_ReplaceColors",
    "Sem2_of_Alt0_of_ReplaceColors",
    "Alt0_of_ReplaceColors",
    "Sem3_of_Alt0_of_ReplaceColors",
    "Sem0_of_ReplaceFolders",
    "Sem1_of_Alt0_of_ReplaceFolders",
    "Sem2_of_Alt0_of_ReplaceFolders",
    "Alt0_of_ReplaceFolders",
    "Sem3_of_Alt0_of_ReplaceFolders",
    "",
};

// Ties the two array sizes to the counts the parser relies on: adding a token or a grammar element
// without updating this check fails to compile.
static_assert(std::size(s_Symbols) == 23 && std::size(s_ElementNames) == 28);

} // namespace

// Valid for xId 0 to 22 only; any other id reads outside the array.
const symbol<char>* GetHtmlLayoutSymbol(int xId) {
    return &s_Symbols[xId];
}

const char* GetHtmlLayoutProductionName(int xIndex) {
    return s_ProductionNames[xIndex];
}

// Valid for xIndex 0 to 27 only.
const char* GetHtmlLayoutElementName(int xIndex) {
    return s_ElementNames[xIndex];
}

} // namespace loom
