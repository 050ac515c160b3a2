/*
 * Tests the token record and the match record built on it. CLW_Token holds where a scan started
 * (set by Reset) and the token's begin and end. It serves part -1 as the skipped text, part 0 as
 * the token and part -2 as the rest up to a given end, and it throws for any other part. CLW_Match
 * adds boost search results guarded by the match kind, Swap and TakeFrom to move results between
 * records, and a whole range that falls back to m_Length when there are no results.
 */
#include "runtime/CLW_Token.h"

#include <gtest/gtest.h>

#include <string>

namespace loom {
namespace {

const symbol<char> kWord{20, false, "WORD", "[a-z]+", 1};

// "  abc def": skipped "  ", token "abc", rest " def".
struct TokenFixture : ::testing::Test {
    const std::string text = "  abc def";
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    CLW_Token<char> token;

    void SetUp() override {
        token.Reset(begin);
        // Reset fixes the scan start at offset 0, so offsets 2 to 5 make the skipped text "  " and
        // the token "abc".
        token.m_Begin = begin + 2;
        token.m_End = begin + 5;
    }
};

TEST_F(TokenFixture, PartsAreSkippedTextTokenAndRest) {
    struct Case {
        int part;
        std::string text;
    };
    for (const Case& c : {Case{-2, " def"}, Case{-1, "  "}, Case{0, "abc"}}) {
        EXPECT_EQ(token.SubStr(c.part, end), c.text) << c.part;
        EXPECT_EQ(token.SubLength(c.part, end), static_cast<int>(c.text.size())) << c.part;
        EXPECT_TRUE(token.SubMatched(c.part, end)) << c.part;
    }
    EXPECT_EQ(token.Str(), "abc");
    EXPECT_EQ(token.FullStr(), "  abc");
}

TEST_F(TokenFixture, EmptyPartsAreNotMatched) {
    // Moving the scan start onto the token empties the skipped part, and moving the end to the
    // input's end empties the rest. Both parts then report as unmatched with length 0.
    token.m_ScanStart = token.m_Begin;
    token.m_End = end;
    EXPECT_FALSE(token.SubMatched(-1, end));
    EXPECT_FALSE(token.SubMatched(-2, end));
    EXPECT_EQ(token.SubLength(-2, end), 0);
}

TEST_F(TokenFixture, SubExpressionsOfBareTokenThrow) {
    for (int part : {1, 2, -3}) {
        try {
            token.SubStr(part, end);
            FAIL() << part;
        } catch (const CLW_Message& m) {
            EXPECT_STREQ(m.GetText(), "sub-expressions aren't accessible in LA buffer");
            EXPECT_EQ(m.GetKind(), 0);
        }
    }
}

TEST_F(TokenFixture, ReversedRangeGivesEmptyText) {
    // An end before the begin reads as empty text and length 0, not as a negative length.
    token.m_End = begin;
    EXPECT_EQ(token.Str(), "");
    EXPECT_EQ(token.SubLength(0, end), 0);
}

TEST_F(TokenFixture, ResetEmptiesRecord) {
    token.m_Matched = true;
    token.m_Kind = tkLiteral;
    token.m_Symbol = &kWord;
    token.m_SkipId = 14;
    // Reset clears the kind, the matched flag, the symbol (id -1) and the skip id. A scan start at
    // offset 3 with nothing matched gives empty texts.
    token.Reset(begin + 3);
    EXPECT_EQ(token.Str(), "");
    EXPECT_EQ(token.FullStr(), "");
    EXPECT_EQ(token.m_Kind, tkNone);
    EXPECT_FALSE(token.m_Matched);
    EXPECT_EQ(token.SymbolId(), -1);
    EXPECT_EQ(token.m_SkipId, -1);
}

CLW_Match<char> SearchedMatch(const std::string& xText, const char* xPattern) {
    CLW_Match<char> m;
    m.Reset(xText.data());
    // The search results are stored directly in the record, which is then marked as a regex match
    // of WORD.
    boost::regex_search(xText.data(), xText.data() + xText.size(), m.m_Results, boost::regex(xPattern));
    m.m_Matched = true;
    m.m_Kind = tkRegex;
    m.m_Symbol = &kWord;
    return m;
}

TEST(CLW_Match, SwapTwiceRestoresBoth) {
    const std::string a = "xx12", b = "abc";
    CLW_Match<char> first = SearchedMatch(a, "(\\d)(\\d)");
    CLW_Match<char> second = SearchedMatch(b, "b");
    second.m_GroupOffset = 4;
    first.Swap(second);
    EXPECT_EQ(first.Result(0).str(), "b");
    EXPECT_EQ(first.m_GroupOffset, 4);
    EXPECT_EQ(second.Result(2).str(), "2");
    // The second swap restores both records. Result(-1) is the text before the match, "xx" in
    // "xx12".
    first.Swap(second);
    EXPECT_EQ(first.Result(1).str(), "1");
    EXPECT_EQ(first.Result(-1).str(), "xx");
    EXPECT_EQ(second.Result(0).str(), "b");
    EXPECT_EQ(second.m_GroupOffset, 4);
}

TEST(CLW_Match, TakeFromCopiesFieldsAndTakesResults) {
    const std::string text = "abc";
    CLW_Match<char> found = SearchedMatch(text, "b");
    found.m_GroupOffset = 4;
    CLW_Match<char> record;
    record.TakeFrom(found);
    EXPECT_EQ(record.m_Begin, text.data());
    EXPECT_EQ(record.m_Kind, tkRegex);
    EXPECT_EQ(record.m_GroupOffset, 4);
    EXPECT_EQ(record.Result(0).str(), "b");
    // TakeFrom exchanges results, so the source is left with the taker's previous, unmatched
    // results.
    EXPECT_FALSE(found.Result(0).matched); // it holds the taker's empty results now
}

TEST(CLW_Match, ResultGuardAnswersUnmatchedOutsideOwnResults) {
    const std::string text = "xx12";
    CLW_Match<char> m = SearchedMatch(text, "(\\d)(\\d)");
    EXPECT_TRUE(m.Result(2).matched);
    // With two groups, index 3 is past the results and index -3 is below the prefix, so both read
    // as unmatched.
    EXPECT_FALSE(m.Result(3).matched);
    EXPECT_FALSE(m.Result(-3).matched);
    // A kind other than regex hides the stored results, and a fresh record marked as regex has no
    // results to show.
    m.m_Kind = tkLiteral; // a reused record: the search belonged to an earlier token
    EXPECT_FALSE(m.Result(0).matched);
    EXPECT_EQ(m.Result(0).length(), 0);
    CLW_Match<char> fresh;
    fresh.m_Kind = tkRegex;
    EXPECT_FALSE(fresh.Result(0).matched);
}

TEST(CLW_Match, WholeRangeFallsBackToLengthWithoutResults) {
    const std::string text = "xx12";
    CLW_Match<char> m = SearchedMatch(text, "\\d+");
    // For a regex match the range comes from the results: "12" at offsets 2 to 4. Otherwise it
    // runs from m_Begin for m_Length bytes, here 0 to 1.
    EXPECT_EQ(m.WholeBegin(), text.data() + 2);
    EXPECT_EQ(m.WholeEnd(), text.data() + 4);
    m.m_Kind = tkLiteral;
    m.m_Length = 1;
    EXPECT_EQ(m.WholeBegin(), text.data());
    EXPECT_EQ(m.WholeEnd(), text.data() + 1);
}

} // namespace
} // namespace loom
