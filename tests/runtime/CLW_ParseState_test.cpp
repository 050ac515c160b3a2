/*
 * Exercises the parse state that the test grammar drives. It covers how the status byte decides
 * stopping and continuing, and how reports are thrown or listed through the plug-in. It also
 * covers how names, marks, token sub-strings and rule ranges are read, and what Reset keeps. Most
 * tests bind the state to a text with Start and accept tokens through Accept before querying, so
 * every position is a byte offset into m_Text. Tests that skip Start probe a state with no buffer
 * and no plug-in, which must raise a CLW_Message or answer defaults.
 */
#include "runtime/CLW_ParseState.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TestGrammar.h"

namespace {

using Plugin = loom::CLW_ParseStatePlugin<char>;
using Grammar = grammar::TestGrammar<Plugin>;
using State = loom::CLW_ParseState<char, Plugin>;

/// A state over a text, with or without a plug-in, and the grammar's scanners to read it.
class ParseStateTest : public ::testing::Test {
protected:
    // The text is copied into the fixture first, so the state's pointers refer to a string that
    // lives as long as the test. Prepare binds the state to it and to xPlugin, which is nullptr
    // for no plug-in. ScanFirst then reads the first token with the kItemStart scanner, so the
    // state has a lookahead before any Accept.
    void Start(const std::string& xText, Plugin* xPlugin) {
        m_Text = xText;
        m_Grammar.Prepare(m_State, m_Text, xPlugin);
        m_Grammar.ScanFirst(m_State, grammar::kItemStart, -1, 0, "Doc", "");
    }
    // Accepts the lookahead as xId and scans on with xNextScanner, naming the production Line.
    // After Start("ab\n"), Accept(kWord, kAfterWord) makes "ab" the current token, spanning
    // offsets 0 to 2.
    void Accept(int xId, int xNextScanner) { m_Grammar.Match(m_State, xId, xNextScanner, -1, 0, "Line", ""); }

    // Held as a member because the state keeps pointers into it; a temporary string would leave
    // them dangling.
    std::string m_Text;
    std::ostringstream m_Out;
    // Output written through the state's out() lands in m_Out, where tests read it back.
    Plugin m_Plugin{&m_Out};
    Grammar m_Grammar;
    // Constructed without a buffer, which is the state that tests skipping Start examine.
    State m_State{nullptr};
};

TEST_F(ParseStateTest, StatusDecidesStopAndContinue) {
    struct Case {
        unsigned char status;
        bool stopped;
        bool canContinue;
    };
    // Statuses 5 and 7 to 10 are stopped and cannot continue. Status 6 is not stopped, yet it
    // cannot continue either. Statuses 0, 4, 11 and 12 continue.
    const Case cases[] = {{0, false, true},  {4, false, true}, {5, true, false}, {6, false, false},
                          {7, true, false},  {8, true, false}, {9, true, false}, {10, true, false},
                          {11, false, true}, {12, false, true}};
    for (const Case& c : cases) {
        m_State.SetStatus(c.status);
        // int() makes the unsigned char print as a number instead of a character when a row fails.
        EXPECT_EQ(m_State.IsStopped(), c.stopped) << int(c.status);
        EXPECT_EQ(m_State.CanContinue(), c.canContinue) << int(c.status);
    }
}

TEST_F(ParseStateTest, ConfirmStopTurnsAStopIntoStatus12) {
    m_State.SetStatus(1);
    EXPECT_FALSE(m_State.ConfirmStop());
    EXPECT_EQ(m_State.GetStatus(), 1);
    // A stop such as 8 becomes 12, which can continue, and ConfirmStop answers true; for status 1
    // it answered false and left the status alone. SetExit afterwards blocks continuing without
    // counting as a stop.
    m_State.SetStatus(8);
    EXPECT_TRUE(m_State.ConfirmStop());
    EXPECT_EQ(m_State.GetStatus(), 12);
    EXPECT_TRUE(m_State.CanContinue());
    m_State.SetExit();
    EXPECT_FALSE(m_State.CanContinue());
    EXPECT_FALSE(m_State.IsStopped());
}

TEST_F(ParseStateTest, AddParseErrorThrowsWithItsCodeOrListsWithCode0) {
    Start("ab\n", &m_Plugin);
    Accept(grammar::kWord, grammar::kAfterWord);
    // With the plug-in's exceptions on, the error is thrown with the given code and ends at the
    // current token's end, 2 for "ab".
    try {
        m_State.AddParseError("bad", 7);
        FAIL();
    } catch (const loom::CLW_ParseError& error) {
        EXPECT_EQ(error.GetCode(), 7);
        EXPECT_EQ(error.GetEndPos(), 2);
    }
    // With exceptions off, the same call lists the error instead, sets status 10 and gives the
    // listed message code 0, not 7.
    m_Plugin.UseExcept(false);
    m_State.AddParseError("bad", 7);
    EXPECT_EQ(m_State.GetStatus(), 10);
    EXPECT_EQ(m_Plugin.MessagesBegin()->GetCode(), 0);
    // Once stopped, a further parse error is neither thrown nor listed even with exceptions back
    // on, so the list keeps its single entry.
    m_Plugin.UseExcept(true);
    m_State.AddParseError("ignored once stopped", 7);
    EXPECT_EQ(m_Plugin.MessagesEnd() - m_Plugin.MessagesBegin(), 1);
}

TEST_F(ParseStateTest, WithoutAPlugInEveryReportIsThrownAtTheCurrentToken) {
    Start("ab\n", nullptr);
    Accept(grammar::kWord, grammar::kAfterWord);
    // Without a plug-in even a warning is thrown, spanning the current token from 0 to 2, and
    // UseExcept answers true.
    try {
        m_State.AddWarning("careful");
        FAIL();
    } catch (const loom::CLW_ParseError& error) {
        EXPECT_STREQ(error.GetText(), "careful");
        EXPECT_EQ(error.GetStartPos(), 0);
        EXPECT_EQ(error.GetEndPos(), 2);
    }
    EXPECT_TRUE(m_State.UseExcept());
}

TEST_F(ParseStateTest, MessagesOfOtherKindsAreListedWithoutTouchingTheStatus) {
    Start("ab\n", &m_Plugin);
    // Status 7 counts as stopped, yet notes, warnings and errors are still listed, with kinds 0, 3
    // and 4 in call order, and the status stays 7.
    m_State.SetStatus(7);
    m_State.AddMessage(std::string("note"));
    m_State.AddWarning("warn");
    m_State.AddError("err");
    EXPECT_EQ(m_State.GetStatus(), 7);
    std::vector<int> kinds;
    for (auto it = m_Plugin.MessagesBegin(); it != m_Plugin.MessagesEnd(); ++it)
        kinds.push_back(it->GetKind());
    EXPECT_EQ(kinds, (std::vector<int>{0, 3, 4}));
}

TEST_F(ParseStateTest, NamesWithoutNameFunctions) {
    // Before Prepare no name functions exist: the production and element names are null, while the
    // token symbol name is an empty C string. The Str forms turn each of these into an empty
    // std::string, and GetSymbol finds nothing.
    EXPECT_EQ(m_State.GetProductionName(), nullptr);
    EXPECT_EQ(m_State.GetElementName(), nullptr);
    EXPECT_STREQ(m_State.GetTokenSymbolName(), "");
    EXPECT_EQ(m_State.ProductionNameStr(), "");
    EXPECT_EQ(m_State.ElementNameStr(), "");
    EXPECT_EQ(m_State.TokenSymbolNameStr(), "");
    EXPECT_EQ(m_State.GetSymbol(grammar::kWord), nullptr);
}

TEST_F(ParseStateTest, NamesThroughNameFunctions) {
    Start("ab\n", &m_Plugin);
    Accept(grammar::kWord, grammar::kAfterWord);
    // In the test grammar, production index 2 names Line. The element name stays empty until Scan
    // is given element index 1, which names first.
    m_State.SetProductionIndex(2);
    EXPECT_EQ(m_State.ProductionNameStr(), "Line");
    EXPECT_EQ(m_State.ElementNameStr(), "") << "ScanFirst named no element";
    EXPECT_EQ(m_State.TokenSymbolNameStr(), "WORD");
    m_Grammar.Scan(m_State, 1, grammar::kAfterWord, -1, 0, "Line", "");
    EXPECT_EQ(m_State.ElementNameStr(), "first");
}

TEST_F(ParseStateTest, QueriesWithoutABufferOrPlugInReportInsteadOfCrashing) {
    // Without a buffer or plug-in, each of these raises a CLW_Message.
    EXPECT_THROW(m_State.GetTokenText(), loom::CLW_Message);
    EXPECT_THROW(m_State.ScanToken(0), loom::CLW_Message);
    EXPECT_THROW(m_State.out(), loom::CLW_Message);
}

TEST_F(ParseStateTest, ForwardersWithoutAPlugInAnswerDefaults) {
    // With no plug-in, IsLastFile answers true and every string forwarder answers an empty string.
    // indent() is null, AddToken fails, and no messages exist.
    EXPECT_TRUE(m_State.IsLastFile());
    for (const std::string& value : {m_State.ScopeStr(), m_State.IndentStr(), m_State.SourceName(),
                                     m_State.TargetName(), m_State.SourceRoot(), m_State.TargetRoot(),
                                     m_State.ConfigParam(), m_State.ExtraParam(), m_State.SuccessScopeStr()})
        EXPECT_EQ(value, "");
    EXPECT_EQ(m_State.indent(), nullptr);
    EXPECT_FALSE(m_State.AddToken("x", "REPL"));
    EXPECT_FALSE(m_State.HasMessages());
}

TEST_F(ParseStateTest, ForwardersReachThePlugIn) {
    Start("ab\n", &m_Plugin);
    m_State.ConfigParam("cfg");
    // After SourceName with false, IsLastFile answers false. IncrIndent(3) makes the indent string
    // three spaces, and indent() hands out the plug-in's own indent object.
    m_State.SourceName("in.txt", false);
    m_State.IncrIndent(3);
    EXPECT_EQ(m_Plugin.ConfigParam(), "cfg");
    EXPECT_FALSE(m_State.IsLastFile());
    EXPECT_EQ(m_State.IndentStr(), "   ");
    EXPECT_EQ(m_State.indent(), &m_Plugin.indent());
    m_State.out() << "o";
    EXPECT_EQ(m_Out.str(), "o");
}

TEST_F(ParseStateTest, MarksKeepTheirStartAndReversedRangesAreEmpty) {
    Start("ab cd\n", &m_Plugin);
    EXPECT_EQ(m_State.GetMarkedText(), "");
    EXPECT_EQ(m_State.GetMarkedLength(0), 0);
    // The mark runs from offset 3 to 5, "cd" in "ab cd\n". No token has been accepted yet, so
    // sub-string -1 runs from offset 0 and gives "ab " of length 3. Sub-expression indexes 1 and 2
    // are empty.
    m_State.SetMarkStart(m_Text.data() + 3);
    m_State.SetMark(m_Text.data() + 5);
    EXPECT_EQ(m_State.GetMarkedText(), "cd");
    EXPECT_EQ(m_State.GetMarkedSubString(-1), "ab ") << "full start is the current token's end";
    EXPECT_EQ(m_State.GetMarkedLength(-1), 3);
    EXPECT_EQ(m_State.GetMarkedSubString(1), "");
    EXPECT_EQ(m_State.GetMarkedLength(2), 0);
    // Moving the mark before its start yields an empty range and length 0, never a negative one.
    m_State.SetMark(m_Text.data() + 1);
    EXPECT_EQ(m_State.GetMarkedText(), "");
    EXPECT_EQ(m_State.GetMarkedLength(0), 0);
}

TEST_F(ParseStateTest, TokenTextsAsNumbers) {
    // The texts convert like base-0 C parsing: the leading 0 makes 010 octal, 8, and 0x makes 1A
    // hex, 26. Before any Accept, the current token gives 0 while the lookahead already gives 8.
    Start("010 0x1A\n", &m_Plugin);
    EXPECT_EQ(m_State.TokenTextToInt(), 0) << "no token accepted yet";
    EXPECT_EQ(m_State.NextTokenTextToInt(), 8);
    Accept(grammar::kWord, grammar::kAfterWord);
    EXPECT_EQ(m_State.TokenTextToInt(), 8);
    EXPECT_EQ(m_State.NextTokenTextToInt(), 26);
    EXPECT_EQ(m_State.NextSubStringToInt(0, true), 26);
}

TEST_F(ParseStateTest, LastRuleRangeOfProductions) {
    Start("ab cd\n", &m_Plugin);
    Accept(grammar::kWord, grammar::kAfterWord);
    // A rule entered and left just after "ab" accepted nothing, so its text is empty. Its full
    // text still takes in the space skipped before the lookahead.
    m_State.EnterRule(nullptr, 0, nullptr);
    m_State.LeaveRule();
    EXPECT_EQ(m_State.GetLastRuleText(), "") << "a rule that accepted nothing";
    EXPECT_EQ(m_State.GetLastRuleFullText(), " ");
    m_State.EnterRule(nullptr, 0, nullptr);
    // Accepting "cd" inside the second rule makes "cd" the rule's text and the skipped space its
    // sub-string -1.
    Accept(grammar::kWord, grammar::kAfterWord);
    m_State.LeaveRule();
    EXPECT_EQ(m_State.GetLastRuleText(), "cd");
    EXPECT_EQ(m_State.GetLastRuleSubString(-1), " ");
    // Both EnterRule calls were closed, so one more LeaveRule has no entry left to close.
    EXPECT_THROW(m_State.LeaveRule(), loom::CLW_Message);
}

TEST_F(ParseStateTest, LeaveRuleRestoresTheScannersOfItsEnterRule) {
    Start("ab,\n", &m_Plugin);
    ASSERT_TRUE(m_State.AcceptToken(false));
    // EnterRule records kAfterWord as the scanner to restore. The kAfterComma set inside the rule
    // is undone by LeaveRule, so ScanToken(0) scans with kAfterWord again.
    m_State.EnterRule(m_Grammar.StateScanner(grammar::kAfterWord), 1, nullptr);
    m_State.SetScanner(m_Grammar.StateScanner(grammar::kAfterComma), 0, nullptr);
    m_State.LeaveRule();
    EXPECT_EQ(m_State.ScanToken(0), grammar::kComma) << "only the restored scanner expects a comma";
    // With 2 as the second argument, LeaveRule raises a CLW_Message whose text is the failed
    // inclusion-stack check.
    m_State.EnterRule(nullptr, 2, nullptr);
    try {
        m_State.LeaveRule();
        FAIL();
    } catch (const loom::CLW_Message& error) {
        EXPECT_STREQ(error.GetText(), "m_InclusionStack.empty()");
    }
}

TEST_F(ParseStateTest, ResetKeepsIndexesMarksNamesAndPlugIn) {
    Start("ab\n", &m_Plugin);
    m_State.SetProductionIndex(3);
    m_State.SetElementIndex(1);
    m_State.SetMarkStart(m_Text.data() + 1);
    m_State.SetBreak(true);
    m_State.EnterRule(nullptr, 0, nullptr);
    // Reset clears the status, the break flag and the rule log. It keeps the production and
    // element indexes, the mark start, the name functions and the plug-in, and index 3 names
    // Comment.
    m_State.Reset(m_Text.data(), m_Text.data(), m_Text.data() + m_Text.size());
    EXPECT_EQ(m_State.GetProductionIndex(), 3);
    EXPECT_EQ(m_State.GetElementIndex(), 1);
    EXPECT_EQ(m_State.GetMarkStart(), m_Text.data() + 1);
    EXPECT_EQ(m_State.ProductionNameStr(), "Comment");
    EXPECT_EQ(m_State.GetPlugin(), &m_Plugin);
    EXPECT_FALSE(m_State.IsBreak());
    EXPECT_EQ(m_State.GetStatus(), 0);
    EXPECT_THROW(m_State.LeaveRule(), loom::CLW_Message) << "the rule log is empty again";
}

TEST_F(ParseStateTest, SuccessScopeNamesTheScopeOfTheLastRunTimeToken) {
    // The dynamic scanner must know the REPL symbol before AddToken can register "@@" in scope S.
    m_Plugin.GetDynamicScanner()->DeclareToken(grammar::Lookup(grammar::kRepl));
    m_Text = "@@\n";
    // Prepare is called without ScanFirst, so that the first scan happens only after the run-time
    // token exists.
    m_Grammar.Prepare(m_State, m_Text, &m_Plugin);
    EXPECT_EQ(m_State.SuccessScopeStr(), "");
    m_State.PushScope("S");
    EXPECT_TRUE(m_State.AddToken("@@", "REPL", "S"));
    // Recognizing the run-time token records its scope S as the success scope, which was empty
    // before.
    EXPECT_EQ(m_Grammar.ScanFirst(m_State, grammar::kItemStart, -1, 0, "Doc", ""), grammar::kRepl);
    EXPECT_EQ(m_State.SuccessScopeStr(), "S");
}

TEST_F(ParseStateTest, PartsOfTokensWithAndWithoutSkippedText) {
    Start("ab, cd\n", &m_Plugin);
    Accept(grammar::kWord, grammar::kAfterWord);
    Accept(grammar::kComma, grammar::kAfterComma);
    EXPECT_EQ(m_State.GetSubString(-1, true), "") << "the comma follows the word directly";
    EXPECT_EQ(m_State.GetFullTokenText(), m_State.GetTokenText());
    EXPECT_EQ(m_State.GetSubString(1, true), "") << "a literal has no sub-expressions";
    // The lookahead cd has the skipped space as its sub-string -1, and its full text joins that
    // space to the token.
    EXPECT_EQ(m_State.GetNextSubString(-1, true), " ");
    EXPECT_EQ(m_State.GetNextFullTokenText(), " cd");
    Accept(grammar::kWord, grammar::kAfterWord);
    EXPECT_EQ(m_State.GetFullTokenText(), " cd");
    // For the accepted cd, sub-string -2 is the newline that follows it.
    EXPECT_EQ(m_State.GetSubString(-2, true), "\n");
    // Runs from offset 1 to the current token's end at offset 6, giving "b, cd".
    EXPECT_EQ(m_State.GetTextFrom(1), "b, cd");
}

} // namespace
