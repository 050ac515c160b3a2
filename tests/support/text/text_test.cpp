/*
 * Checks the text helpers from support/text/text.h. These are quote stripping, line-feed
 * detection, and splitting with ExtractNext, which moves a position along the text until it
 * returns false. They also cover counted replacement, CRLF-to-LF conversion, two-digit lowercase
 * hex, and ASCII-only case-insensitive comparison.
 */
#include "support/text/text.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StripQuotes, RemovesOnlyMatchingEnclosingQuotes) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c :
         {Case{"\"", "\""}, Case{"\"\"", ""}, Case{"''", ""}, Case{"\"a b\"", "a b"}, Case{"'x'", "x"},
          Case{"\"a'", "\"a'"}, Case{"", ""}, Case{"abc", "abc"}, Case{"a\"", "a\""}})
        EXPECT_EQ(StripQuotes(c.in), c.out) << c.in;
}

TEST(ContainsLineBreak, CountsLineFeedOnly) {
    EXPECT_TRUE(ContainsLineBreak("a\nb"));
    EXPECT_TRUE(ContainsLineBreak("\n"));
    EXPECT_FALSE(ContainsLineBreak("a\rb"));
    EXPECT_FALSE(ContainsLineBreak(""));
}

namespace {

struct Piece {
    // The text of one piece.
    std::string text;
    // Whether the piece ended at a delimiter rather than at the end of the text.
    bool found;
    bool operator==(const Piece&) const = default;
};

/// Every piece ExtractNext gives, calling it until it answers false (at most 100 times).
std::vector<Piece> AllPieces(const std::string& xText, const std::string& xDelimiter) {
    std::vector<Piece> pieces;
    unsigned pos = 0;
    Piece piece;
    // The cap of 100 calls stops the test even if ExtractNext never returns false.
    while (pieces.size() < 100 && ExtractNext(xText, pos, xDelimiter, piece.text, piece.found))
        pieces.push_back(piece);
    // The final false call must leave pos at NoPosition and clear both outputs.
    EXPECT_EQ(pos, NoPosition);
    EXPECT_TRUE(piece.text.empty());
    EXPECT_FALSE(piece.found);
    return pieces;
}

} // namespace

TEST(ExtractNext, CutsAtDelimiter) {
    using P = std::vector<Piece>;
    EXPECT_EQ(AllPieces("a%sb", "%s"), (P{{"a", true}, {"b", false}}));
    // A delimiter at the very end produces no empty final piece.
    EXPECT_EQ(AllPieces("a%s", "%s"), (P{{"a", true}}));
    // Two delimiters in a row give two empty pieces that both count as found.
    EXPECT_EQ(AllPieces("%s%s", "%s"), (P{{"", true}, {"", true}}));
    EXPECT_EQ(AllPieces("abc", "%s"), (P{{"abc", false}}));
    EXPECT_EQ(AllPieces("", "%s"), P{});
}

TEST(ExtractNext, EmptyDelimiterTakesTheRestOnce) {
    EXPECT_EQ(AllPieces("abc", ""), (std::vector<Piece>{{"abc", false}}));
}

TEST(ExtractNext, PositionPastEndGivesFalse) {
    unsigned pos = 7;
    std::string piece = "old";
    bool found = true;
    // pos 7 lies beyond "abc". Even so, the old piece text and the true flag must be cleared.
    EXPECT_FALSE(ExtractNext("abc", pos, "b", piece, found));
    EXPECT_EQ(pos, NoPosition);
    EXPECT_EQ(piece, "");
    EXPECT_FALSE(found);
}

TEST(Replace, Cases) {
    enum Kind { All, First, Twice };
    struct Case {
        Kind kind;
        std::string text, search, replacement, result;
        int count;
    };
    // Replacing resumes after the inserted text and never rescans it. "aaa" with "aa" gives "ba"
    // with a count of 1. Replacing "a" with "aa" doubles the text with a count of 2 instead of
    // looping. An empty search text replaces nothing and counts 0.
    const Case cases[] = {
        {All, "aaa", "aa", "b", "ba", 1},     {First, "x.x", ".", "", "xx", 1},
        {All, "aa", "a", "aa", "aaaa", 2},    {All, "abcabc", "b", "", "acac", 2},
        {First, "abab", "ab", "X", "Xab", 1}, {Twice, "aaaa", "a", "b", "bbaa", 2},
        {All, "", "a", "b", "", 0},           {All, "abc", "x", "y", "abc", 0},
        {All, "abc", "", "y", "abc", 0},      {First, "abc", "", "y", "abc", 0},
        {All, "abc", "abc", "", "", 1},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        int count = c.kind == All     ? ReplaceAll(text, c.search, c.replacement)
                    : c.kind == First ? ReplaceFirst(text, c.search, c.replacement)
                                      : ReplaceNTimes(text, c.search, c.replacement, 2);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.search;
        EXPECT_EQ(count, c.count) << c.text << " / " << c.search;
    }
}

TEST(ReplaceNTimes, NonPositiveCountChangesNothing) {
    for (int n : {0, -1}) {
        std::string text = "aaa";
        EXPECT_EQ(ReplaceNTimes(text, "a", "b", n), 0);
        EXPECT_EQ(text, "aaa");
    }
}

TEST(CrLfToLf, DropsOnlyCrBeforeLf) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c :
         {Case{"\r\r\n", "\r\n"}, Case{"a\r", "a\r"}, Case{"a\r\nb\r\n", "a\nb\n"}, Case{"\n\r", "\n\r"},
          Case{"", ""}, Case{"\r\n\r\n", "\n\n"}, Case{"ab\r\ncd\r\r\nef\r", "ab\ncd\r\nef\r"}})
        EXPECT_EQ(CrLfToLf(c.in), c.out);
}

TEST(Itohs, TwoLowerCaseDigits) {
    EXPECT_EQ(itohs(0), "00");
    EXPECT_EQ(itohs(1), "01");
    EXPECT_EQ(itohs(0xAB), "ab");
    EXPECT_EQ(itohs(255), "ff");
}

TEST(SameIgnoringCase, AsciiLettersOnly) {
    EXPECT_TRUE(SameIgnoringCase("TCheckBox", "tcheckbox"));
    EXPECT_TRUE(SameIgnoringCase("", ""));
    EXPECT_FALSE(SameIgnoringCase("ab", "abc"));
    // Bytes above 127 are compared as they are, and '[' and '{' differ only by 0x20 like letter
    // cases but do not match.
    EXPECT_FALSE(SameIgnoringCase("\xE4", "\xC4"));
    EXPECT_FALSE(SameIgnoringCase("[", "{"));
}
