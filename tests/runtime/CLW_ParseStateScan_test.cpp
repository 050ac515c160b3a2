/*
 * Tests how a parse state picks the next token when the current scanner competes with the scanners
 * of enclosing rules and with skip scanners. Scanners builds a fixed set of state scanners from
 * one literal scanner, four expression scanners and two skip scanners, all sharing Lookup for
 * symbol data. Each ScanCase enters its enclosing rules outermost first and sets the current
 * scanner, mode and skip. It then compares the id and text that ScanToken yields. The remaining
 * tests cover the state's status around a scan: empty input, a pending token, a stopped state and
 * accepting an empty token.
 */
#include "runtime/CLW_Parser.h"

#include <gtest/gtest.h>

namespace {

using Plugin = loom::CLW_ParseStatePlugin<char>;
using State = loom::CLW_ParseState<char, Plugin>;

// Token ids as the scanners report them; kSkip and kRescanSkip come from the two skip scanners.
enum Token {
    kAb = 30,
    kAbc = 31,
    kWord = 32,
    kAbcs = 33,
    kSemi = 34,
    kX1 = 35,
    kX2 = 36,
    kSkip = 40,
    kRescanSkip = 41
};
// Indexes of state scanners. kFirstEmpty starts ten scanners that find nothing, so kCount is 7 +
// 10 = 17.
enum Composite {
    kLitAb,
    kLitAbc,
    kRegWord,
    kRegAbcs,
    kNothing,
    kRegX1,
    kRegX2,
    kFirstEmpty,
    kCount = kFirstEmpty + 10
};

// Linear lookup over a static table; an unknown id gets row 0.
const loom::symbol<char>* Lookup(int xId) {
    static const loom::symbol<char> rows[] = {
        {0, false, "unrecognized", "", 0},   {kAb, true, "AB", "ab", 1},
        {kAbc, true, "ABC", "abc", 1},       {kWord, false, "WORD", "[a-z]+", 1},
        {kAbcs, false, "ABCS", "[a-c]+", 1}, {kSemi, false, "SEMI", ";", 1},
        {kX1, false, "X1", "(a+)(b*)", 3},   {kX2, false, "X2", "(a)([ab]*)", 3}};
    for (const auto& row : rows)
        if (row.id == xId) return &row;
    return &rows[0];
}

/// Composite scanners that each know one kind of token, and one skip scanner up to ";".
class Scanners : public loom::CLW_Parser<char, Plugin> {
public:
    Scanners() {
        // Allocates kCount slots, which the Make calls below fill by index.
        AllocateScanners(kCount);
        SetSymbolLookup(&Lookup);
        AddLiteralScanner(false, 0);
        // Literal scanner 0 recognizes the tokens 30 to 31, ab and abc.
        AddLiteralTokens(0, "30-31");
        // Expression scanners get indexes 0 to 3 in the order added, which the Make calls refer
        // to.
        AddRegex("\\A(([a-z]+))", "2, 32");
        AddRegex("\\A(([a-c]+))", "2, 33");
        AddRegex("\\A(((a+)(b*)))", "2, 35");
        AddRegex("\\A(((a)([ab]*)))", "2, 36");
        // Both skip scanners stop at ; and report it as kSemi; only the last flag differs, and the
        // tests show scanner 1 rescanning.
        AddSkipScanner("(;)", kSkip, false, true, false);
        AddSkipGroups(0, "1, 34");
        AddSkipScanner("(;)", kRescanSkip, false, true, true);
        AddSkipGroups(1, "1, 34");
        Make(kLitAb, 0, -1, "30");
        Make(kLitAbc, 0, -1, "31");
        Make(kRegWord, -1, 0, "32");
        Make(kRegAbcs, -1, 1, "33");
        // No literal and no expression scanner, so this state scanner never finds a token.
        Make(kNothing, -1, -1, "1");
        Make(kRegX1, -1, 2, "35");
        Make(kRegX2, -1, 3, "36");
        for (int empty = kFirstEmpty; empty < kCount; ++empty)
            Make(empty, -1, -1, "1");
    }

private:
    void AddRegex(const char* xPattern, const char* xPairs) {
        AddRegexScanner(xPattern, false, true);
        // AddRegexScanner appends, so the new scanner is the last one in m_RegexScanners.
        AddRegexGroups(static_cast<int>(m_RegexScanners.size()) - 1, xPairs);
    }
    void Make(int xIndex, int xLiteral, int xRegex, const char* xExpected) {
        // -1 for xLiteral or xRegex means the state scanner has no scanner of that kind.
        MakeStateScanner(xIndex, false, false, false, -1, xLiteral, xRegex, -1);
        AddExpectedTokens(xIndex, xExpected);
    }
};

/// An enclosing rule: its end scanner, mode and skip scanner (indexes, -1 for none).
struct Rule {
    int scanner;
    unsigned char mode;
    int skip;
};

struct ScanCase {
    const char* name;
    const char* text;
    int current;
    unsigned char mode;
    int skip;
    std::vector<Rule> rules; // outermost first
    int id;
    const char* token;
};

/// Ten enclosing rules whose end scanners find nothing, the outermost of them twice, inside a
/// rule that finds words: more candidates than a walk keeps in place.
std::vector<Rule> DeepWalk() {
    // The word rule is outermost, so reaching it means passing eleven empty rules: kFirstEmpty
    // twice and the other nine once.
    std::vector<Rule> rules{{kRegWord, 1, -1}, {kFirstEmpty, 1, -1}};
    for (int empty = kFirstEmpty; empty < kCount; ++empty)
        rules.push_back({empty, 1, -1});
    return rules;
}

// Lets gtest print a case by its name.
void PrintTo(const ScanCase& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

class ScanDriverTest : public ::testing::TestWithParam<ScanCase> {
protected:
    void Start(const std::string& xText) {
        m_Text = xText;
        // m_Text is a member so the buffer pointers stay valid for the whole test.
        m_State.InitBuffer(0, m_Text.data(), m_Text.data(), m_Text.data() + m_Text.size(), 0, 0);
        m_State.SetSymbolLookup(&Lookup);
    }
    std::string m_Text;
    Scanners m_Scanners;
    State m_State{nullptr};
};

TEST_P(ScanDriverTest, FindsTheBestToken) {
    const ScanCase& c = GetParam();
    Start(c.text);
    // Rules are entered outermost first, as ScanCase::rules lists them, and the current scanner is
    // set last; index -1 stands for no scanner.
    for (const Rule& rule : c.rules)
        m_State.EnterRule(m_Scanners.StateScanner(rule.scanner), rule.mode,
                          m_Scanners.SkipScanner(rule.skip));
    m_State.SetScanner(m_Scanners.StateScanner(c.current), c.mode, m_Scanners.SkipScanner(c.skip));
    EXPECT_EQ(m_State.ScanToken(0), c.id);
    EXPECT_EQ(m_State.GetNextTokenText(), c.token);
}

// Mode 0 keeps enclosing scanners silent, while in mode 1 they compete and a mode 0 rule stops the
// outward walk. The longest token wins. Equal lengths keep the current scanner's find unless a
// literal ties with an expression. On aab both X patterns match all three characters, so X1 wins
// either way through its longer first group (aa against a). A skip acts only when nothing is
// found, and an enclosing rule's skip only in mode 1; a rescanning skip replaces the found ab with
// kRescanSkip.
INSTANTIATE_TEST_SUITE_P(
    Competition, ScanDriverTest,
    ::testing::Values(
        ScanCase{"EnclosingScannerSilentInMode0", "abc", kLitAb, 0, -1, {{kRegWord, 1, -1}}, kAb, "ab"},
        ScanCase{"LongerEnclosingTokenWins", "abc", kLitAb, 1, -1, {{kRegWord, 1, -1}}, kWord, "abc"},
        ScanCase{"EqualLengthKeepsTheEarlier", "abc", kRegWord, 1, -1, {{kRegAbcs, 1, -1}}, kWord, "abc"},
        ScanCase{
            "EqualLengthKeepsTheEarlierReversed", "abc", kRegAbcs, 1, -1, {{kRegWord, 1, -1}}, kAbcs, "abc"},
        ScanCase{
            "LiteralBeatsExpressionOfEqualLength", "abc", kRegWord, 1, -1, {{kLitAbc, 1, -1}}, kAbc, "abc"},
        ScanCase{"LongerSubExpressionDecides", "aab", kRegX2, 1, -1, {{kRegX1, 1, -1}}, kX1, "aab"},
        ScanCase{"LongerSubExpressionStays", "aab", kRegX1, 1, -1, {{kRegX2, 1, -1}}, kX1, "aab"},
        ScanCase{"RuleOfMode0EndsTheWalk",
                 "abc",
                 kLitAb,
                 1,
                 -1,
                 {{kRegWord, 1, -1}, {kNothing, 0, -1}},
                 kAb,
                 "ab"},
        ScanCase{"WalkGoesOnThroughModeOneRules",
                 "abc",
                 kLitAb,
                 1,
                 -1,
                 {{kRegWord, 1, -1}, {kNothing, 1, -1}},
                 kWord,
                 "abc"},
        ScanCase{"WalkPastManyScanners", "abc", kLitAb, 1, -1, DeepWalk(), kWord, "abc"},
        ScanCase{"NothingFound", "xyz", kLitAb, 0, -1, {}, 0, ""},
        ScanCase{"SkipFallback", "xx;", kNothing, 0, 0, {}, kSkip, "xx"},
        ScanCase{"SkipOfAnEnclosingRule", "xx;", kNothing, 1, -1, {{-1, 1, 0}}, kSkip, "xx"},
        ScanCase{"NoSkipOfAnEnclosingRuleInMode0", "xx;", kNothing, 0, -1, {{-1, 1, 0}}, 0, ""},
        ScanCase{"SkipKeepsAFoundToken", "ab;", kLitAb, 0, 0, {}, kAb, "ab"},
        ScanCase{"RescanSkipReplacesAFoundToken", "ab;", kLitAb, 0, 1, {}, kRescanSkip, "ab"},
        ScanCase{"RescanSkipOfAnEnclosingRule", "ab;", kLitAb, 1, 0, {{-1, 1, 1}}, kRescanSkip, "ab"}),
    [](const ::testing::TestParamInfo<ScanCase>& xInfo) { return xInfo.param.name; });

TEST_F(ScanDriverTest, SkipFallbackKeepsTheFoundTokenAsSpare) {
    Start("xx;");
    m_State.SetScanner(m_Scanners.StateScanner(kNothing), 0, m_Scanners.SkipScanner(0));
    // Nothing matches xx, so the skip scanner covers xx and keeps the ; it stopped at as a spare
    // token, with status 2. The spare becomes the next token once kSkip is accepted.
    EXPECT_EQ(m_State.ScanToken(0), kSkip);
    EXPECT_EQ(m_State.GetStatus(), 2);
    EXPECT_EQ(m_State.GetSpareTokenId(), kSemi);
    EXPECT_TRUE(m_State.AcceptTokenId(kSkip));
    EXPECT_EQ(m_State.GetNextTokenId(), kSemi);
    EXPECT_EQ(m_State.GetNextTokenText(), ";");
}

TEST_F(ScanDriverTest, EmptyTextGivesEofWithoutScanning) {
    Start("");
    // No scanner is set: empty input answers ID_EOF without consulting one and leaves status 4.
    EXPECT_EQ(m_State.ScanToken(0), loom::ID_EOF);
    EXPECT_EQ(m_State.GetStatus(), 4);
}

TEST_F(ScanDriverTest, PendingTokenIsAnsweredWithoutScanning) {
    Start("abc");
    m_State.SetScanner(m_Scanners.StateScanner(kLitAb), 0, nullptr);
    ASSERT_EQ(m_State.ScanToken(0), kAb);
    // A rescan with the word scanner would find abc; instead the pending ab is returned and status
    // 9 is left untouched.
    m_State.SetStatus(9);
    m_State.SetScanner(m_Scanners.StateScanner(kRegWord), 0, nullptr);
    EXPECT_EQ(m_State.ScanToken(0), kAb);
    EXPECT_EQ(m_State.GetStatus(), 9);
}

TEST_F(ScanDriverTest, StoppedStateScansOnlyAfterConfirmation) {
    Start("abc");
    m_State.SetScanner(m_Scanners.StateScanner(kLitAb), 0, nullptr);
    // In status 8 ScanToken answers 0 without scanning until ConfirmStop, after which it scans
    // normally and sets status 1.
    m_State.SetStatus(8);
    EXPECT_EQ(m_State.ScanToken(0), 0);
    EXPECT_EQ(m_State.GetStatus(), 8);
    m_State.ConfirmStop();
    EXPECT_EQ(m_State.ScanToken(0), kAb);
    EXPECT_EQ(m_State.GetStatus(), 1);
}

TEST_F(ScanDriverTest, AcceptingEpsDoesNotMoveTheInput) {
    Start("abc");
    m_State.SetScanner(m_Scanners.StateScanner(kLitAb), 0, nullptr);
    m_State.ScanToken(0);
    // Accepting as empty takes no text and leaves status 1, so the scanned ab stays pending for
    // the plain accept, which consumes it and sets status 0.
    EXPECT_TRUE(m_State.AcceptToken(true));
    EXPECT_EQ(m_State.GetTokenText(), "");
    EXPECT_EQ(m_State.GetStatus(), 1);
    EXPECT_TRUE(m_State.AcceptToken(false));
    EXPECT_EQ(m_State.GetTokenText(), "ab");
    EXPECT_EQ(m_State.GetStatus(), 0);
}

} // namespace
