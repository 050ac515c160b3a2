/*
 * Tests CLW_DynamicScanner, which finds texts added at run time as literal tokens of a declared
 * symbol. Texts sit in levels: a deeper level is tried before the ones above it and is dropped by
 * TruncateData, and a text may belong to a scope name that must be pushed on its level for it to
 * be found. The fixture declares one symbol, REPLACEMENT, and Found scans the start of a string,
 * answering the text taken or "-".
 */
#include "runtime/CLW_DynamicScanner.h"

#include <gtest/gtest.h>

#include <string>

namespace loom {
namespace {

// The one declared symbol; AddToken finds it by the name "REPLACEMENT".
const symbol<char> kReplacement{42, true, "REPLACEMENT", "{DYNAMIC}", 1};

struct DynamicFixture : ::testing::Test {
    CLW_DynamicScanner<char> scanner;
    std::string input;
    CLW_Match<char> match;

    void SetUp() override { scanner.DeclareToken(&kReplacement); }

    /// The text found at the start of xInput, or "-".
    std::string Found(const std::string& xInput) {
        input = xInput;
        match.Reset(input.data());
        // The last argument false turns the word test off; UsesWordTest shows it on.
        if (!scanner.Scan(match, input.data() + input.size(), false)) return "-";
        EXPECT_EQ(match.m_Kind, tkLiteral);
        return input.substr(0, match.m_Length);
    }
};

TEST_F(DynamicFixture, LongestTextOfLevelZero) {
    EXPECT_TRUE(scanner.AddToken("ab", "REPLACEMENT", 0));
    EXPECT_TRUE(scanner.AddToken("abc", "REPLACEMENT", 0));
    // Within one level the longest text wins, and only text at the start of the input is found.
    EXPECT_EQ(Found("abcd"), "abc");
    EXPECT_EQ(match.m_Symbol, &kReplacement);
    EXPECT_EQ(Found("xab"), "-");
}

TEST_F(DynamicFixture, RefusesUndeclaredNameAndEmptyText) {
    EXPECT_FALSE(scanner.AddToken("ab", "CONSTANT", 0));
    // Names never declared and empty texts are refused, with or without a scope.
    EXPECT_FALSE(scanner.AddToken("", "REPLACEMENT", 0));
    EXPECT_FALSE(scanner.AddToken("", "REPLACEMENT", "S", 1));
    EXPECT_EQ(Found("ab"), "-");
}

TEST_F(DynamicFixture, NothingIsFoundWithoutDeclaredNames) {
    CLW_DynamicScanner<char> empty;
    CLW_Match<char> m;
    const std::string text = "ab";
    m.Reset(text.data());
    EXPECT_FALSE(empty.Scan(m, text.data() + 2, false));
}

TEST_F(DynamicFixture, FirstDeclarationOfNameStays) {
    // A second symbol with the same name does not replace the first one found by AddToken.
    const symbol<char> sameName{99, true, "REPLACEMENT", "", 1};
    scanner.DeclareToken(&sameName);
    scanner.AddToken("x", "REPLACEMENT", 0);
    Found("x");
    EXPECT_EQ(match.m_Symbol, &kReplacement);
}

TEST_F(DynamicFixture, DeeperLevelIsTriedFirstAndDropped) {
    scanner.AddToken("ab", "REPLACEMENT", 0);
    scanner.AddToken("abc", "REPLACEMENT", 1);
    EXPECT_EQ(Found("abcd"), "abc");
    scanner.AddToken("a", "REPLACEMENT", 2);
    EXPECT_EQ(Found("abcd"), "a"); // the deepest level wins even with a shorter text
    // Truncating at 1 drops levels 1 and 2, so level 0's "ab" is found again and no deeper level
    // remains.
    scanner.TruncateData(1);
    EXPECT_EQ(Found("abcd"), "ab");
    EXPECT_EQ(scanner.FirstLevel().GetDeeper(), nullptr);
}

TEST_F(DynamicFixture, TextKnownAboveIsNotAddedDeeper) {
    scanner.AddToken("ab", "REPLACEMENT", 0);
    // A text already found on level 0 creates no level 1.
    scanner.AddToken("ab", "REPLACEMENT", 1);
    EXPECT_EQ(scanner.FirstLevel().GetDeeper(), nullptr);
}

TEST_F(DynamicFixture, PrefixOfLongerTextIsAddedDeeper) {
    scanner.AddToken("abc", "REPLACEMENT", 0);
    // "ab" needs its own level because level 0's "abc" cannot match "ab!"; truncation takes it
    // away again.
    scanner.AddToken("ab", "REPLACEMENT", 1);
    ASSERT_NE(scanner.FirstLevel().GetDeeper(), nullptr);
    EXPECT_EQ(Found("ab!"), "ab");
    scanner.TruncateData(1);
    EXPECT_EQ(Found("ab!"), "-");
}

TEST_F(DynamicFixture, ScopedTextVisibleWhileScopeIsPushed) {
    // A scoped text is found only while its scope is pushed on that level, and FoundScope names
    // the scope of the last text found.
    scanner.PushScope("S", 0);
    EXPECT_TRUE(scanner.AddToken("ab", "REPLACEMENT", "S", 0));
    EXPECT_EQ(Found("ab"), "ab");
    EXPECT_EQ(scanner.FirstLevel().FoundScope(), "S");
    scanner.PopScope(0);
    EXPECT_EQ(Found("ab"), "-");
    scanner.PushScope("S", 0);
    EXPECT_EQ(Found("ab"), "ab");
}

TEST_F(DynamicFixture, ScopeNamesPerLevel) {
    scanner.PushScope("A", 0);
    scanner.PushScope("B", 0);
    EXPECT_EQ(scanner.ScopeStr(), "B");
    scanner.PushScope("C", 1); // creates level 1 with a copy of level 0's names
    EXPECT_EQ(scanner.ScopeStr(), "C");
    // Level 1 held the copy A, B plus C; two pops leave A, while level 0 keeps its own names with
    // B, pushed last, at the front.
    scanner.PopScope(1);
    scanner.PopScope(1);
    EXPECT_EQ(scanner.ScopeStr(), "A");
    EXPECT_EQ(scanner.FirstLevel().Scopes().front(), "B");
    // Clearing the scopes of level 1 leaves level 0's two names.
    scanner.ClearScopes(1);
    EXPECT_EQ(scanner.ScopeStr(), "");
    EXPECT_EQ(scanner.FirstLevel().Scopes().size(), 2u);
}

TEST_F(DynamicFixture, ClearTokensOfLevelOrScope) {
    scanner.PushScope("S", 0);
    scanner.AddToken("ab", "REPLACEMENT", "S", 0);
    scanner.AddToken("cd", "REPLACEMENT", 0);
    // With a scope name only that scope's texts go; with "" every text of the level goes.
    scanner.ClearTokens("S", 0);
    EXPECT_EQ(Found("ab"), "-");
    EXPECT_EQ(Found("cd"), "cd");
    scanner.AddToken("ab", "REPLACEMENT", "S", 0);
    scanner.ClearTokens("", 0);
    EXPECT_EQ(Found("ab"), "-");
    EXPECT_EQ(Found("cd"), "-");
}

TEST_F(DynamicFixture, UsesWordTest) {
    scanner.AddToken("end", "REPLACEMENT", 0);
    input = "ends";
    match.Reset(input.data());
    // With the word test on, "end" is not taken because a word byte follows it in "ends"; without
    // it "end" is found.
    EXPECT_FALSE(scanner.Scan(match, input.data() + input.size(), true));
    EXPECT_TRUE(scanner.Scan(match, input.data() + input.size(), false));
}

} // namespace
} // namespace loom
