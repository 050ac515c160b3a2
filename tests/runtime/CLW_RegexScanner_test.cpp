/*
 * Exercises CLW_RegexScanner, which matches one expression anchored at the cursor. AddGroupToken
 * maps the numbered group of each alternative to a token symbol. A scan fills a CLW_Match with the
 * length, kind, group offset and symbol of the longest alternative; on equal length the earlier
 * group wins. A held literal or regex match survives unless the new match is longer, while a held
 * EOF of equal length is replaced. A match ending in an unmapped or unrecognized group raises a
 * CLW_Message, bad patterns raise boost::regex_error, and the scanner options decide which high
 * bytes are letters and whether case is ignored.
 */
#include "runtime/CLW_RegexScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

const symbol<char> kNumber{30, false, "NUMBER", "\\d+", 2};
const symbol<char> kA{31, false, "A", "a", 2};
const symbol<char> kAb{32, false, "AB", "ab", 2};
const symbol<char> kWord{33, false, "WORD", "\\w+", 2};
// A group mapped to this symbol makes a scan that ends there throw token not found.
const symbol<char> kUnrecognized{0, false, "unrecognized", "", 0};

struct RegexFixture : ::testing::Test {
    std::string input;
    CLW_Match<char> match;

    // match starts at the fresh copy, which lives as long as the fixture, so its positions stay
    // valid.
    void Reset(const std::string& xInput) {
        input = xInput;
        match.Reset(input.data());
    }
    // Scans from the start of the input to its end and answers whether a token was found, with the
    // details left in match.
    bool ScanWith(CLW_RegexScanner<char>& xScanner, const std::string& xInput) {
        Reset(xInput);
        return xScanner.Scan(match, input.data() + input.size(), false);
    }
};

TEST_F(RegexFixture, RecognizesTokenAtCursor) {
    CLW_RegexScanner<char> scanner;
    // \A anchors the match at the cursor. The outer group 1 wraps the alternatives, so the first
    // alternative is group 2, the index given to AddGroupToken and reported as m_GroupOffset.
    scanner.SetRegex("\\A((\\d+))");
    scanner.AddGroupToken(2, &kNumber);
    ASSERT_TRUE(ScanWith(scanner, "123abc"));
    EXPECT_TRUE(match.m_Matched);
    EXPECT_EQ(match.m_Length, 3);
    EXPECT_EQ(match.m_Kind, tkRegex);
    EXPECT_EQ(match.m_GroupOffset, 2);
    EXPECT_EQ(match.m_Symbol, &kNumber);
    // NUMBER has no inner groups, so the group after its own is empty.
    EXPECT_EQ(match.Result(match.m_GroupOffset + 1).str(), "");
    // A number further in is not found, because the match must start at the cursor.
    EXPECT_FALSE(ScanWith(scanner, "abc123"));
    EXPECT_FALSE(match.m_Matched);
}

TEST_F(RegexFixture, LongestAlternativeWinsEarlierOnEqualLength) {
    struct Case {
        const char* pattern;
        std::string input;
        int length;
        const symbol<char>* token;
    };
    // With a before ab, the input abc gives the longer ab, while acb allows only a. With \w+
    // first, both alternatives match ab at length 2, and the earlier group 2 wins.
    const std::vector<Case> cases = {
        {"\\A((a)|(ab))", "abc", 2, &kAb},
        {"\\A((ab)|(a))", "abc", 2, &kA}, // (ab) is group 2 here, mapped to A
        {"\\A((a)|(ab))", "acb", 1, &kA},
        {"\\A((\\w+)|(ab))", "ab c", 2, &kWord},
    };
    for (const Case& c : cases) {
        CLW_RegexScanner<char> scanner;
        scanner.SetRegex(c.pattern);
        // Group 2 maps to WORD only in the \w+ row and to A otherwise, and group 3 maps to AB in
        // every row.
        scanner.AddGroupToken(2, c.token == &kWord ? &kWord : &kA);
        scanner.AddGroupToken(3, &kAb);
        ASSERT_TRUE(ScanWith(scanner, c.input)) << c.pattern;
        EXPECT_EQ(match.m_Length, c.length) << c.pattern << " " << c.input;
        EXPECT_EQ(match.m_Symbol, c.token) << c.pattern << " " << c.input;
    }
}

TEST_F(RegexFixture, HeldLiteralOfEqualLengthStays) {
    CLW_RegexScanner<char> scanner;
    scanner.SetRegex("\\A((\\d+))");
    scanner.AddGroupToken(2, &kNumber);
    const symbol<char> literal{5, true, "LIT", "123", 1};
    struct Case {
        std::string input;
        eTokenKind heldKind;
        bool replaced;
    };
    for (const Case& c : std::vector<Case>{{"123", tkLiteral, false},
                                           {"1234", tkLiteral, true},
                                           {"12", tkLiteral, false},
                                           {"123", tkRegex, false},
                                           {"123", tkEof, true}}) {
        Reset(c.input);
        // Each row seeds match as if a literal of length 3 of the given kind were already found.
        // 1234 is longer and replaces it, and 12 is shorter and loses. An equal length keeps a
        // held literal or regex match but replaces a held EOF.
        match.m_Matched = true;
        match.m_Length = 3;
        match.m_Kind = c.heldKind;
        match.m_Symbol = &literal;
        EXPECT_TRUE(scanner.Scan(match, input.data() + input.size(), false)) << c.input;
        EXPECT_EQ(match.m_Symbol, c.replaced ? &kNumber : &literal) << c.input << c.heldKind;
        EXPECT_EQ(match.m_Kind, c.replaced ? tkRegex : c.heldKind);
        if (c.replaced) {
            EXPECT_EQ(match.m_Length, static_cast<int>(c.input.size()));
            // On replacement, the whole match result covers the new token.
            EXPECT_EQ(match.Result(0).str(), c.input);
        }
    }
}

TEST_F(RegexFixture, UnpairedOrUnrecognizedAlternativeThrows) {
    CLW_RegexScanner<char> scanner;
    scanner.SetRegex("\\A((\\d+)|([a-z]+))");
    scanner.AddGroupToken(2, &kNumber);
    scanner.AddGroupToken(3, &kUnrecognized);
    // abc ends in the group mapped to the unrecognized symbol and throws, while ? matches no
    // alternative and only answers false.
    for (const std::string input : {"abc", "?"}) {
        try {
            const bool found = ScanWith(scanner, input);
            EXPECT_EQ(input, "?");
            EXPECT_FALSE(found);
        } catch (const CLW_Message& m) {
            EXPECT_EQ(input, "abc");
            EXPECT_STREQ(m.GetText(), "token not found");
        }
    }
    // With group 3 left unmapped, a match ending there also raises a CLW_Message.
    CLW_RegexScanner<char> unpaired;
    unpaired.SetRegex("\\A((\\d+)|([a-z]+))");
    unpaired.AddGroupToken(2, &kNumber);
    EXPECT_THROW(ScanWith(unpaired, "abc"), CLW_Message);
}

TEST_F(RegexFixture, WithoutExpressionFindsNothing) {
    // Without SetRegex, a scan finds nothing and does not throw.
    CLW_RegexScanner<char> scanner;
    EXPECT_FALSE(ScanWith(scanner, "abc"));
}

TEST_F(RegexFixture, BadPatternThrowsLibraryError) {
    CLW_RegexScanner<char> scanner;
    // The unclosed groups are rejected when SetRegex compiles the expression, before any scan.
    EXPECT_THROW(scanner.SetRegex("\\A(("), boost::regex_error);
}

TEST_F(RegexFixture, ClassifiesWindows1252Letters) {
    struct Case {
        const char* pattern;
        int options;
        std::string input;
        int length;
    };
    // Lengths count bytes. The first row stops before the !, and the alpha row stops before the
    // digit. The upper row takes three bytes, and the last row stops before its third byte, which
    // \w does not accept.
    const std::vector<Case> cases = {
        {"\\A((\\w+))", SCANNER_OPTIONS, "\xE9t\xE9!", 3},
        {"\\A(([[:alpha:]]+))", SCANNER_OPTIONS,
         "Stra\xDF"
         "e1",
         6},
        {"\\A(([[:upper:]]+))", SCANNER_OPTIONS, "\xC4\x8A\x9F\xE4", 3},
        {"\\A((.*\\>))", SCANNER_OPTIONS, "caf\xE9 x", 6},
        {"\\A((\xC9T\xC9))", WithIgnoreCase(SCANNER_OPTIONS, true), "\xE9t\xE9", 3},
        {"\\A((\\w+))", SCANNER_OPTIONS,
         "ab\xA0"
         "c",
         2},
    };
    for (const Case& c : cases) {
        CLW_RegexScanner<char> scanner(c.options);
        scanner.SetRegex(c.pattern);
        scanner.AddGroupToken(2, &kWord);
        ASSERT_TRUE(ScanWith(scanner, c.input)) << c.pattern;
        EXPECT_EQ(match.m_Length, c.length) << c.pattern;
    }
}

TEST_F(RegexFixture, CaseSensitiveWithoutIgnoreCaseBit) {
    CLW_RegexScanner<char> scanner;
    scanner.SetRegex("\\A((\xC9t\xE9))");
    scanner.AddGroupToken(2, &kWord);
    // Under the default options, the first byte of the pattern does not match the first byte of
    // the input, so the scan answers false.
    EXPECT_FALSE(ScanWith(scanner, "\xE9t\xE9"));
}

} // namespace
} // namespace loom
