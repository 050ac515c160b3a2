/*
 * Exercises CLW_Scanner, the composite scanner for one state, and how its Scan picks among its
 * candidates. The candidates come from the ignore, literal and regex scanners, plus an optional
 * run-time scanner for placeholder tokens. The fixture sets up blanks as ignorable, literals ab
 * and cd, and WORD as an expression, with ab and WORD expected. Start begins a fresh series. Scan
 * passes along the RSeries, which carries state shared between scans of one series: the run-time
 * scanner, the set of placeholders already tried, and the inclusion value. The tests cover
 * tie-breaking by kind and length, the expected set, word-boundary tests, run-time tokens and
 * included scanners.
 */
#include "runtime/CLW_Scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

const symbol<char> kAbLit{10, true, "AB", "ab", 1};
const symbol<char> kCdLit{11, true, "CD", "cd", 1};
const symbol<char> kWord{20, false, "WORD", "[a-z]+", 2};
const symbol<char> kReplacement{42, true, "REPLACEMENT", "{DYNAMIC}", 1};
const symbol<char> kConstant{43, true, "CONSTANT", "{DYNAMIC}", 1};

/// One state's scanners: blanks ignored, literals ab and cd (ab expected), WORD by expression.
struct CompositeFixture : ::testing::Test {
    CLW_IgnoreScanner<char> blanks;
    CLW_LiteralScanner<char> literals;
    CLW_RegexScanner<char> words;
    CLW_DynamicScanner<char> dynamic;
    CLW_Scanner<char> state{&blanks, &literals, &words, -1, false, true, SCANNER_OPTIONS};

    std::string input;
    CLW_Match<char> match;
    CLW_Scanner<char>::RSeries series;

    void SetUp() override {
        blanks.SetChars(" ");
        literals.AddSymbol(&kAbLit);
        literals.AddSymbol(&kCdLit);
        words.SetRegex("\\A(([a-z]+))");
        words.AddGroupToken(2, &kWord);
        state.AddExpected(kAbLit.id);
        state.AddExpected(kWord.id);
        dynamic.DeclareToken(&kReplacement);
        dynamic.DeclareToken(&kConstant);
    }

    /// Starts a new series of scans at the beginning of xInput.
    void Start(const std::string& xInput) {
        input = xInput;
        // Clearing the series forgets which placeholders were tried and any inclusion from an
        // earlier scan.
        series = {};
        match.Reset(input.data());
    }
    bool Scan(CLW_Scanner<char>& xState, eTokenKind xBest = tkNone, bool xWithDynamic = true) {
        // The driver hands over the run-time scanner only while it may hold texts.
        series.dynamic = xWithDynamic && dynamic.MayHoldTexts() ? &dynamic : nullptr;
        return xState.Scan(match, input.data() + input.size(), xBest, series);
    }
    std::string Text() const { return std::string(match.m_Begin, match.m_Length); }
};

TEST_F(CompositeFixture, EndOfInputOnlyWithoutCandidate) {
    Start("   ");
    // The three blanks are skipped, so the end of input is reported at offset 3 with length 0.
    ASSERT_TRUE(Scan(state));
    EXPECT_EQ(match.m_Kind, tkEof);
    EXPECT_EQ(match.m_Length, 0);
    EXPECT_EQ(match.SymbolId(), ID_EOF);
    EXPECT_EQ(match.m_Begin, input.data() + 3);
    Start("");
    // When tkRegex is passed as the best kind already held, empty input reports nothing.
    EXPECT_FALSE(Scan(state, tkRegex));
}

TEST_F(CompositeFixture, LiteralBeatsRegexOfEqualLengthLosesToLonger) {
    struct Case {
        std::string input;
        const symbol<char>* token;
        std::string text;
        eTokenKind kind;
    };
    // " ab" gives the literal after the blank is skipped. "abc" gives WORD, because it is 3 long
    // against the literal's 2. "ab cd" gives the literal, because WORD also finds only "ab" and a
    // literal wins a tie of equal length.
    for (const Case& c : std::vector<Case>{{" ab", &kAbLit, "ab", tkLiteral},
                                           {"abc", &kWord, "abc", tkRegex},
                                           {"ab cd", &kAbLit, "ab", tkLiteral}}) {
        Start(c.input);
        ASSERT_TRUE(Scan(state)) << c.input;
        EXPECT_EQ(match.m_Symbol, c.token) << c.input;
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(match.m_Kind, c.kind);
        // m_ScanStart stays at the start of the input even when blanks were skipped before the
        // token.
        EXPECT_EQ(match.m_ScanStart, input.data());
    }
}

TEST_F(CompositeFixture, UnexpectedLiteralIsNotMatchedUnlessAllLiteralsRun) {
    CLW_Scanner<char> onlyLiterals(nullptr, &literals, nullptr, -1, false, true, SCANNER_OPTIONS);
    onlyLiterals.AddExpected(kAbLit.id);
    Start("cd");
    // "cd" is a known literal but is not in the expected set, so the scan finds nothing until
    // m_RunLiteralScan makes every literal eligible.
    EXPECT_FALSE(Scan(onlyLiterals));
    onlyLiterals.m_RunLiteralScan = true;
    Start("cd");
    ASSERT_TRUE(Scan(onlyLiterals));
    EXPECT_EQ(match.m_Symbol, &kCdLit);
}

TEST_F(CompositeFixture, LiteralWordTestLetsRegexTakeLongerWord) {
    Start("abs");
    // The literal "ab" is refused because a letter follows it, so WORD takes all of "abs".
    ASSERT_TRUE(Scan(state));
    EXPECT_EQ(match.m_Symbol, &kWord);
    EXPECT_EQ(Text(), "abs");
}

TEST_F(CompositeFixture, RunTimeTokenWinsOverLongerToken) {
    state.AddDynamicToken(kReplacement.id);
    dynamic.AddToken("ab", "REPLACEMENT", 0);
    Start("abc");
    // With the word test on, the run-time "ab" inside "abc" is refused as well, and WORD wins.
    ASSERT_TRUE(Scan(state));
    EXPECT_EQ(match.m_Symbol, &kWord); // the word test refuses "ab" inside a word
    state.m_WordBoundary = false;
    Start("abc");
    ASSERT_TRUE(Scan(state));
    // Once the word test is off, the 2-long run-time token beats the 3-long WORD.
    EXPECT_EQ(match.m_Symbol, &kReplacement);
    EXPECT_EQ(Text(), "ab");
    Start("abc");
    EXPECT_TRUE(Scan(state, tkNone, false)); // without the plug-in's scanner
    EXPECT_EQ(match.m_Symbol, &kWord);
}

TEST_F(CompositeFixture, RunTimeTokenOfOtherPlaceholderIsDropped) {
    state.AddDynamicToken(kReplacement.id);
    dynamic.AddToken("ab", "CONSTANT", 0);
    Start("ab");
    // The run-time text belongs to CONSTANT, but the state only accepts REPLACEMENT, so it is
    // ignored and the literal wins.
    ASSERT_TRUE(Scan(state));
    EXPECT_EQ(match.m_Symbol, &kAbLit);
    CLW_Scanner<char> onlyDynamic(nullptr, nullptr, nullptr, -1, false, true, SCANNER_OPTIONS);
    onlyDynamic.AddDynamicToken(kReplacement.id);
    Start("ab");
    // A failed scan leaves the match empty: no kind, no symbol and length 0.
    EXPECT_FALSE(Scan(onlyDynamic));
    EXPECT_EQ(match.m_Kind, tkNone);
    EXPECT_EQ(match.m_Symbol, nullptr);
    EXPECT_EQ(match.m_Length, 0);
}

TEST_F(CompositeFixture, SeriesSharesIgnoreAndTriedPlaceholders) {
    CLW_IgnoreScanner<char> dashes;
    dashes.SetChars(" -");
    CLW_Scanner<char> same(&blanks, nullptr, nullptr, -1, false, true, SCANNER_OPTIONS);
    CLW_Scanner<char> other(&dashes, nullptr, nullptr, -1, false, true, SCANNER_OPTIONS);
    for (CLW_Scanner<char>* s : {&state, &same, &other})
        s->AddDynamicToken(kReplacement.id);
    dynamic.AddToken("x", "REPLACEMENT", 0);

    Start(" -x");
    // After the blank is skipped, "-x" matches nothing, and REPLACEMENT is recorded as tried in
    // the series.
    EXPECT_FALSE(Scan(state)); // skips the blank, tries REPLACEMENT at "-x"
    EXPECT_EQ(match.m_Begin, input.data() + 1);
    EXPECT_EQ(series.triedDynamic, CLW_IdSet{kReplacement.id});
    match.Reset(input.data());
    // The match is reset but placed at offset 1, so the next scans continue where the first one
    // stopped, within the same series.
    match.m_Begin = input.data() + 1;
    EXPECT_FALSE(Scan(same)); // same ignore scanner: no second skip, no retry
    EXPECT_EQ(match.m_Begin, input.data() + 1);
    // The dash-skipping scanner advances to "x" at offset 2, where REPLACEMENT is tried again and
    // matches.
    ASSERT_TRUE(Scan(other)); // another ignore scanner moves on and tries again
    EXPECT_EQ(match.m_Begin, input.data() + 2);
    EXPECT_EQ(match.m_Symbol, &kReplacement);
}

TEST_F(CompositeFixture, IncludedScannerReportsInclusionValue) {
    CLW_Scanner<char> inner(nullptr, &literals, nullptr, -1, false, true, SCANNER_OPTIONS);
    inner.AddExpected(kCdLit.id);
    CLW_Scanner<char> outer(&blanks, nullptr, nullptr, 7, false, true, SCANNER_OPTIONS);
    // The outer scanner has only blanks of its own and delegates token scanning to inner. The
    // inclusion value 7 is what marks a token found by inner.
    outer.m_Included = &inner;
    Start(" cd");
    ASSERT_TRUE(Scan(outer));
    EXPECT_EQ(series.inclusion, 7);
    EXPECT_EQ(match.m_Symbol, &kCdLit);
    Start(" ");
    // Only blanks remain, so the end of input comes from outer itself and the inclusion is reset
    // to -1.
    ASSERT_TRUE(Scan(outer)); // the end of input is the outer scanner's own
    EXPECT_EQ(series.inclusion, -1);
    EXPECT_EQ(match.m_Kind, tkEof);
}

TEST_F(CompositeFixture, EmptyScannerRecognizesOnlyEndOfInput) {
    CLW_Scanner<char> empty(nullptr, nullptr, nullptr, -1, false, true, SCANNER_OPTIONS);
    Start("ab");
    EXPECT_FALSE(Scan(empty));
    Start("");
    EXPECT_TRUE(Scan(empty));
}

} // namespace
} // namespace loom
