/*
 * Tests CLW_SkipScanner, which searches ahead with an expression for a token and treats the text
 * before it as skipped. The fixture's scanner has skip id 14 and binds group 1 to EOL. The tests
 * cover where a found token is recorded, when a scan gives nothing, how a match already held is
 * kept or replaced, the error for a group without a token, and the scanner's own token ids.
 */
#include "runtime/CLW_SkipScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

const symbol<char> kEol{11, false, "EOL", "\\r?\\n", 2};
const symbol<char> kOther{12, true, "X", "x", 1};

struct SkipFixture : ::testing::Test {
    std::string input;
    CLW_Match<char> match;
    CLW_SkipScanner<char> scanner{14};

    void SetUp() override {
        scanner.SetRegex("(\\r?\\n)");
        scanner.AddGroupToken(1, &kEol);
    }
    void Reset(const std::string& xInput) {
        input = xInput;
        match.Reset(input.data());
    }
    bool Scan() { return scanner.Scan(match, input.data() + input.size(), false); }
};

TEST_F(SkipFixture, FindsTokenBehindSkippedText) {
    Reset("ab\ncd");
    ASSERT_TRUE(Scan());
    EXPECT_EQ(match.m_Kind, tkSkipFound);
    // The recorded length is only the token's: for "ab\ncd" the newline at offset 2 is 1 long.
    // m_Begin stays at the start, and the found token is reached through WholeBegin.
    EXPECT_EQ(match.m_Length, 1);
    EXPECT_EQ(match.m_SkipId, 14);
    EXPECT_EQ(match.m_Symbol, &kEol);
    EXPECT_EQ(match.m_Begin, input.data());
    EXPECT_EQ(match.WholeBegin(), input.data() + 2);
}

TEST_F(SkipFixture, NothingToSkipOrNothingFound) {
    // The cases are a newline at the very start (nothing to skip), no newline at all, and empty
    // input.
    for (const std::string text : {"\ncd", "abcd", ""}) {
        Reset(text);
        EXPECT_FALSE(Scan()) << text;
        EXPECT_FALSE(match.m_Matched);
    }
}

TEST_F(SkipFixture, HeldMatchRules) {
    struct Case {
        eTokenKind heldKind;
        int heldLength;
        bool answer;
        bool replaced;
    };
    // A held literal or regex match is kept and the answer is false. A held end of input, a held
    // empty skip-found match or a held 5-long skipped text is replaced by the 2-long "\r\n". A
    // held skip-found match of length 2 ties it and stays.
    const std::vector<Case> cases = {
        {tkLiteral, 0, false, false}, {tkRegex, 0, false, false},    {tkEof, 0, true, true},
        {tkSkipFound, 0, true, true}, {tkSkipFound, 2, true, false}, {tkSkipText, 5, true, true},
    };
    for (const Case& c : cases) {
        Reset("ab\r\ncd");
        match.m_Matched = true;
        match.m_Kind = c.heldKind;
        match.m_Length = c.heldLength;
        match.m_Symbol = &kOther;
        EXPECT_EQ(Scan(), c.answer) << c.heldKind << "/" << c.heldLength;
        EXPECT_EQ(match.m_Symbol, c.replaced ? &kEol : &kOther) << c.heldKind << "/" << c.heldLength;
        if (c.replaced) {
            EXPECT_EQ(match.m_Length, 2);
        }
    }
}

TEST_F(SkipFixture, UnpairedMatchThrows) {
    CLW_SkipScanner<char> unpaired(25);
    unpaired.SetRegex("(x)|(\\n)");
    unpaired.AddGroupToken(1, &kOther);
    Reset("ab\n");
    // The newline matches through group 2, which has no token bound, and the scan throws.
    EXPECT_THROW(unpaired.Scan(match, input.data() + input.size(), false), CLW_Message);
}

TEST_F(SkipFixture, OwnTokensAndRescanFlag) {
    CLW_SkipScanner<char> rescan(25, SCANNER_OPTIONS, true, true);
    EXPECT_TRUE(rescan.IsRescan());
    EXPECT_FALSE(scanner.IsRescan());
    // Token ids added with AddTokenId are kept apart from the group tokens bound with
    // AddGroupToken.
    EXPECT_FALSE(rescan.HasToken(kEol.id));
    rescan.AddTokenId(kEol.id);
    EXPECT_TRUE(rescan.HasToken(kEol.id));
}

} // namespace
} // namespace loom
