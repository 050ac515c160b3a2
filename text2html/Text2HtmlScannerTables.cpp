/*
 * Holds the token lists that define the converter's scanners, and the helpers that turn such a
 * list into one regular expression. RegexScannerTokens gives 35 token lists, numbered 0 to 34.
 * StateScannerDefs gives, for each look-ahead state in Expect order: one of those numbers or -1,
 * whether the literal and ignore scanners take part, the expected tokens and any run-time tokens.
 * SkipScannerDefs gives each skip scanner its SKIP token and the tokens it runs up to.
 * CombineTokens joins a list's token patterns into one alternation and records the group at which
 * each token starts. FormatIdList and FormatGroupPairs render ids and group pairs as
 * comma-separated text.
 */
#include "text2html/Text2HtmlScannerTables.h"

#include "text2html/Text2HtmlSymbols.h"
#include "text2html/Text2HtmlTokens.h"

namespace loom::text2html {

// Each table function here returns a reference to a function-local static that is built on the
// first call and kept for the rest of the program.
const std::vector<int>& LiteralScannerTokens() {
    // The five literal tokens. The FirstEnumerator state expects four of them, all but
    // T_LIT_PERIOD, and the SpacesOrPeriod state expects T_LIT_PERIOD.
    static const std::vector<int> s_Tokens = {T_LIT_1, T_LIT_PERIOD, T_LIT_A, T_LIT_a, T_LIT_DASH};
    return s_Tokens;
}

// A list's position is its scanner number, the one in its leading comment and in the second field
// of each StateScannerDefs entry. Every number from 0 to 34 is used there, and 6 is used by two
// states. The lists need not keep a state's expected order: list 22 holds the same twelve tokens
// as the Content state in another order. List 0 lacks T_REPLACEMENT, which the Inline state names
// as its run-time token.
const std::vector<std::vector<int>>& RegexScannerTokens() {
    // clang-format off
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
    // clang-format on
    return s_Tokens;
}

// One entry per skip scanner, in Skip enum order, so entry n is the scanner whose Number is n.
// Each entry gives the scanner, the SKIP token it yields and the tokens it skips up to. Skip34
// runs up to EOL or any word token, the same seven tokens as regular-expression list 19.
const std::vector<SkipScannerDef>& SkipScannerDefs() {
    static const std::vector<SkipScannerDef> s_Defs = {
        {Skip::Skip14, T_SKIP14, {T_EOL}},
        {Skip::Skip32, T_SKIP32, {T_EOL, T_TAB}},
        {Skip::Skip34,
         T_SKIP34,
         {T_LIST_ENUMERATOR, T_BRACKET, T_DIGIT, T_EOL, T_PUNCTUATION_MARK, T_SPECIAL_CHAR, T_WORD}},
        {Skip::Skip35, T_SKIP35, {T_EOL}},
        {Skip::Skip36, T_SKIP36, {T_EMPTY_LINE, T_EOL}},
        {Skip::Skip25, T_SKIP25, {T_EOL}},
    };
    return s_Defs;
}

namespace {

// xIds followed by xSet.
std::vector<int> With(std::vector<int> xIds, const std::vector<int>& xSet) {
    // xIds is taken by value, so the set is appended to a copy and the ids stay in front. For
    // example, With({T_EOL}, word) gives T_EOL followed by the six word tokens, seven in all.
    xIds.insert(xIds.end(), xSet.begin(), xSet.end());
    return xIds;
}

} // namespace

const std::vector<StateScannerDef>& StateScannerDefs() {
    // An immediately invoked lambda lets the shared sets be built as locals and combined before
    // the static vector is initialised. The 38 entries follow Expect from 0 to 37, matching
    // kStateCount. The regular-expression list number is not the state number: EolOrBlock (1) uses
    // list 34, and Enumerator (11) uses list 1. Eps and FirstEnumerator name no list (-1), and
    // FirstEnumerator expects only T_LIT_ tokens.
    static const std::vector<StateScannerDef> s_Defs = [] {
        // The word set, the title-word set (without PUNCTUATION_MARK), the block-start set (with
        // SPACES and LINE) and inline text (REPLACEMENT stands for the user's search texts).
        const std::vector<int> word = {T_LIST_ENUMERATOR, T_PUNCTUATION_MARK, T_WORD,
                                       T_DIGIT,           T_BRACKET,          T_SPECIAL_CHAR};
        // The word set without T_PUNCTUATION_MARK, five tokens.
        const std::vector<int> titleWord = {T_LIST_ENUMERATOR, T_WORD, T_DIGIT, T_BRACKET, T_SPECIAL_CHAR};
        // SPACES and LINE come before the six word tokens, eight tokens in all.
        const std::vector<int> block = With({T_SPACES, T_LINE}, word);
        // Ten tokens. Only the Inline state uses this set, and its run-time list repeats
        // T_REPLACEMENT, the one token here that regular-expression list 0 does not hold.
        const std::vector<int> inlineText = {
            T_PUNCTUATION_MARK, T_HTML_KEY_CHAR, T_HTML_SPECIAL_CHAR, T_NORMAL_TEXT,  T_ADDRESS_CHAR,
            T_REPLACEMENT,      T_BOLD,          T_EXTERNAL_URL,      T_INTERNAL_URL, T_EMAIL};
        // State, regular-expression scanner, literal scanner, ignore scanner, expected tokens,
        // run-time tokens.
        return std::vector<StateScannerDef>{
            {Expect::Inline, 0, false, true, inlineText, {T_REPLACEMENT}},
            {Expect::EolOrBlock, 34, false, false, With({T_EOL}, block), {}},
            {Expect::EolLineOrWord, 2, false, false, With({T_EOL, T_LINE}, word), {}},
            {Expect::EolNeolOrWord, 3, false, false, With({T_EOL, T_NEOL}, word), {}},
            {Expect::Neol, 4, false, false, {T_NEOL}, {}},
            {Expect::EofOrEnumerator, 5, true, false, {T_EOF, T_LIST_ENUMERATOR}, {}},
            {Expect::Spaces, 6, false, false, {T_SPACES}, {}},
            {Expect::Word, 7, false, false, word, {}},
            {Expect::Line, 8, false, false, {T_LINE}, {}},
            {Expect::EolOrSpaces, 9, false, false, {T_EOL, T_SPACES}, {}},
            {Expect::SpacesOrWord, 10, false, false, With({T_SPACES}, word), {}},
            {Expect::Enumerator, 1, false, false, {T_LIST_ENUMERATOR}, {}},
            {Expect::TitleWord, 11, false, false, titleWord, {}},
            {Expect::WordOrCell, 12, false, false, With({T_TAB_CELL, T_WS_CELL}, word), {}},
            {Expect::Cell, 13, false, false, {T_TAB_CELL, T_WS_CELL}, {}},
            {Expect::HeaderLine, 14, false, false, {T_HEADER_LINE}, {}},
            {Expect::EofOrSpaces, 15, true, false, {T_EOF, T_SPACES}, {}},
            {Expect::Eps, -1, true, false, {T_EPS}, {}},
            {Expect::EofOrWord, 16, true, false, With({T_EOF}, word), {}},
            {Expect::HeaderLineOrWord, 17, false, false, With({T_HEADER_LINE}, word), {}},
            {Expect::EolWordOrTab, 18, false, false, With({T_EOL, T_TAB}, word), {}},
            {Expect::EolOrWord, 19, false, false, With({T_EOL}, word), {}},
            {Expect::FirstEnumerator, -1, true, false, {T_LIT_1, T_LIT_A, T_LIT_a, T_LIT_DASH}, {}},
            {Expect::SpacesOrPeriod, 6, true, false, {T_SPACES, T_LIT_PERIOD}, {}},
            {Expect::EnumeratorOrLine, 20, false, false, {T_LIST_ENUMERATOR, T_LINE}, {}},
            {Expect::LineOrTitleWord, 21, false, false, With({T_LINE}, titleWord), {}},
            {Expect::EolOrEmptyLine, 23, false, false, {T_EOL, T_EMPTY_LINE}, {}},
            {Expect::EolOrNotTitleEnd, 24, false, false, {T_EOL, T_NOT_TITLE_END}, {}},
            {Expect::EolSpacesOrLine, 25, false, false, {T_EOL, T_SPACES, T_LINE}, {}},
            {Expect::EofEolOrSpaces, 26, false, false, {T_EOF, T_EOL, T_SPACES}, {}},
            {Expect::NSpace, 27, false, false, {T_NSPACE}, {}},
            {Expect::Content, 22, false, false, With({T_EOL, T_EMPTY_LINE, T_NOT, T_PRE}, block), {}},
            {Expect::BreaksOrSpaces, 28, false, false, {T_EOL, T_EMPTY_LINE, T_SPACES, T_INDENT_EOL}, {}},
            {Expect::RegionOrBlock, 29, false, false, With({T_NOT, T_PRE}, block), {}},
            {Expect::NotOrPre, 30, false, false, {T_NOT, T_PRE}, {}},
            {Expect::LineOrWord, 31, false, false, With({T_LINE}, word), {}},
            {Expect::Eol, 32, false, false, {T_EOL}, {}},
            {Expect::NeolOrWord, 33, false, false, With({T_NEOL}, word), {}},
        };
    }();
    return s_Defs;
}

// Joins the tokens' patterns into one alternation, each in its own group, in the order of xTokens.
// It pairs every token id with the number of the group that wraps that token's pattern.
CombinedExpression CombineTokens(const std::vector<int>& xTokens, bool xAnchored) {
    CombinedExpression result;
    // Anchoring wraps the whole alternation in one more group, which opens before all the others,
    // so the first token's group is 2 rather than 1.
    int group = xAnchored ? 2 : 1;
    for (int id : xTokens) {
        const symbol<char>* token = GetText2HtmlSymbol(id);
        // The bar goes only between alternatives, so the first token opens the pattern with no
        // leading bar.
        if (!result.pattern.empty()) result.pattern += '|';
        result.pattern += '(';
        result.pattern += token->text;
        result.pattern += ')';
        // Records the number of the group just opened for this token, before moving past it.
        result.groups.emplace_back(group, id);
        // The next token starts token->groups numbers further on. For example, unanchored tokens
        // with groups 1 and 3 give the pairs (1, first id) and (2, second id), and a third token
        // would start at 5.
        group += token->groups;
    }
    // \A ties the match to the start of the text. An empty anchored list leaves "\A()", which
    // matches the empty string there, and an empty unanchored list leaves an empty pattern.
    if (xAnchored) result.pattern = "\\A(" + result.pattern + ")";
    return result;
}

std::string FormatIdList(const std::vector<int>& xIds) {
    // Joins the ids with ", " in the given order, so {3, 7, 9} gives "3, 7, 9" and an empty list
    // gives an empty string.
    std::string text;
    for (int id : xIds) {
        if (!text.empty()) text += ", ";
        text += std::to_string(id);
    }
    return text;
}

std::string FormatGroupPairs(const std::vector<std::pair<int, int>>& xGroups) {
    std::string text;
    for (const auto& [group, id] : xGroups) {
        if (!text.empty()) text += ", ";
        // Each pair adds its group and its id with the same separator used between pairs, so {(2,
        // 5), (3, 8)} gives "2, 5, 3, 8". The pairs can be told apart only by position.
        text += std::to_string(group) + ", " + std::to_string(id);
    }
    return text;
}

} // namespace loom::text2html
