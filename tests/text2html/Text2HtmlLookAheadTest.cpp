// The converter's look-ahead tests run at the start of a text: rows of (test, input, result,
// text the test covered). A test leaves the parse where it was.

#include "text2html/CText2HtmlParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace loom {
namespace {

// Runs one test in place of the start rule and records what it answers.
class LookAheadProbe : public CText2HtmlParser {
public:
    using CText2HtmlParser::TestIsEmptyLine;
    using CText2HtmlParser::TestIsList;
    using CText2HtmlParser::TestIsListEnumerator;
    using CText2HtmlParser::TestIsTitle;
    using TestOperation = int (CText2HtmlParser::*)(State&);

    // xTest is the member test that Content runs. TestOperation matches the signature shared by
    // the four tests that the probe makes public.
    explicit LookAheadProbe(TestOperation xTest) : m_Test(xTest) {}

    // Stays at -1 if Content is never reached, which fails every row, since each row expects 0 or
    // 1.
    int m_Result = -1;        ///< the test's answer
    std::string m_Marked;     ///< the text the test covered
    bool m_StateKept = false; ///< look-ahead token, position and status as before the test

protected:
    // Replaces the parser's content rule, so ParseContent reaches this point at the start of the
    // text. It saves the next token id, the end position and the status, runs the test, and then
    // compares those three values to see whether the test restored them.
    void Content(State& xState, Expect, Skip, Mode, bool) override {
        const int token = xState.GetNextTokenId();
        const int position = xState.GetEndPos();
        const unsigned char status = xState.GetStatus();
        // Calls through the member pointer on this object, so the test runs on the probe's own
        // parse state.
        m_Result = (this->*m_Test)(xState);
        // Read right after the test, before anything else can move the mark.
        m_Marked = xState.GetMarkedText();
        m_StateKept = xState.GetNextTokenId() == token && xState.GetEndPos() == position &&
                      xState.GetStatus() == status;
    }

private:
    TestOperation m_Test;
};

// One table row: a name for gtest, the test to run, the text it runs on, the expected answer (1
// holds, 0 does not) and the text the test should cover.
struct LookAheadRow {
    const char* name;
    LookAheadProbe::TestOperation test;
    std::string text;
    int result;
    std::string marked; ///< checked only when the test holds
};

// Lets gtest print a row by its name alone instead of its bytes.
void PrintTo(const LookAheadRow& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

class Text2HtmlLookAhead : public testing::TestWithParam<LookAheadRow> {};

TEST_P(Text2HtmlLookAhead, AnswersWithoutMovingTheParse) {
    const LookAheadRow& row = GetParam();
    LookAheadProbe probe(row.test);
    std::ostringstream html;
    CLW_ParseStatePlugin<char> plugin(&html);
    // ParseContent may throw a CLW_Message because the probe consumes no token. The checks below
    // use only what the probe recorded before that.
    try {
        probe.ParseContent(row.text.data(), row.text.data() + row.text.size(), true, &plugin);
    } catch (const CLW_Message&) {
        // The probe reads nothing, so the text is reported as incomplete.
    }
    EXPECT_EQ(probe.m_Result, row.result);
    EXPECT_TRUE(probe.m_StateKept);
    // Rows with result 0 carry an empty mark that no test has to produce, so the mark is compared
    // only when the test holds.
    if (row.result == 1) {
        EXPECT_EQ(probe.m_Marked, row.marked);
    }
}

// Pointers to the tests that are protected in the parser, reachable here through the probe's using
// declarations.
constexpr auto s_IsList = &LookAheadProbe::TestIsList;
constexpr auto s_IsTitle = &LookAheadProbe::TestIsTitle;
constexpr auto s_IsEmptyLine = &LookAheadProbe::TestIsEmptyLine;
constexpr auto s_IsListEnumerator = &LookAheadProbe::TestIsListEnumerator;

// A list needs two items: "- a\n\nText" gives 0, and so does one item followed by a dash rule. The
// second item may use a different enumerator, as "1." followed by "x" shows. A title needs a blank
// line after it, and its mark covers both line breaks; an empty-line match covers the blank line
// as well.
INSTANTIATE_TEST_SUITE_P(
    Rows, Text2HtmlLookAhead,
    testing::Values(
        LookAheadRow{"ListOfTwoDashItems", s_IsList, "- a\n- b\n", 1, "- a\n- b"},
        LookAheadRow{"ListMayGoOnWithAnyEnumerator", s_IsList, "1. one\nx two\n", 1, "1. one\nx two"},
        LookAheadRow{"NoListFromTwo", s_IsList, "2 two\n3 three\n", 0, ""},
        LookAheadRow{"NoListFromB", s_IsList, "B bee\nC sea\n", 0, ""},
        LookAheadRow{"NoListOfOneItem", s_IsList, "- a\n\nText\n", 0, ""},
        LookAheadRow{"NoListBeforeARuleLine", s_IsList, "- a\n-----\n", 0, ""},
        LookAheadRow{"NoListFromOneAndADigit", s_IsList, "12 a\n13 b\n", 0, ""},
        LookAheadRow{"NoListFromAAndAPeriod", s_IsList, "A. a\nB. b\n", 0, ""},
        LookAheadRow{"TitleAlone", s_IsTitle, "Title\n\nText", 1, "Title\n\n"},
        LookAheadRow{"TitleMarkCoversBothCrLf", s_IsTitle, "Title\r\n\r\nText", 1, "Title\r\n\r\n"},
        LookAheadRow{"TitleBeforeABlankLine", s_IsTitle, "Title\n   \nText", 1, "Title\n   \n"},
        LookAheadRow{"NoTitleEndingInAPeriod", s_IsTitle, "A title.\n\nText", 0, ""},
        LookAheadRow{"NoTitleAtTheEnd", s_IsTitle, "Title", 0, ""},
        LookAheadRow{"NoTitleBeforeOneLineBreak", s_IsTitle, "Title\nText", 0, ""},
        LookAheadRow{"NoFramedTitleWithoutMiddleLine", s_IsTitle, "-----\n\nText", 0, ""},
        LookAheadRow{"EmptyLineAtTheEnd", s_IsEmptyLine, "\n", 1, "\n"},
        LookAheadRow{"BlankLineIsEmpty", s_IsEmptyLine, "\n   \nText", 1, "\n   \n"},
        LookAheadRow{"TextLineIsNotEmpty", s_IsEmptyLine, "\nText", 0, ""},
        LookAheadRow{"EnumeratorAfterTheBreak", s_IsListEnumerator, "\n- b", 1, "\n-"},
        LookAheadRow{"NoEnumeratorAfterBlanks", s_IsListEnumerator, "\n  - b", 0, ""}),
    [](const testing::TestParamInfo<LookAheadRow>& xInfo) { return std::string(xInfo.param.name); });

} // namespace
} // namespace loom
