// Which token the converter's combined expressions recognize at the start of a text: rows of
// (scanner, text, token, length), run through the runtime's regular-expression scanner.

#include "text2html/Text2HtmlScannerTables.h"
#include "text2html/Text2HtmlSymbols.h"

#include "runtime/CLW_RegexScanner.h"

#include <gtest/gtest.h>

#include <string>

namespace loom::text2html {
namespace {

// One row: a name for the test's display name, an index into RegexScannerTokens() choosing the
// scanner's token list, the text scanned from its first char, and the expected token name and
// match length in chars.
struct Classification {
    const char* name;
    int scanner;
    std::string text;
    const char* token;
    int length;
};

// Lets gtest show a failing row by its name rather than by the bytes of its fields, some of which
// are not printable.
void PrintTo(const Classification& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

// Each row runs as its own test, named by the generator lambda at the end of the instantiation.
class ScannerClassification : public testing::TestWithParam<Classification> {};

TEST_P(ScannerClassification, RecognizesTheLongestToken) {
    const Classification& row = GetParam();
    // Joins the row's token list into one expression anchored at the text start (the true
    // argument), with one capturing group per token alternative.
    const CombinedExpression combined = CombineTokens(RegexScannerTokens()[row.scanner], true);
    CLW_RegexScanner<char> scanner;
    scanner.SetRegex(combined.pattern);
    // Ties each alternative's group number to the symbol record of its token id, so a match can
    // report which token's group took part.
    for (const auto& [group, id] : combined.groups)
        scanner.AddGroupToken(group, GetText2HtmlSymbol(id));
    CLW_Match<char> match;
    // Reset points the match at the text's first char; the end pointer handed to Scan bounds the
    // scan.
    match.Reset(row.text.data());
    // The scan must find some token; ASSERT ends the test before m_Symbol is read when it finds
    // none.
    ASSERT_TRUE(scanner.Scan(match, row.text.data() + row.text.size(), false));
    EXPECT_STREQ(match.m_Symbol->name, row.token);
    EXPECT_EQ(match.m_Length, row.length);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, ScannerClassification,
    testing::Values(
        Classification{"WebAddress", 0, "www.example.com is", "EXTERNAL_URL", 15},
        Classification{"SchemeAddress", 0, "https://a.b/c?d=1 x", "EXTERNAL_URL", 17},
        Classification{"AddressInAngleBrackets", 0, "https://fsf.org/> x", "EXTERNAL_URL", 16},
        Classification{"AddressInQuotes", 0, "http://a.b/c\" x", "EXTERNAL_URL", 12},
        Classification{"AddressBeforeFullStop", 0, "www.a.b/c. x", "EXTERNAL_URL", 9},
        Classification{"AddressBeforeMarks", 0, "http://a.b/c?d=1?!: x", "EXTERNAL_URL", 16},
        Classification{"SlashBeforeMark", 0, "http://a.b/? x", "EXTERNAL_URL", 11},
        Classification{"QueryMarkAlone", 0, "http://a.b? x", "EXTERNAL_URL", 10},
        Classification{"MarksInsideThePath", 0, "http://a.b/c.d,e;f:g!h?i x", "EXTERNAL_URL", 24},
        Classification{"PageFile", 0, "index.html next", "INTERNAL_URL", 10},
        Classification{"HtmIsNoPage", 0, "index.htm", "NORMAL_TEXT", 5},
        Classification{"SpacedLetters", 0, "W i c h t i g: read", "BOLD", 15},
        Classification{"TwoLetters", 0, "I a cat", "BOLD", 4},
        Classification{"Email", 0, "me@example.org now", "EMAIL", 14},
        Classification{"LongTopLevelName", 0, "info@lindenhof.example now", "EMAIL", 22},
        Classification{"FourLetterTopLevelName", 0, "a@b.info2", "EMAIL", 8},
        Classification{"AtWithoutDomain", 0, "name@host", "NORMAL_TEXT", 4},
        Classification{"AtSign", 0, "@host", "ADDRESS_CHAR", 1},
        Classification{"Ampersand", 0, "& x", "HTML_KEY_CHAR", 1},
        Classification{"Latin1", 0, "\xDF" "e", "HTML_SPECIAL_CHAR", 1},
        Classification{"CommaInText", 0, ", x", "NORMAL_TEXT", 1},
        Classification{"Punctuation", 2, ", x", "PUNCTUATION_MARK", 1},
        Classification{"EmptyLine", 22, "\n\n   \nx", "EMPTY_LINE", 6},
        Classification{"NotMarker", 22, "\n \nx", "NOT", 3},
        Classification{"PreMarker", 22, "\r\n\t \r\nx", "PRE", 6},
        Classification{"RuleLine", 22, "------ page\nx", "LINE", 11},
        Classification{"Enumerator", 22, "12. x", "LIST_ENUMERATOR", 3},
        Classification{"SingleLetter", 22, "a x", "LIST_ENUMERATOR", 1},
        Classification{"AccentedWord", 22, "Stra\xDF" "e x", "WORD", 6},
        Classification{"TabCell", 12, "\tAge", "TAB_CELL", 4},
        Classification{"BlankCell", 12, " name", "WS_CELL", 5},
        Classification{"TwoBlankCell", 12, "  name", "TAB_CELL", 6},
        Classification{"HeaderLine", 17, "----- \nx", "HEADER_LINE", 7},
        Classification{"RestOfLine", 3, " apples\n", "NEOL", 7}),
    [](const testing::TestParamInfo<Classification>& xInfo) { return std::string(xInfo.param.name); });
// clang-format on

} // namespace
} // namespace loom::text2html
