/*
 * Drives a test grammar over a short text to check states derived from a running parse. A
 * look-ahead must leave the parent's token, status and positions as they were. Derived states
 * count depths, lines and columns on from their parent. Run-time tokens and errors stay inside a
 * look-ahead, and the exception flag comes back afterwards. Each fixture test starts with the
 * first line's WORD and EOL matched, so the parent's look-ahead token is the "#" of the comment
 * line.
 */
#include "runtime/CLW_LAParseState.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TestGrammar.h"

namespace {

using Plugin = loom::CLW_ParseStatePlugin<char>;
using Grammar = grammar::TestGrammar<Plugin>;
using State = Grammar::State;

/// A running parse of "a\n# note\nb\n" whose look-ahead token is the comment's "#".
class LookaheadTest : public ::testing::Test {
protected:
    // REPL is declared with the dynamic scanner so that the tests' AddToken(..., "REPL") calls
    // have a token to bind their texts to.
    void SetUp() override {
        m_Plugin.GetDynamicScanner()->DeclareToken(grammar::Lookup(grammar::kRepl));
        m_Grammar.Prepare(m_State, m_Text, &m_Plugin);
        m_Grammar.ScanFirst(m_State, grammar::kItemStart, -1, 0, "Doc", "");
        m_Grammar.Match(m_State, grammar::kWord, grammar::kAfterWord, -1, 0, "Line", "WORD");
        m_Grammar.Match(m_State, grammar::kEol, grammar::kItemStart, -1, 0, "Line", "EOL");
    }

    /// Id of the first token of xText scanned by a sub-parse of xParent at the item start.
    int FirstTokenOf(State& xParent, const std::string& xText) {
        loom::CLW_SubParseState sub(xParent, xText.data(), xText.data() + xText.size());
        return m_Grammar.ScanFirst(sub, grammar::kItemStart, -1, 0, "Doc", "");
    }

    // Declared before m_State, as m_Out is before m_Plugin, because members are built in
    // declaration order and m_State and m_Plugin take pointers into them.
    const std::string m_Text = "a\n# note\nb\n";
    std::ostringstream m_Out;
    Plugin m_Plugin{&m_Out};
    Grammar m_Grammar;
    State m_State{m_Text.data()};
};

TEST_F(LookaheadTest, LeavesTheParentUnchangedAndMarksWhatItCovered) {
    const int nextId = m_State.GetNextTokenId();
    const int status = m_State.GetStatus();
    const int start = m_State.GetStartPos();
    const int nextStart = m_State.GetNextStartPos();
    EXPECT_TRUE(m_Grammar.TestIsComment(m_State, [](State&) {}));
    EXPECT_EQ(m_State.GetNextTokenId(), nextId);
    EXPECT_EQ(m_State.GetStatus(), status);
    EXPECT_EQ(m_State.GetStartPos(), start);
    EXPECT_EQ(m_State.GetNextStartPos(), nextStart);
    EXPECT_EQ(m_State.GetMarkedText(), "# note\n");
    EXPECT_EQ(m_State.GetMarkedFullText(), "# note\n");
}

// With HASH already matched, the look-ahead token is the comment body, so the comment look-ahead
// fails. It adds no message to the plugin, and the parent ends at status 2.
TEST_F(LookaheadTest, FailingLookaheadReportsNothing) {
    m_Grammar.Match(m_State, grammar::kHash, grammar::kCommentBody, 0, 0, "Comment", "HASH");
    EXPECT_FALSE(m_Grammar.TestIsComment(m_State, [](State&) {}));
    EXPECT_FALSE(m_Plugin.HasMessages());
    EXPECT_EQ(m_State.GetStatus(), 2);
}

// Each derived state adds one to the nesting depth. Look-ahead depth counts only look-aheads
// stacked directly on each other, so a sub-parse inside two look-aheads is back to 0 while its
// nesting is 3.
TEST_F(LookaheadTest, DerivedStatesStartWhereTheParentIs) {
    m_Grammar.TestIsComment(m_State, [&](State& xLookahead) {
        EXPECT_TRUE(xLookahead.IsNested());
        EXPECT_TRUE(xLookahead.IsLookahead());
        EXPECT_EQ(xLookahead.GetLookaheadDepth(), 1);
        EXPECT_EQ(xLookahead.GetLine(), m_State.GetLine());
        EXPECT_EQ(xLookahead.GetColumn(), m_State.GetColumn());
        EXPECT_EQ(xLookahead.GetNestingDepth(), 1);
        loom::CLW_LAParseState inner(xLookahead);
        EXPECT_EQ(inner.GetLookaheadDepth(), 2);
        loom::CLW_SubParseState sub(inner, m_Text.data(), m_Text.data() + 1);
        EXPECT_TRUE(sub.IsNested());
        EXPECT_FALSE(sub.IsLookahead());
        EXPECT_EQ(sub.GetLookaheadDepth(), 0);
        EXPECT_EQ(sub.GetNestingDepth(), 3);
    });
}

TEST_F(LookaheadTest, DerivedStatesCountLinesAndColumnsOnFromTheParent) {
    m_Grammar.Match(m_State, grammar::kHash, grammar::kCommentBody, 0, 0, "Comment", "HASH");
    ASSERT_EQ(m_State.GetLine(), 2);
    ASSERT_EQ(m_State.GetColumn(), 2);
    const std::string text = "bb\ncc";
    loom::CLW_SubParseState sub(m_State, text.data(), text.data() + text.size());
    m_Grammar.ScanFirst(sub, grammar::kItemStart, -1, 0, "Doc", "");
    m_Grammar.Match(sub, grammar::kWord, grammar::kAfterWord, -1, 0, "Line", "WORD");
    EXPECT_EQ(sub.GetLine(), 2);
    EXPECT_EQ(sub.GetColumn(), 4) << "on the parent's line, on from the parent's column";
    m_Grammar.Match(sub, grammar::kEol, grammar::kItemStart, -1, 0, "Line", "EOL");
    m_Grammar.Match(sub, grammar::kWord, grammar::kAfterWord, -1, 0, "Line", "WORD");
    EXPECT_EQ(sub.GetLine(), 3);
    EXPECT_EQ(sub.GetColumn(), 3) << "on a line of its own, its own column";
    loom::CLW_LAParseState lookahead(sub);
    EXPECT_EQ(lookahead.GetLine(), 3);
    EXPECT_EQ(lookahead.GetColumn(), 3);
}

// What the scanners learned about a text is kept under its identity: a part of the parent's
// text is the parent's text, a copy is another text, and a state given a text anew has a new one.
TEST_F(LookaheadTest, DerivedStatesNameTheTextTheyRead) {
    const loom::CLW_InputId parent = m_State.InputId();
    {
        loom::CLW_LAParseState lookahead(m_State);
        EXPECT_EQ(lookahead.InputId(), parent);
        loom::CLW_SubParseState part(lookahead, m_Text.data() + 2, m_Text.data() + 8);
        EXPECT_EQ(part.InputId(), parent);
    }
    const std::string copy = m_Text;
    loom::CLW_SubParseState other(m_State, copy.data(), copy.data() + copy.size());
    EXPECT_NE(other.InputId(), parent);
    // Reset with the very same text pointers still gives the state a new identity.
    m_State.Reset(m_Text.data(), m_Text.data(), m_Text.data() + m_Text.size());
    EXPECT_NE(m_State.InputId(), parent);
}

// A copy filled again with another text at the same place, up to the same end: its second
// parse scans the text it holds now. A long token is one the scanners' memo serves.
TEST_F(LookaheadTest, ASubParseOfAnotherTextAtTheSamePlaceScansThatText) {
    std::string copy(200, 'a');
    auto firstTokenLength = [&] {
        loom::CLW_SubParseState sub(m_State, copy.data(), copy.data() + copy.size());
        m_Grammar.ScanFirst(sub, grammar::kItemStart, -1, 0, "Doc", "");
        return sub.GetNextTokenText().size();
    };
    EXPECT_EQ(firstTokenLength(), 200u);
    // Same buffer, same address and end, different content: the new sub-parse has a new identity,
    // so its token stops at the comma after 100 characters.
    copy[100] = ',';
    EXPECT_EQ(firstTokenLength(), 100u);
}

TEST_F(LookaheadTest, RunTimeTokensAddedDuringALookaheadVanishWithIt) {
    m_Grammar.TestIsComment(m_State, [&](State& xLookahead) {
        // A token added in a look-ahead is seen by sub-parses of it; FirstTokenOf gives 0 where no
        // token matches.
        EXPECT_TRUE(xLookahead.AddToken("@@", "REPL"));
        EXPECT_EQ(FirstTokenOf(xLookahead, "@@"), grammar::kRepl);
        {
            loom::CLW_LAParseState inner(xLookahead);
            inner.AddToken("%%", "REPL");
            EXPECT_EQ(FirstTokenOf(inner, "%%"), grammar::kRepl);
        }
        EXPECT_EQ(FirstTokenOf(xLookahead, "%%"), 0) << "gone with the inner look-ahead";
        EXPECT_EQ(FirstTokenOf(xLookahead, "@@"), grammar::kRepl);
    });
    EXPECT_EQ(FirstTokenOf(m_State, "@@"), 0);
    m_State.AddToken("@@", "REPL");
    EXPECT_EQ(FirstTokenOf(m_State, "@@"), grammar::kRepl);
}

TEST_F(LookaheadTest, ErrorsInsideAreListedAndTheExceptionFlagComesBack) {
    m_Grammar.TestIsComment(m_State, [&](State& xLookahead) {
        const int status = xLookahead.GetStatus();
        // Inside the look-ahead the error is only listed: the status is untouched, the call
        // returns rather than throwing, and the grammar's error hook does not run.
        m_Grammar.ErrorUnexpected(xLookahead, "isComment", "");
        EXPECT_EQ(xLookahead.GetStatus(), status);
    });
    ASSERT_TRUE(m_Plugin.HasMessages());
    EXPECT_STREQ(m_Plugin.MessagesBegin()->GetText(), "HASH found; unexpected token");
    EXPECT_EQ(m_Grammar.m_Errors, 0) << "no hook runs in a nested state";
    EXPECT_TRUE(m_Plugin.UseExcept());
    EXPECT_THROW(m_Grammar.ErrorUnexpected(m_State, "Doc", ""), loom::CLW_ErrorUnexpected);
}

TEST_F(LookaheadTest, TheExceptionFlagIsRestoredWhenAnErrorPassesThrough) {
    for (bool useExcept : {true, false}) {
        m_Plugin.UseExcept(useExcept);
        EXPECT_THROW(m_Grammar.TestIsComment(m_State,
                                             [&](State& xLookahead) {
                                                 // An open sub-parse and an added token are both
                                                 // abandoned by the throw. For either flag value,
                                                 // neither the flag change nor the token may outlive
                                                 // the look-ahead.
                                                 loom::CLW_SubParseState sub(xLookahead, m_Text.data(),
                                                                             m_Text.data());
                                                 xLookahead.AddToken("&&", "REPL");
                                                 throw loom::CLW_Message("thrown through", 0);
                                             }),
                     loom::CLW_Message);
        EXPECT_EQ(m_Plugin.UseExcept(), useExcept);
        EXPECT_EQ(FirstTokenOf(m_State, "&&"), 0);
    }
}

// ClearScopes in the look-ahead removes the scopes at level zero, here the parent's "P", but keeps
// those pushed at the look-ahead's own level.
TEST_F(LookaheadTest, ClearScopesInALookaheadClearsFromLevelZero) {
    m_State.PushScope("P");
    m_Grammar.TestIsComment(m_State, [](State& xLookahead) {
        xLookahead.PushScope("L");
        xLookahead.ClearScopes();
        EXPECT_EQ(xLookahead.ScopeStr(), "L") << "the look-ahead's own level keeps its scopes";
    });
    EXPECT_EQ(m_State.ScopeStr(), "");
}

TEST(LookaheadAllTokens, TokensReadAheadAreReplayedToTheParent) {
    std::ostringstream out;
    Plugin plugin(&out);
    Grammar parser;
    const std::string text = "# x\nb\n";
    State state(text.data());
    parser.Prepare(state, text, &plugin);
    state.InitBuffer(1, text.data(), text.data(), text.data() + text.size(), 0, 0);
    parser.ScanFirst(state, grammar::kItemStart, -1, 0, "Doc", "");
    EXPECT_TRUE(parser.TestIsComment(state, [](State&) {}));
    EXPECT_EQ(state.GetMarkedText(), "# x\n");
    EXPECT_EQ(state.GetLine(), 1);
    parser.Doc(state);
    EXPECT_TRUE(parser.AtEnd(state, -1));
    EXPECT_EQ(out.str(), "b ");
    EXPECT_EQ(state.GetLine(), 3);
}

} // namespace
