/*
 * Exercises the parsers the test grammar generates. A valid parse writes each word and a space to
 * the plug-in's stream. A syntax error becomes a kind-5 message, thrown with code 0 while the
 * plug-in's exceptions are on and listed with code 5 when they are off. Several tests drive
 * Prepare, ScanFirst and the Doc rule on their own state, so they can call the error reporters,
 * AtEnd, Scan and the rule guard directly and watch the status. Once a state is stopped, later
 * errors are neither listed nor counted.
 */
#include "runtime/CLW_Parser.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TestGrammar.h"

namespace {

using Plugin = loom::CLW_ParseStatePlugin<char>;
using Grammar = grammar::TestGrammar<Plugin>;
using State = Grammar::State;

/// A grammar, a plug-in writing into a string and the messages the plug-in listed.
class ParserTest : public ::testing::Test {
protected:
    // Gathers the texts of the listed messages in order, for comparison with whole vectors.
    std::vector<std::string> Listed() {
        std::vector<std::string> texts;
        for (auto it = m_Plugin.MessagesBegin(); it != m_Plugin.MessagesEnd(); ++it)
            texts.push_back(it->GetText());
        return texts;
    }

    /// Parses xText with exceptions on and answers the text of the error thrown.
    std::string ThrownText(const std::string& xText) {
        try {
            m_Grammar.Parse(xText, &m_Plugin);
        } catch (const loom::CLW_Message& error) {
            EXPECT_EQ(error.GetCode(), 0);
            EXPECT_EQ(error.GetKind(), 5);
            return error.GetText();
        }
        // A marker text, so a parse that throws nothing fails the comparison with any expected
        // error text.
        return "(nothing thrown)";
    }

    std::ostringstream m_Out;
    Plugin m_Plugin{&m_Out};
    Grammar m_Grammar;
};

TEST_F(ParserTest, ParsesValidInputToTheEnd) {
    // The # line and the tab before gamma add no output, and valid input lists no messages.
    m_Grammar.Parse("alpha, beta\n# any text\n\tgamma\n", &m_Plugin);
    EXPECT_EQ(m_Out.str(), "alpha beta gamma ");
    EXPECT_FALSE(m_Plugin.HasMessages());
}

TEST_F(ParserTest, EachSyntaxErrorIsThrownWithItsText) {
    // Each row pairs an input with the error text it throws. These are a found token with the
    // expected one, a bare unexpected EOF for empty or blank input, and incomplete when text
    // follows the last complete line.
    struct Case {
        const char* input;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"a b\n", "WORD found; EOL expected"},
        {"a,\n", "EOL found; WORD expected"},
        {"#\n", "EOL found; SKIP25 expected"},
        {"  ", "EOF found; unexpected token"},
        {"", "EOF found; unexpected token"},
        {"a\n%", "incomplete"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ThrownText(c.input), c.text) << c.input;
}

TEST_F(ParserTest, ThrownErrorNamesTheProductionAndTheCurrentToken) {
    try {
        // Two words on one line: the error is thrown in Line with EOL expected, and it spans the
        // accepted first word, 0 to 2.
        m_Grammar.Parse("ab cd\n", &m_Plugin);
        FAIL();
    } catch (const loom::CLW_ErrorExpected& error) {
        EXPECT_STREQ(error.GetProductionName(), "Line");
        EXPECT_STREQ(error.GetSymbolName(), "EOL");
        EXPECT_EQ(error.GetStartPos(), 0);
        EXPECT_EQ(error.GetEndPos(), 2);
    }
}

TEST_F(ParserTest, ErrorsAreListedWithCode5WhenExceptionsAreOff) {
    m_Plugin.UseExcept(false);
    // The error is listed instead of thrown, and its code becomes 5.
    m_Grammar.Parse("a b\n", &m_Plugin);
    ASSERT_TRUE(m_Plugin.HasMessages());
    const loom::CLW_Message& first = *m_Plugin.MessagesBegin();
    EXPECT_STREQ(first.GetText(), "WORD found; EOL expected");
    EXPECT_EQ(first.GetKind(), 5);
    EXPECT_EQ(first.GetCode(), 5);
}

TEST_F(ParserTest, OnlyTheFirstErrorIsReportedOnceStopped) {
    m_Plugin.UseExcept(false);
    const std::string text = "a b\n";
    State state(text.data());
    m_Grammar.Prepare(state, text, &m_Plugin);
    m_Grammar.ScanFirst(state, grammar::kItemStart, -1, 0, "Doc", "");
    // Driving Doc by hand lets the reporters be called after the first error. Doc leaves status 7,
    // the later ErrorUnexpected and ErrorStandstill list nothing and keep m_Errors at 1, and Scan
    // on the stopped state answers -1.
    m_Grammar.Doc(state);
    EXPECT_EQ(state.GetStatus(), 7);
    m_Grammar.ErrorUnexpected(state, "Doc", "");
    m_Grammar.ErrorStandstill(state, "Doc", "");
    EXPECT_EQ(Listed(), std::vector<std::string>{"WORD found; EOL expected"});
    EXPECT_EQ(m_Grammar.m_Errors, 1);
    EXPECT_EQ(m_Grammar.Scan(state, 0, 0, -1, 0, "Doc", ""), -1);
}

TEST_F(ParserTest, OnErrorCanSuppressAnErrorAndLetTheParseGoOn) {
    // With m_Forgive set, the grammar's error hook counts the error but suppresses it, so nothing
    // is listed and the parse goes on to write both words.
    m_Grammar.m_Forgive = true;
    m_Grammar.Parse("a b\n", &m_Plugin);
    EXPECT_EQ(m_Grammar.m_Errors, 1);
    EXPECT_FALSE(m_Plugin.HasMessages());
    EXPECT_EQ(m_Out.str(), "a b ");
}

TEST_F(ParserTest, StandstillAndMissingLookupWordings) {
    State state(nullptr);
    const std::string text = "a\n";
    m_Grammar.Prepare(state, text, &m_Plugin);
    state.SetSymbolLookup(nullptr);
    m_Grammar.ScanFirst(state, grammar::kItemStart, -1, 0, "Doc", "");
    try {
        m_Grammar.ErrorExpected(state, grammar::kEol, "Doc", "");
        FAIL();
    } catch (const loom::CLW_ErrorExpected& error) {
        EXPECT_STREQ(error.GetText(), "WORD found; ??? expected");
    }
    // The thrown error still set status 7. From status 0, ErrorStandstill throws no progress with
    // code 0 and leaves status 5.
    EXPECT_EQ(state.GetStatus(), 7);
    state.SetStatus(0);
    try {
        m_Grammar.ErrorStandstill(state, "Doc", "");
        FAIL();
    } catch (const loom::CLW_ErrorStandstill& error) {
        EXPECT_STREQ(error.GetText(), "no progress");
        EXPECT_EQ(error.GetCode(), 0);
    }
    EXPECT_EQ(state.GetStatus(), 5);
}

TEST_F(ParserTest, IncompleteInputWritesTheBannerAndThenThrows) {
    m_Out << "x";
    EXPECT_EQ(ThrownText("a\n%"), "incomplete");
    // Text written before the parse stays, then the parse writes "a " and the banner before
    // throwing.
    EXPECT_EQ(m_Out.str(), "xa " + loom::IncompleteBanner());
}

TEST_F(ParserTest, IncompleteInputIsListedWithExceptionsOffAndStatus11) {
    m_Plugin.UseExcept(false);
    State state(nullptr);
    const std::string text = "a\n%";
    m_Grammar.Prepare(state, text, &m_Plugin);
    m_Grammar.ScanFirst(state, grammar::kItemStart, -1, 0, "Doc", "");
    m_Grammar.Doc(state);
    // With -1 no ignore scanner runs, so the trailing % keeps AtEnd false.
    ASSERT_FALSE(m_Grammar.AtEnd(state, -1));
    m_Grammar.ErrorIncomplete(state, "Doc", "");
    // With exceptions off, incomplete input is listed and sets status 11, which does not count as
    // a stop.
    EXPECT_EQ(state.GetStatus(), 11);
    EXPECT_FALSE(state.IsStopped());
    EXPECT_EQ(Listed(), std::vector<std::string>{"incomplete"});
}

TEST_F(ParserTest, NoBannerOnAFailedStream) {
    // With failbit set the banner is skipped, and the error is still thrown.
    m_Out.setstate(std::ios::failbit);
    EXPECT_EQ(ThrownText("a\n%"), "incomplete");
    m_Out.clear();
    EXPECT_EQ(m_Out.str().find("XX"), std::string::npos);
}

TEST_F(ParserTest, AtEndSkipsIgnorableTextWithAnIgnoreScanner) {
    for (const auto& [text, atEnd] :
         std::vector<std::pair<std::string, bool>>{{"a\n  ", true}, {"a\n x", false}}) {
        State state(nullptr);
        m_Grammar.Prepare(state, text, &m_Plugin);
        m_Grammar.ScanFirst(state, grammar::kItemStart, -1, 0, "Doc", "");
        m_Grammar.Match(state, grammar::kWord, grammar::kAfterWord, -1, 0, "Line", "WORD");
        m_Grammar.Match(state, grammar::kEol, -1, -1, 0, "Line", "EOL");
        // Ignore scanner 0 skips the trailing blanks, so the end is reached, but it stops at the
        // x. With -1 nothing is skipped, so neither text is at its end.
        EXPECT_EQ(m_Grammar.AtEnd(state, 0), atEnd) << text;
        EXPECT_FALSE(m_Grammar.AtEnd(state, -1)) << text;
    }
}

TEST_F(ParserTest, AnyAndEpsMatches) {
    State state(nullptr);
    const std::string text = "a\n";
    m_Grammar.Prepare(state, text, &m_Plugin);
    m_Grammar.ScanFirst(state, grammar::kItemStart, -1, 0, "Doc", "");
    // EPS tests false at the start, and ANY accepts the word a. WORD then tests false against the
    // newline, and none of these calls lists a message.
    EXPECT_FALSE(m_Grammar.TestToken(state, grammar::kEps, "Doc", "EPS"));
    EXPECT_TRUE(m_Grammar.MatchToken(state, grammar::kAny, "Doc", "ANY"));
    EXPECT_EQ(state.GetTokenText(), "a");
    EXPECT_FALSE(m_Grammar.TestToken(state, grammar::kWord, "Doc", "WORD"));
    EXPECT_FALSE(m_Plugin.HasMessages());
}

TEST_F(ParserTest, ScannerIndicesAreChecked) {
    State state(nullptr);
    const std::string text = "a\n";
    m_Grammar.Prepare(state, text, &m_Plugin);
    // Scanner 4 and skip scanner 1 are both rejected with a kind-0 message.
    for (const auto& [scanner, skip] : std::vector<std::pair<int, int>>{{4, -1}, {0, 1}}) {
        try {
            m_Grammar.Scan(state, 0, scanner, skip, 0, "Doc", "");
            FAIL() << scanner << " " << skip;
        } catch (const loom::CLW_Message& error) {
            EXPECT_EQ(error.GetKind(), 0);
        }
    }
}

TEST_F(ParserTest, GuardLeavesTheRuleWhenAnErrorPassesThrough) {
    State state(nullptr);
    const std::string text = "a b\n";
    m_Grammar.Prepare(state, text, &m_Plugin);
    m_Grammar.ScanFirst(state, grammar::kItemStart, -1, 0, "Doc", "");
    // The error escapes Doc, yet each rule's guard runs LeaveRule during unwinding, and the last
    // rule closed spans only the a accepted before the error.
    EXPECT_THROW(m_Grammar.Doc(state), loom::CLW_ErrorExpected);
    EXPECT_THROW(state.LeaveRule(), loom::CLW_Message) << "every guard left its rule";
    EXPECT_EQ(state.GetLastRuleText(), "a");
}

TEST_F(ParserTest, GuardSurvivesAFaultyLeaveRule) {
    State state(nullptr);
    const std::string text = "a\n";
    m_Grammar.Prepare(state, text, &m_Plugin);
    {
        // The Reset inside the guard's scope empties the rule log, so the guard's LeaveRule fails
        // on destruction. The guard must absorb that failure, and the production index 2 passed to
        // it remains.
        auto guard = m_Grammar.OpenGuard(state, -1, -1, 0, 2, "Line");
        state.Reset(text.data(), text.data(), text.data() + text.size());
    }
    EXPECT_EQ(state.GetProductionIndex(), 2);
}

TEST_F(ParserTest, ReportMessageListsByKind) {
    m_Plugin.UseExcept(false);
    State state(nullptr);
    const std::string text = "a\n";
    m_Grammar.Prepare(state, text, &m_Plugin);
    struct Case {
        int kind;
        int listedKind; // -1: nothing listed
        int code;
        int status;
    };
    // Kinds 0 and 7 are listed as kind 0, while 3 and 4 keep their kind. Kinds 5 and 6 are listed
    // as kind 5, with their own number as code, and set status 10. Kinds 8 and -1 list nothing,
    // and every listed message keeps start position 1.
    const Case cases[] = {{0, 0, 0, 0},  {7, 0, 0, 0},  {3, 3, 0, 0},  {4, 4, 0, 0},
                          {5, 5, 5, 10}, {6, 5, 6, 10}, {8, -1, 0, 0}, {-1, -1, 0, 0}};
    for (const Case& c : cases) {
        state.SetStatus(0);
        m_Plugin.ClearMessages();
        m_Grammar.ReportMessage(state, "m", 1, 2, "P", "S", c.kind);
        EXPECT_EQ(state.GetStatus(), c.status) << c.kind;
        if (c.listedKind < 0) {
            EXPECT_FALSE(m_Plugin.HasMessages()) << c.kind;
            continue;
        }
        ASSERT_TRUE(m_Plugin.HasMessages()) << c.kind;
        EXPECT_EQ(m_Plugin.MessagesBegin()->GetKind(), c.listedKind) << c.kind;
        EXPECT_EQ(m_Plugin.MessagesBegin()->GetCode(), c.code) << c.kind;
        EXPECT_EQ(m_Plugin.MessagesBegin()->GetStartPos(), 1) << c.kind;
    }
}

TEST_F(ParserTest, RunTimeTokensOfThePlugInAreRecognized) {
    const loom::symbol<char>* placeholder = grammar::Lookup(grammar::kRepl);
    // The placeholder must be declared to the dynamic scanner before AddToken can bind "@@" to
    // REPL. The parse then recognizes @@ and writes only the word a.
    m_Plugin.GetDynamicScanner()->DeclareToken(placeholder);
    m_Plugin.AddToken("@@", "REPL", 0);
    m_Grammar.Parse("@@a\n", &m_Plugin);
    EXPECT_EQ(m_Out.str(), "a ");
}

} // namespace
