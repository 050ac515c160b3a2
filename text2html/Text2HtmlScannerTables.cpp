#include "text2html/Text2HtmlScannerTables.h"

#include "text2html/Text2HtmlSymbols.h"
#include "text2html/Text2HtmlTokens.h"

namespace loom::text2html {

const std::vector<std::vector<int>>& RegexScannerTokens() {
    static const std::vector<std::vector<int>> s_Tokens = {
        /* 0 */ {T_EXTERNAL_URL, T_INTERNAL_URL, T_BOLD, T_EMAIL, T_ADDRESS_CHAR, T_HTML_KEY_CHAR,
                 T_HTML_SPECIAL_CHAR, T_NORMAL_TEXT, T_PUNCTUATION_MARK},
        /* 1 */ {T_LIST_ENUMERATOR},
        /* 2 */ {T_LINE, T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_EOL, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD},
        /* 3 */ {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_EOL, T_NEOL, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD},
        /* 4 */ {T_NEOL},
        /* 5 */ {T_LIST_ENUMERATOR, T_EOF},
        /* 6 */ {T_SPACES},
        /* 7 */ {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD},
        /* 8 */ {T_LINE},
        /* 9 */ {T_EOL, T_SPACES},
        /* 10 */ {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_PUNCTUATION_MARK, T_SPACES, T_SPECIAL_CHAR, T_WORD},
        /* 11 */ {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_SPECIAL_CHAR, T_WORD},
        /* 12 */ {T_TAB_CELL, T_LIST_ENUMERATOR, T_WS_CELL, T_BRACKET, T_DIGIT, T_PUNCTUATION_MARK, T_SPECIAL_CHAR,
                  T_WORD},
        /* 13 */ {T_TAB_CELL, T_WS_CELL},
        /* 14 */ {T_HEADER_LINE},
        /* 15 */ {T_EOF, T_SPACES},
        /* 16 */ {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_EOF, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD},
        /* 17 */ {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_HEADER_LINE, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD},
        /* 18 */ {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_EOL, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_TAB, T_WORD},
        /* 19 */ {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_EOL, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD},
        /* 20 */ {T_LINE, T_LIST_ENUMERATOR},
        /* 21 */ {T_LINE, T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_SPECIAL_CHAR, T_WORD},
        /* 22 */ {T_EMPTY_LINE, T_LINE, T_LIST_ENUMERATOR, T_NOT, T_PRE, T_BRACKET, T_DIGIT, T_EOL,
                  T_PUNCTUATION_MARK, T_SPACES, T_SPECIAL_CHAR, T_WORD},
        /* 23 */ {T_EMPTY_LINE, T_EOL},
        /* 24 */ {T_EOL, T_NOT_TITLE_END},
        /* 25 */ {T_LINE, T_EOL, T_SPACES},
        /* 26 */ {T_EOF, T_EOL, T_SPACES},
        /* 27 */ {T_NSPACE},
        /* 28 */ {T_EMPTY_LINE, T_EOL, T_INDENT_EOL, T_SPACES},
        /* 29 */ {T_LINE, T_LIST_ENUMERATOR, T_NOT, T_PRE, T_BRACKET, T_DIGIT, T_PUNCTUATION_MARK, T_SPACES,
                  T_SPECIAL_CHAR, T_WORD},
        /* 30 */ {T_NOT, T_PRE},
        /* 31 */ {T_LINE, T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD},
        /* 32 */ {T_EOL},
        /* 33 */ {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_NEOL, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD},
        /* 34 */ {T_LINE, T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_EOL, T_PUNCTUATION_MARK, T_SPACES, T_SPECIAL_CHAR,
                  T_WORD},
    };
    return s_Tokens;
}

const std::vector<SkipScannerDef>& SkipScannerDefs() {
    static const std::vector<SkipScannerDef> s_Defs = {
        {T_SKIP14, {T_EOL}},
        {T_SKIP32, {T_EOL, T_TAB}},
        {T_SKIP34, {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_EOL, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD}},
        {T_SKIP35, {T_EOL}},
        {T_SKIP36, {T_EMPTY_LINE, T_EOL}},
        {T_SKIP25, {T_EOL}},
    };
    return s_Defs;
}

const std::vector<StateScannerDef>& StateScannerDefs() {
    static const std::vector<StateScannerDef> s_Defs = {
        /* 0 */ {0, false, true, "17, 38-46", "42"},
        /* 1 */ {34, false, false, "7, 11-13, 17-21", ""},
        /* 2 */ {2, false, false, "7, 11, 13, 17-21", ""},
        /* 3 */ {3, false, false, "7, 11, 15, 17-21", ""},
        /* 4 */ {4, false, false, "15", ""},
        /* 5 */ {5, true, false, "1, 11", ""},
        /* 6 */ {6, false, false, "12", ""},
        /* 7 */ {7, false, false, "11, 17-21", ""},
        /* 8 */ {8, false, false, "13", ""},
        /* 9 */ {9, false, false, "7, 12", ""},
        /* 10 */ {10, false, false, "11, 12, 17-21", ""},
        /* 11 */ {1, false, false, "11", ""},
        /* 12 */ {11, false, false, "11, 18-21", ""},
        /* 13 */ {12, false, false, "11, 17-23", ""},
        /* 14 */ {13, false, false, "22, 23", ""},
        /* 15 */ {14, false, false, "16", ""},
        /* 16 */ {15, true, false, "1, 12", ""},
        /* 17 */ {-1, true, false, "2", ""},
        /* 18 */ {16, true, false, "1, 11, 17-21", ""},
        /* 19 */ {17, false, false, "11, 16-21", ""},
        /* 20 */ {18, false, false, "7, 11, 17-21, 33", ""},
        /* 21 */ {19, false, false, "7, 11, 17-21", ""},
        /* 22 */ {-1, true, false, "27, 29-31", ""},
        /* 23 */ {6, true, false, "12, 28", ""},
        /* 24 */ {20, false, false, "11, 13", ""},
        /* 25 */ {21, false, false, "11, 13, 18-21", ""},
        /* 26 */ {23, false, false, "7, 8", ""},
        /* 27 */ {24, false, false, "7, 37", ""},
        /* 28 */ {25, false, false, "7, 12, 13", ""},
        /* 29 */ {26, false, false, "1, 7, 12", ""},
        /* 30 */ {27, false, false, "24", ""},
        /* 31 */ {22, false, false, "7-13, 17-21", ""},
        /* 32 */ {28, false, false, "7, 8, 12, 26", ""},
        /* 33 */ {29, false, false, "9-13, 17-21", ""},
        /* 34 */ {30, false, false, "9, 10", ""},
        /* 35 */ {31, false, false, "11, 13, 17-21", ""},
        /* 36 */ {32, false, false, "7", ""},
        /* 37 */ {33, false, false, "11, 15, 17-21", ""},
    };
    return s_Defs;
}

CombinedExpression CombineTokens(const std::vector<int>& xTokens, bool xAnchored) {
    CombinedExpression result;
    int group = xAnchored ? 2 : 1;
    for (int id : xTokens) {
        const symbol<char>* token = GetText2HtmlSymbol(id);
        if (!result.pattern.empty())
            result.pattern += '|';
        result.pattern += '(';
        result.pattern += token->text;
        result.pattern += ')';
        result.groups.emplace_back(group, id);
        group += token->groups;
    }
    if (xAnchored)
        result.pattern = "\\A(" + result.pattern + ")";
    return result;
}

std::string FormatGroupPairs(const std::vector<std::pair<int, int>>& xGroups) {
    std::string text;
    for (const auto& [group, id] : xGroups) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(group) + ", " + std::to_string(id);
    }
    return text;
}

} // namespace loom::text2html
