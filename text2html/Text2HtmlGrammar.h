#pragma once
/// The converter's grammar as its productions name it: the productions, the look-ahead states
/// (which tokens may come next), the skip scanners and the modes of a scan.
///
/// Each production file opens with the rules it implements, written as
///   Rule := ...      the production Rule
///   a+ a*            one or more, zero or more (of a group in parentheses too); a repetition goes
///                    on while its first token is seen
///   [ a ]            optional, taken when its first token is seen
///   a | b            alternatives, chosen by the next token
///   &test a          a, when the look-ahead test holds there; !test: unless it holds; !TOKEN:
///                    unless the token comes next
///   WORD "1"         a token by name, a literal token in quotes
/// The look-ahead states and modes of each match and call stand in the code next to them.

namespace loom::text2html {

/// The productions, numbered as the production table names them; a guard opens with the number.
enum class Production : int {
    Text2Html = 1,
    Content = 2,
    PartOfText = 3,
    Spacer = 4,
    Unformatted = 5,
    List = 6,
    Paragraphs = 7,
    Table = 8,
    Title = 9,
    Line = 10,
    ListItem = 11,
    Paragraph = 12,
    Tbl = 13,
    Tbl_Indented = 14,
    TitleItems = 15,
    NSpace = 16,
    NSpaceNPm = 17,
    Row = 18,
    hasHeader = 19,
    hasHeader_Indented = 20,
    isEmptyLine = 21,
    isIndentedText = 22,
    isList = 23,
    isListEnumerator = 24,
    isTable = 25,
    RowTest = 26,
    isTitle = 27,
    PrintNSpace = 28,
    Bold = 29,
    Link = 30,
    SplitListItem = 31,
};

/// A look-ahead state: the tokens that may come next, named by them (the word set is
/// LIST_ENUMERATOR and PUNCTUATION_MARK to SPECIAL_CHAR, the title-word set the same without
/// PUNCTUATION_MARK, a block starts with SPACES, LINE or a word). State n is composite scanner n.
enum class Expect : int {
    None = -1,           ///< no state: the enclosing rules' states scan the next token
    Inline = 0,          ///< inline text: PUNCTUATION_MARK, HTML_KEY_CHAR to EMAIL, REPLACEMENT; skips blanks
    EolOrBlock = 1,      ///< EOL, SPACES, LINE, word
    EolLineOrWord = 2,   ///< EOL, LINE, word
    EolNeolOrWord = 3,   ///< EOL, NEOL, word
    Neol = 4,            ///< NEOL
    EofOrEnumerator = 5, ///< EOF, LIST_ENUMERATOR
    Spaces = 6,          ///< SPACES
    Word = 7,            ///< word
    Line = 8,            ///< LINE
    EolOrSpaces = 9,     ///< EOL, SPACES
    SpacesOrWord = 10,   ///< SPACES, word
    Enumerator = 11,     ///< LIST_ENUMERATOR
    TitleWord = 12,      ///< title word
    WordOrCell = 13,     ///< word, TAB_CELL, WS_CELL
    Cell = 14,           ///< TAB_CELL, WS_CELL
    HeaderLine = 15,     ///< HEADER_LINE
    EofOrSpaces = 16,    ///< EOF, SPACES
    Eps = 17,            ///< EPS: nothing more, after EOF
    EofOrWord = 18,      ///< EOF, word
    HeaderLineOrWord = 19, ///< HEADER_LINE, word
    EolWordOrTab = 20,     ///< EOL, word, TAB
    EolOrWord = 21,        ///< EOL, word
    FirstEnumerator = 22,  ///< the literals "1", "A", "a", "-"
    SpacesOrPeriod = 23,   ///< SPACES, the literal "."
    EnumeratorOrLine = 24, ///< LIST_ENUMERATOR, LINE
    LineOrTitleWord = 25,  ///< LINE, title word
    EolOrEmptyLine = 26,   ///< EOL, EMPTY_LINE
    EolOrNotTitleEnd = 27, ///< EOL, NOT_TITLE_END
    EolSpacesOrLine = 28,  ///< EOL, SPACES, LINE
    EofEolOrSpaces = 29,   ///< EOF, EOL, SPACES
    NSpace = 30,           ///< NSPACE
    Content = 31,          ///< EOL, EMPTY_LINE, NOT, PRE, block: the start of a page and of its parts
    BreaksOrSpaces = 32,   ///< EOL, EMPTY_LINE, SPACES, INDENT_EOL
    RegionOrBlock = 33,    ///< NOT, PRE, block
    NotOrPre = 34,         ///< NOT, PRE
    LineOrWord = 35,       ///< LINE, word
    Eol = 36,              ///< EOL
    NeolOrWord = 37,       ///< NEOL, word
};

/// Number of look-ahead states.
constexpr int kStateCount = 38;

/// A skip scanner, named by the SKIP token it yields for the text it skips.
enum class Skip : int {
    None = -1,
    Skip14 = 0, ///< up to EOL: the middle line of a framed title
    Skip32 = 1, ///< up to EOL or TAB: the rest of a table row's first cell
    Skip34 = 2, ///< up to EOL or a word: blanks before a row's second cell
    Skip35 = 3, ///< up to EOL: the rest of a table row
    Skip36 = 4, ///< up to EMPTY_LINE or EOL: the middle line of a framed title, in its test
    Skip25 = 5, ///< up to EOL: the rest of an indented line
};

/// How the token after a match or behind a called rule is scanned; with a state and a skip
/// scanner it makes the end of a called rule.
enum class Mode : unsigned char {
    Alone = 0,  ///< by the named state alone
    MayEnd = 1, ///< the rule may end here: the states of the enclosing rules compete too
};

/// The numbers the parser base knows a state, skip scanner, mode or production by (-1: none).
constexpr int Number(Expect xState) {
    return static_cast<int>(xState);
}
constexpr int Number(Skip xSkip) {
    return static_cast<int>(xSkip);
}
constexpr unsigned char Number(Mode xMode) {
    return static_cast<unsigned char>(xMode);
}
constexpr int Number(Production xProduction) {
    return static_cast<int>(xProduction);
}

} // namespace loom::text2html
