/*
 * Tests the guards a grammar opens on a parse state: each kind enters a production, runs its own
 * enter and exit hooks or none, and leaves the rule when it goes out of scope. CountingGrammar
 * counts every hook call, and the fixture prepares a state over "a\n" with a plugin writing
 * messages to a string stream, then scans the first token of Doc before each test. A further test
 * checks that match hooks are not called on a CLW_SubParseState nested in the outer state.
 */
#include "runtime/CLW_Guard.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TestGrammar.h"

namespace {

using Plugin = loom::CLW_ParseStatePlugin<char>;

/// The test grammar with every production and match hook counted.
class CountingGrammar : public grammar::TestGrammar<Plugin> {
public:
    void OnEnterProduction(State&) override { ++m_Enter; }
    void OnEnterProduction2(State&) override { ++m_Enter2; }
    void OnExitProduction(State&) override { ++m_Exit; }
    void OnExitProduction2(State&) override { ++m_Exit2; }
    void OnMatch(State&) override { ++m_Match; }
    void OnMatch2(State&) override { ++m_Match2; }

    int m_Enter = 0, m_Enter2 = 0, m_Exit = 0, m_Exit2 = 0, m_Match = 0, m_Match2 = 0;
};

class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Grammar.Prepare(m_State, m_Text, &m_Plugin);
        // Each test starts from the first token of Doc already scanned.
        m_Grammar.ScanFirst(m_State, grammar::kItemStart, -1, 0, "Doc", "");
    }

    const std::string m_Text = "a\n";
    std::ostringstream m_Out;
    Plugin m_Plugin{&m_Out};
    CountingGrammar m_Grammar;
    // The state points into m_Text, which is declared earlier and so is built first.
    CountingGrammar::State m_State{m_Text.data()};
};

TEST_F(GuardTest, EachKindOfGuardCallsItsOwnHooks) {
    {
        // OpenGuard calls OnEnterProduction and sets the production index; OpenGuard2 calls the
        // second pair of hooks and OpenGuardSilent neither. Each exit hook runs when its guard's
        // block closes.
        auto guard = m_Grammar.OpenGuard(m_State, -1, -1, 0, 2, "Line");
        EXPECT_EQ(m_Grammar.m_Enter, 1);
        EXPECT_EQ(m_State.GetProductionIndex(), 2);
    }
    {
        auto guard = m_Grammar.OpenGuard2(m_State, -1, -1, 0, 3, "Comment");
        EXPECT_EQ(m_Grammar.m_Enter2, 1);
    }
    { auto guard = m_Grammar.OpenGuardSilent(m_State, -1, -1, 0, 1, "Item"); }
    EXPECT_EQ(m_Grammar.m_Enter, 1);
    EXPECT_EQ(m_Grammar.m_Enter2, 1);
    EXPECT_EQ(m_Grammar.m_Exit, 1);
    EXPECT_EQ(m_Grammar.m_Exit2, 1);
    // With all three guards closed no rule is left, so leaving one more throws.
    EXPECT_THROW(m_State.LeaveRule(), loom::CLW_Message) << "every guard left its rule";
}

TEST_F(GuardTest, ModeTwoEntersTheRuleWithoutScannersWhateverTheIndexes) {
    {
        // In mode 2 the indexes 99 are not used, yet the production index is still set.
        auto guard = m_Grammar.OpenGuard(m_State, 99, 99, 2, 1, "Item");
        EXPECT_EQ(m_State.GetProductionIndex(), 1);
    }
    EXPECT_EQ(m_Grammar.m_Exit, 1) << "the exit hook runs although leaving the rule failed";
}

TEST_F(GuardTest, MatchHooksRunOnlyOutsideNestedStates) {
    {
        // A nested state over the whole text: a matched word and a mismatched skip on it call no
        // hooks and write no message.
        loom::CLW_SubParseState sub(m_State, m_Text.data(), m_Text.data() + m_Text.size());
        m_Grammar.ScanFirst(sub, grammar::kItemStart, -1, 0, "Doc", "");
        EXPECT_TRUE(m_Grammar.MatchToken(sub, grammar::kWord, "Line", "WORD"));
        m_Grammar.MatchSkip(sub, grammar::kSkip25, "Comment", "SKIP25");
    }
    EXPECT_EQ(m_Grammar.m_Match, 0);
    EXPECT_FALSE(m_Plugin.HasMessages()) << "a nested skip mismatch reports nothing";
    // On the outer state Match consumes WORD and answers the next token's id; together with
    // TestToken it raises each match hook once.
    EXPECT_EQ(m_Grammar.Match(m_State, grammar::kWord, grammar::kAfterWord, -1, 0, "Line", "WORD"),
              grammar::kEol);
    EXPECT_TRUE(m_Grammar.TestToken(m_State, grammar::kAny, "Line", "ANY"));
    EXPECT_EQ(m_Grammar.m_Match, 1);
    EXPECT_EQ(m_Grammar.m_Match2, 1);
}

} // namespace
