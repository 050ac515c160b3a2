#pragma once
/// Token ids of the text-to-HTML converter and the token sets its productions decide on.

namespace loom::text2html {

/// Ids of the converter's token table, equal to the row index of GetText2HtmlSymbol.
enum Token : int {
    T_EOF = 1,
    T_EPS = 2,
    T_ANY = 3,
    T_EOL = 7,
    T_EMPTY_LINE = 8,
    T_NOT = 9,
    T_PRE = 10,
    T_LIST_ENUMERATOR = 11,
    T_SPACES = 12,
    T_LINE = 13,
    T_SKIP14 = 14,
    T_NEOL = 15,
    T_HEADER_LINE = 16,
    T_PUNCTUATION_MARK = 17,
    T_WORD = 18,
    T_DIGIT = 19,
    T_BRACKET = 20,
    T_SPECIAL_CHAR = 21,
    T_TAB_CELL = 22,
    T_WS_CELL = 23,
    T_NSPACE = 24,
    T_SKIP25 = 25,
    T_INDENT_EOL = 26,
    T_LIT_1 = 27,
    T_LIT_PERIOD = 28,
    T_LIT_A = 29,
    T_LIT_a = 30,
    T_LIT_DASH = 31,
    T_SKIP32 = 32,
    T_TAB = 33,
    T_SKIP34 = 34,
    T_SKIP35 = 35,
    T_SKIP36 = 36,
    T_NOT_TITLE_END = 37,
    T_HTML_KEY_CHAR = 38,
    T_HTML_SPECIAL_CHAR = 39,
    T_NORMAL_TEXT = 40,
    T_ADDRESS_CHAR = 41,
    T_REPLACEMENT = 42,
    T_BOLD = 43,
    T_EXTERNAL_URL = 44,
    T_INTERNAL_URL = 45,
    T_EMAIL = 46,
};

/// The word set: tokens that make up a word of a text line (also the row-start set of tables).
constexpr bool IsWordToken(int xId) {
    return xId == T_LIST_ENUMERATOR || (xId >= T_PUNCTUATION_MARK && xId <= T_SPECIAL_CHAR);
}

/// The title-word set: the word set without punctuation marks.
constexpr bool IsTitleWordToken(int xId) {
    return IsWordToken(xId) && xId != T_PUNCTUATION_MARK;
}

/// The block-start set: the word set with SPACES and LINE.
constexpr bool IsBlockStartToken(int xId) {
    return IsWordToken(xId) || xId == T_SPACES || xId == T_LINE;
}

/// Tokens that run inline text on: punctuation and the inline tokens 38 to 46.
constexpr bool IsInlineToken(int xId) {
    return xId == T_PUNCTUATION_MARK || (xId >= T_HTML_KEY_CHAR && xId <= T_EMAIL);
}

/// A run of line breaks between blocks.
constexpr bool IsSpacerToken(int xId) {
    return xId == T_EOL || xId == T_EMPTY_LINE;
}

/// The start of an unformatted (NOT) or preformatted (PRE) region.
constexpr bool IsUnformattedToken(int xId) {
    return xId == T_NOT || xId == T_PRE;
}

} // namespace loom::text2html
