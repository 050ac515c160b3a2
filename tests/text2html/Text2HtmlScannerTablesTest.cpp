// The scanner tables as the converter builds them: the combined expressions, and what each
// look-ahead state and skip scanner recognizes, scanned at the start of sample texts.

#include "text2html/Text2HtmlScannerTables.h"

#include "text2html/CText2HtmlParser.h"
#include "text2html/Text2HtmlSymbols.h"
#include "text2html/Text2HtmlTokens.h"

#include <gtest/gtest.h>

#include <string>

namespace loom::text2html {
namespace {

// Anchoring wraps the alternatives in \A(...), so group 1 is that outer group; the pairs read
// (group, id): T_DIGIT at group 2 with id 19, then T_EOL at 3, since \d takes one group and no
// inner ones.
TEST(CombineTokens, AnchoredAlternativesStartAtGroupTwo) {
    const CombinedExpression combined = CombineTokens({T_DIGIT, T_EOL}, true);
    EXPECT_EQ(combined.pattern, "\\A((\\d)|(\\r?\\n))");
    EXPECT_EQ(FormatGroupPairs(combined.groups), "2, 19, 3, 7");
}

// Unanchored, nothing wraps the alternatives and the first takes group 1; T_EOL at group 5 shows
// the EMPTY_LINE record counts 4 groups, its whole match plus three of its own.
TEST(CombineTokens, UnanchoredAlternativesStartAtGroupOne) {
    const CombinedExpression combined = CombineTokens({T_EMPTY_LINE, T_EOL}, false);
    EXPECT_EQ(combined.pattern, std::string("(") + GetText2HtmlSymbol(T_EMPTY_LINE)->text + ")|(\\r?\\n)");
    EXPECT_EQ(FormatGroupPairs(combined.groups), "1, 8, 5, 7");
}

// An empty list gives an empty string, with no separator left over.
TEST(FormatIdList, JoinsTheIds) {
    EXPECT_EQ(FormatIdList({T_EOL, T_LIST_ENUMERATOR, T_SPACES}), "7, 11, 12");
    EXPECT_EQ(FormatIdList({}), "");
}

// Row n of each table is the state or skip scanner of number n, so a name always means its row.
TEST(ScannerTables, RowsStandInTheOrderOfTheirNames) {
    const auto& states = StateScannerDefs();
    // Exactly one state row per Expect value; a missing or extra row fails here before the loop
    // indexes the table.
    ASSERT_EQ(states.size(), static_cast<std::size_t>(kStateCount));
    for (int n = 0; n < kStateCount; ++n) {
        EXPECT_EQ(states[n].state, static_cast<Expect>(n)) << n;
        // The regex field indexes RegexScannerTokens(), so it must stay below that table's size.
        EXPECT_LT(states[n].regex, static_cast<int>(RegexScannerTokens().size())) << n;
    }
    const auto& skips = SkipScannerDefs();
    // The skip table's size is not checked against the Skip enum; only its order is.
    for (int n = 0; n < static_cast<int>(skips.size()); ++n)
        EXPECT_EQ(skips[n].skip, static_cast<Skip>(n)) << n;
}

// Scans at the start of texts with the scanners of one converter.
class BuiltScanners : public testing::Test {
protected:
    // One converter per test, whose built state and skip scanners every scan below uses.
    CText2HtmlParser parser;
    // Holds the scanned text, so the pointers in match stay valid after the scan returns.
    std::string text;
    CLW_Match<char> match;

    // Scans xText with the composite scanner of xState; xDynamic holds the run-time texts.
    bool ScanState(Expect xState, const std::string& xText, CLW_DynamicScanner<char>* xDynamic = nullptr) {
        // Start copies the text into the fixture, so match points into text and not into the
        // caller's string.
        Start(xText);
        CLW_Scanner<char>::RSeries series;
        series.dynamic = xDynamic;
        // The state number picks the composite scanner; series carries the dynamic scanner, or
        // nullptr when there are no run-time texts.
        return parser.StateScanner(static_cast<int>(xState))->Scan(match, End(), tkNone, series);
    }
    // Scans xText with the skip scanner xSkip.
    bool ScanSkip(Skip xSkip, const std::string& xText) {
        Start(xText);
        return parser.SkipScanner(static_cast<int>(xSkip))->Scan(match, End(), false);
    }
    // The name of the token found, empty when there is none.
    std::string Found(bool xFound) const { return xFound && match.m_Symbol ? match.m_Symbol->name : ""; }

private:
    void Start(const std::string& xText) {
        text = xText;
        // A fresh CLW_Match drops the symbol and groups of the previous scan before Reset points
        // it at the new text.
        match = CLW_Match<char>();
        match.Reset(text.data());
    }
    // One past the last char; for an empty text it equals the start, which the EOF rows depend on.
    const char* End() const { return text.data() + text.size(); }
};

// One row: the state to scan with, the text, the expected token name and its length.
struct StateRow {
    Expect state;
    std::string text;
    const char* token; ///< empty: the state finds nothing
    int length;
};

// Prints the state as its number, since no printer for Expect names is defined here.
void PrintTo(const StateRow& xCase, std::ostream* xOut) {
    *xOut << static_cast<int>(xCase.state) << " \"" << xCase.text << "\"";
}

class StateScanner : public BuiltScanners, public testing::WithParamInterface<StateRow> {};

TEST_P(StateScanner, SeesWhatItsNameSays) {
    const StateRow& row = GetParam();
    EXPECT_EQ(Found(ScanState(row.state, row.text)), row.token);
    // Rows that expect nothing leave the length column unread.
    if (*row.token) {
        EXPECT_EQ(match.m_Length, row.length);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, StateScanner,
    testing::Values(
        StateRow{Expect::Inline, "www.a.de x", "EXTERNAL_URL", 8},
        StateRow{Expect::Inline, "& x", "HTML_KEY_CHAR", 1},
        StateRow{Expect::EolOrBlock, "\n", "EOL", 1},
        StateRow{Expect::EolOrBlock, "  x", "SPACES", 2},
        StateRow{Expect::EolOrBlock, "--- x", "LINE", 5},
        StateRow{Expect::EolLineOrWord, "Wort x", "WORD", 4},
        StateRow{Expect::EolLineOrWord, "  x", "", 0},
        StateRow{Expect::EolNeolOrWord, " apples\n", "NEOL", 7},
        StateRow{Expect::Neol, "rest of line\n", "NEOL", 12},
        StateRow{Expect::EofOrEnumerator, "", "EOF", 0},
        StateRow{Expect::EofOrEnumerator, "12. x", "LIST_ENUMERATOR", 3},
        StateRow{Expect::Spaces, " \t x", "SPACES", 3},
        StateRow{Expect::Word, "(x", "BRACKET", 1},
        StateRow{Expect::Word, "\n", "", 0},
        StateRow{Expect::Line, "=====\n", "LINE", 5},
        StateRow{Expect::EolOrSpaces, "\r\n", "EOL", 2},
        StateRow{Expect::SpacesOrWord, "\t#", "SPACES", 1},
        StateRow{Expect::Enumerator, "- x", "LIST_ENUMERATOR", 1},
        StateRow{Expect::TitleWord, "#x", "SPECIAL_CHAR", 1},
        StateRow{Expect::TitleWord, ",x", "", 0},
        StateRow{Expect::WordOrCell, "\tAge", "TAB_CELL", 4},
        StateRow{Expect::WordOrCell, " name", "WS_CELL", 5},
        StateRow{Expect::Cell, "|x", "TAB_CELL", 2},
        StateRow{Expect::HeaderLine, "----- \nx", "HEADER_LINE", 7},
        StateRow{Expect::EofOrSpaces, "", "EOF", 0},
        StateRow{Expect::EofOrSpaces, " ", "SPACES", 1},
        StateRow{Expect::Eps, "x", "", 0},
        StateRow{Expect::EofOrWord, "", "EOF", 0},
        StateRow{Expect::EofOrWord, "a b", "LIST_ENUMERATOR", 1},
        StateRow{Expect::HeaderLineOrWord, "---\n", "HEADER_LINE", 4},
        StateRow{Expect::EolWordOrTab, "  x", "TAB", 2},
        StateRow{Expect::EolOrWord, "\n", "EOL", 1},
        StateRow{Expect::FirstEnumerator, "1 x", "1", 1},
        StateRow{Expect::FirstEnumerator, "a x", "a", 1},
        StateRow{Expect::FirstEnumerator, ". x", "", 0},
        StateRow{Expect::FirstEnumerator, "12", "", 0},
        StateRow{Expect::SpacesOrPeriod, ". x", ".", 1},
        StateRow{Expect::EnumeratorOrLine, "***\n", "LINE", 3},
        StateRow{Expect::LineOrTitleWord, "Title\n", "WORD", 5},
        StateRow{Expect::EolOrEmptyLine, "\n\nx", "EMPTY_LINE", 2},
        StateRow{Expect::EolOrNotTitleEnd, ":\n", "NOT_TITLE_END", 1},
        StateRow{Expect::EolSpacesOrLine, "---- x\n", "LINE", 6},
        StateRow{Expect::EofEolOrSpaces, "", "EOF", 0},
        StateRow{Expect::NSpace, "a,b c", "NSPACE", 3},
        StateRow{Expect::Content, "\n \nx", "NOT", 3},
        StateRow{Expect::Content, "\n  \nx", "PRE", 4},
        StateRow{Expect::BreaksOrSpaces, "  \nx", "INDENT_EOL", 3},
        StateRow{Expect::RegionOrBlock, "\n \nx", "NOT", 3},
        StateRow{Expect::RegionOrBlock, "\nx", "", 0},
        StateRow{Expect::NotOrPre, "\n\t\t\nx", "PRE", 4},
        StateRow{Expect::LineOrWord, "-", "LIST_ENUMERATOR", 1},
        StateRow{Expect::Eol, "\n", "EOL", 1},
        StateRow{Expect::Eol, " ", "", 0},
        StateRow{Expect::NeolOrWord, "apples and pears", "NEOL", 16}));
// clang-format on

// The parts of a token that the productions read come from that token's own alternative of the
// combined expression, whatever alternatives stand before it.
TEST_F(BuiltScanners, TokenPartsAreTheTokensOwn) {
    // part counts groups from the start of the token's own alternative, so 1 is the token's first
    // inner group.
    struct Part {
        Expect state;
        std::string text;
        int part;
        const char* expected;
    };
    for (const Part& row :
         {Part{Expect::Inline, "www.a.de x", 1, "www."}, Part{Expect::Inline, "http://a.b/c", 1, "http://"},
          Part{Expect::WordOrCell, "\tAge", 1, "\t"}, Part{Expect::WordOrCell, "\tAge", 2, "Age"},
          Part{Expect::WordOrCell, "  name", 1, "  "}, Part{Expect::WordOrCell, " name", 1, "name"}}) {
        ASSERT_TRUE(ScanState(row.state, row.text)) << row.text;
        // Offsetting by m_GroupOffset skips the groups of every alternative before the token's;
        // for "\tAge" in WordOrCell part 1 is "\t" and part 2 is "Age".
        const auto& part = match.Result(match.m_GroupOffset + row.part);
        EXPECT_EQ(std::string(part.first, part.second), row.expected) << row.text << " part " << row.part;
    }
}

// Blanks and tabs before a token are skipped in inline text only; everywhere else they are
// SPACES, cell separators or part of a cell.
TEST_F(BuiltScanners, OnlyInlineTextSkipsBlanks) {
    for (int n = 0; n < kStateCount; ++n) {
        const Expect state = static_cast<Expect>(n);
        // Two blanks lead the text: Inline must start its match 2 chars in, every other state at 0
        // or not at all.
        const bool found = ScanState(state, " \tx");
        // A state that finds nothing counts as skipping 0, which every state but Inline requires.
        const int skipped = found ? static_cast<int>(match.m_Begin - text.data()) : 0;
        EXPECT_EQ(skipped, state == Expect::Inline ? 2 : 0) << n;
    }
}

// The user's search texts are recognized in inline text and nowhere else.
TEST_F(BuiltScanners, OnlyInlineTextSeesReplacements) {
    CLW_DynamicScanner<char> dynamic;
    // The dynamic scanner must know the REPLACEMENT symbol before a text can be added under that
    // name.
    dynamic.DeclareToken(GetText2HtmlSymbol(T_REPLACEMENT));
    // If "Quill" cannot be added, the loop below would prove nothing, so the test stops here.
    ASSERT_TRUE(dynamic.AddToken("Quill", "REPLACEMENT", 0));
    for (int n = 0; n < kStateCount; ++n) {
        const Expect state = static_cast<Expect>(n);
        // The same dynamic texts go to every state's scan; finding REPLACEMENT must be true for
        // Inline and false for all others.
        EXPECT_EQ(Found(ScanState(state, "Quill x", &dynamic)) == "REPLACEMENT", state == Expect::Inline)
            << n;
    }
}

// One row: the skip scanner, its expected token id, the text, the token found after the skipped
// text and that token's start offset.
struct SkipRow {
    Skip skip;
    int skipId;
    std::string text;
    const char* behind; ///< the token that ends the skipped text
    int skipped;        ///< where it begins
};

// Prints the skip by its id, since no printer for Skip names is defined here.
void PrintTo(const SkipRow& xCase, std::ostream* xOut) {
    *xOut << "SKIP" << xCase.skipId << " \"" << xCase.text << "\"";
}

class SkipScanner : public BuiltScanners, public testing::WithParamInterface<SkipRow> {};

TEST_P(SkipScanner, YieldsItsSkipTokenUpToTheNextOfItsTokens) {
    const SkipRow& row = GetParam();
    // The built scanner must report the same id as the row's T_SKIP token.
    EXPECT_EQ(parser.SkipScanner(static_cast<int>(row.skip))->SkipId(), row.skipId);
    EXPECT_EQ(Found(ScanSkip(row.skip, row.text)), row.behind);
    // The found token's whole match begins where the skipped text ends: for "Framed title\n---"
    // that is 12, right after "Framed title".
    EXPECT_EQ(match.WholeBegin() - text.data(), row.skipped);
}

INSTANTIATE_TEST_SUITE_P(Rows, SkipScanner,
                         testing::Values(SkipRow{Skip::Skip14, T_SKIP14, "Framed title\n---", "EOL", 12},
                                         SkipRow{Skip::Skip32, T_SKIP32, "one two\tthree\n", "TAB", 7},
                                         SkipRow{Skip::Skip34, T_SKIP34, "   second\n", "WORD", 3},
                                         SkipRow{Skip::Skip35, T_SKIP35, "rest\tof the row\n", "EOL", 15},
                                         SkipRow{Skip::Skip36, T_SKIP36, "middle line\n\n\nx", "EMPTY_LINE",
                                                 11},
                                         SkipRow{Skip::Skip25, T_SKIP25, " words\n", "EOL", 6}));

} // namespace
} // namespace loom::text2html
