/*
 * Holds the converter's three name tables as static arrays and hands out entries by index: token
 * records by token id, production names by production number, and grammar element names by element
 * number. Row i of the token table is token id i, matching the ids of text2html::Token. Row 0 is
 * for unrecognized input, and closing row 47 has an empty name and text. The element names begin
 * with five fixed entries and then stringify each name of TEXT2HTML_GRAMMAR_ELEMENTS. The
 * static_assert ties their count to text2html::Element::End plus the empty closing entry, so the
 * list and the enum cannot drift apart in length without a compile error.
 */
#include "text2html/Text2HtmlSymbols.h"

#include "text2html/Text2HtmlElements.h"

#include <iterator>

namespace loom {
namespace {

// Row i is token id i; the texts are the literals or the expressions as the engine receives them.
// clang-format off
const symbol<char> s_Symbols[] = {
    {0, false, "unrecognized", "", 0},
    {1, false, "EOF", "\\z", 1},
    {2, false, "EPS", "", 1},
    {3, false, "ANY", "", 1},
    {4, false, "EXIT_OK", "", 1},
    {5, false, "EXIT_ERR", "", 1},
    {6, false, "BREAK", "", 1},
    {7, false, "EOL", "\\r?\\n", 1},
    {8, false, "EMPTY_LINE", "(\\r?\\n){2,}([ \\t]{3,}(\\r?\\n|\\z))*", 4},
    {9, false, "NOT", "(\\r?\\n)+[\\t ]\\r?\\n", 2},
    {10, false, "PRE", "(\\r?\\n)+[\\t ][\\t ]\\r?\\n", 2},
    {11, false, "LIST_ENUMERATOR", "(\\d+\\.?|\\<[A-Za-z]\\>|-)", 2},
    {12, false, "SPACES", "[\\t ]+", 1},
    {13, false, "LINE", "(-{3,}|={3,}|\\*{3,})[^\\r\\n]*$", 2},
    {14, false, "SKIP14", "", 1},
    {15, false, "NEOL", "[^\\r\\n]+", 1},
    {16, false, "HEADER_LINE", "-+\\s*\\r?\\n", 1},
    {17, false, "PUNCTUATION_MARK", "[.:,;!?]", 1},
    {18, false, "WORD", "[[:alpha:]{\\x8c}{\\x9c}\xC0\xC1\xC2\xC4\xC7\xC8\xC9\xCA\xCC\xCD\xCE\xD2\xD3\xD4\xD6\xD9\xDA\xDB\xDC\xDF\xE0\xE1\xE2\xE4\xE7\xE8\xE9\xEA\xEC\xED\xEE\xF1\xF2\xF3\xF4\xF6\xF9\xFA\xFB\xFC]+", 1},
    {19, false, "DIGIT", "\\d", 1},
    {20, false, "BRACKET", "[\\[\\]{}()]", 1},
    {21, false, "SPECIAL_CHAR", "[-\\xa0-\xBF\\\"#$&`'*+/<=>\\\\\\^_|\xD7~]", 1},
    {22, false, "TAB_CELL", "(\\t+|\\|+|[ ]{2,})([^ \\r\\n\\t]+)", 3},
    {23, false, "WS_CELL", " ([^ \\r\\n\\t]+)", 2},
    {24, false, "NSPACE", "[^ \\r\\n\\t]+", 1},
    {25, false, "SKIP25", "", 1},
    {26, false, "INDENT_EOL", "[\\t ]+\\r?\\n", 1},
    {27, true, "1", "1", 1},
    {28, true, ".", ".", 1},
    {29, true, "A", "A", 1},
    {30, true, "a", "a", 1},
    {31, true, "-", "-", 1},
    {32, false, "SKIP32", "", 1},
    {33, false, "TAB", "\\t+|\\|+|[ ]{2,}", 1},
    {34, false, "SKIP34", "", 1},
    {35, false, "SKIP35", "", 1},
    {36, false, "SKIP36", "", 1},
    {37, false, "NOT_TITLE_END", "[.:]", 1},
    {38, false, "HTML_KEY_CHAR", "[<>&\"]", 1},
    {39, false, "HTML_SPECIAL_CHAR", "[\\xa0-\xFF]", 1},
    {40, false, "NORMAL_TEXT", "[^[:space:]\\xa0-\xFF\\\"&.<>@]+", 1},
    {41, false, "ADDRESS_CHAR", "[.@]", 1},
    {42, true, "REPLACEMENT", "{DYNAMIC}", 1},
    {43, false, "BOLD", "([0-9A-Za-z\xC0\xD6\xD9-\xF6\xF9-\xFF][-!-,/:;<=>?@\\[\\\\\\]\\^_`{|}~]?[ ]){2,}", 2},
    {44, false, "EXTERNAL_URL", "(((file|https?|ftp)://)|www.)([-\\w]+\\.)+[-[:alnum:]]+(:\\d+)?(/|[?/][^[:space:]<>\"]*[^[:space:]<>\".,;:!?])?", 7},
    {45, false, "INTERNAL_URL", "(\\w+\\\\)*\\w+\\.(htm[l]|gif|jpg|lwp|txt)", 3},
    {46, false, "EMAIL", "[\\w\\.-]+@([\\w-]+\\.)+[a-zA-Z]{2,}", 2},
    {47, false, "", "", 0},
};
// clang-format on

// clang-format off
const char* const s_ProductionNames[] = {
    "Text2Html", "Text2Html", "Content", "PartOfText",
    "Spacer", "Unformatted", "List", "Paragraphs",
    "Table", "Title", "Line", "ListItem",
    "Paragraph", "Tbl", "Tbl_Indented", "TitleItems",
    "NSpace", "NSpaceNPm", "Row", "hasHeader",
    "hasHeader_Indented", "isEmptyLine", "isIndentedText", "isList",
    "isListEnumerator", "isTable", "RowTest", "isTitle",
    "PrintNSpace", "Bold", "Link", "SplitListItem",
    "",
};
// clang-format on

// Entry n names element n of text2html::Element. The names the macro makes stand in the middle
// of the list, which the formatter misreads.
// clang-format off
const char* const s_ElementNames[] = {
    "EOF", "EPS", "EXIT OK", "EXIT ERROR", "BREAK",
#define TEXT2HTML_ELEMENT_NAME(xName) #xName,
    TEXT2HTML_GRAMMAR_ELEMENTS(TEXT2HTML_ELEMENT_NAME)
#undef TEXT2HTML_ELEMENT_NAME
    "",
};
// clang-format on
static_assert(std::size(s_ElementNames) == static_cast<std::size_t>(text2html::Element::End) + 1);

} // namespace

// Returns a pointer into the static table, valid for the whole run. xId is not checked, so it must
// lie in 0 to 47: for example, T_EMAIL (46) gives the EMAIL record and 47 gives the empty closing
// one.
const symbol<char>* GetText2HtmlSymbol(int xId) {
    return &s_Symbols[xId];
}

// The array has 33 entries, so xNumber must be 0 to 32. Entries 0 and 1 both read Text2Html, and
// 32 is empty.
const char* GetText2HtmlProductionName(int xNumber) {
    return s_ProductionNames[xNumber];
}

// Index n of text2html::Element reads entry n: for example, 0 gives EOF, 5 gives the first
// macro-made name, and Element::End gives the empty entry.
const char* GetText2HtmlElementName(int xNumber) {
    return s_ElementNames[xNumber];
}

} // namespace loom
