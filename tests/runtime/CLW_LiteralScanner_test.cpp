/*
 * Checks a literal scanner built from symbol rows. The longest literal wins at the scan start, and
 * rows without a name are not added. Case folding is fixed when the first text goes in. A match
 * already held is replaced only as the last test lays out.
 */
#include "runtime/CLW_LiteralScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

const symbol<char> kIf{10, true, "IF", "if", 1};
const symbol<char> kIfdef{11, true, "IFDEF", "ifdef", 1};
const symbol<char> kNameless{12, true, nullptr, "else", 1};
const symbol<char> kWord{20, false, "WORD", "[a-z]+", 2};

struct LiteralFixture : ::testing::Test {
    std::string input;
    CLW_LiteralScanner<char> scanner;
    CLW_Match<char> match;

    // Keeps the text in the fixture so the pointers in match stay valid after the call.
    bool ScanText(const std::string& xInput, bool xWord = false) {
        input = xInput;
        match.Reset(input.data());
        return scanner.Scan(match, input.data() + input.size(), xWord);
    }
};

// With "if" and "ifdef" both present, "ifdef x" yields length 5, while "x if" fails because a
// literal must begin where the scan begins.
TEST_F(LiteralFixture, WritesLongestLiteral) {
    scanner.AddSymbol(&kIf);
    scanner.AddSymbol(&kIfdef);
    ASSERT_TRUE(ScanText("ifdef x"));
    EXPECT_TRUE(match.m_Matched);
    EXPECT_EQ(match.m_Length, 5);
    EXPECT_EQ(match.m_Kind, tkLiteral);
    EXPECT_EQ(match.m_Symbol, &kIfdef);
    EXPECT_EQ(match.m_SkipId, -1);
    EXPECT_EQ(match.m_Begin, input.data());
    EXPECT_FALSE(ScanText("x if"));
    EXPECT_FALSE(match.m_Matched);
}

TEST_F(LiteralFixture, WithoutTextsFindsNothing) {
    EXPECT_FALSE(ScanText("if"));
    EXPECT_FALSE(scanner.Contains("if"));
    EXPECT_EQ(scanner.GetTree(), nullptr);
}

TEST_F(LiteralFixture, RowWithoutNameIsSkipped) {
    scanner.AddSymbol(&kNameless);
    EXPECT_FALSE(scanner.Contains("else"));
    EXPECT_FALSE(ScanText("else"));
}

TEST_F(LiteralFixture, ContainsPrefixButContainsTextOnlyWhole) {
    scanner.AddSymbol(&kIfdef);
    EXPECT_TRUE(scanner.Contains("ifd"));
    EXPECT_FALSE(scanner.ContainsText("ifd"));
    EXPECT_TRUE(scanner.ContainsText("ifdef"));
}

// Options set after the first literal do not undo ignore-case, so "IF" still matches "if".
TEST_F(LiteralFixture, IgnoreCaseIsTakenFromOptionsAtFirstText) {
    scanner.SetOptions(WithIgnoreCase(SCANNER_OPTIONS, true));
    scanner.AddLiteral("if", &kIf);
    scanner.SetOptions(SCANNER_OPTIONS);
    EXPECT_TRUE(ScanText("IF"));
}

TEST_F(LiteralFixture, HeldMatchRules) {
    scanner.AddSymbol(&kIf);
    struct Case {
        eTokenKind heldKind;
        int heldLength;
        bool replaced;
    };
    // A held literal is replaced only by a longer one: lengths 2 and 3 stay, while 1 gives way to
    // "if" of length 2. Held regex, skip and end-of-file matches give way whatever their length,
    // for example a regex of 5.
    for (const Case& c : std::vector<Case>{{tkLiteral, 2, false},
                                           {tkLiteral, 1, true},
                                           {tkLiteral, 3, false},
                                           {tkRegex, 2, true},
                                           {tkRegex, 5, true},
                                           {tkSkipFound, 9, true},
                                           {tkEof, 0, true}}) {
        input = "if";
        match.Reset(input.data());
        match.m_Matched = true;
        match.m_Kind = c.heldKind;
        match.m_Length = c.heldLength;
        match.m_Symbol = &kWord;
        EXPECT_EQ(scanner.Scan(match, input.data() + 2, false), c.replaced)
            << c.heldKind << "/" << c.heldLength;
        EXPECT_EQ(match.m_Symbol, c.replaced ? &kIf : &kWord);
        EXPECT_EQ(match.m_Length, c.replaced ? 2 : c.heldLength);
    }
}

} // namespace
} // namespace loom
