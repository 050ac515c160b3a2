/*
 * Tests the colour helpers: the table of colour keywords, the red/blue byte swap, and the
 * conversions between a colour and its HTML text in both directions, including a round trip. A
 * colour keeps red in its lowest byte, green in the next and blue in the third, so HTML text lists
 * the bytes in the opposite order.
 */
#include "site/model/Htmlcolorconversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Packs the channels into that layout, e.g. Rgb(255, 128, 0) is 0x000080FF.
constexpr TColor Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | g << 8 | b << 16;
}

// The table holds 140 keywords in name order. FindColorName gives 0 for a name it lacks, so the
// "grey" spellings and "lightgray" are absent while "lightgrey" is found.
TEST(ColorNames, HoldsTheKeywordsSortedWithoutGreySpellings) {
    const auto names = ColorNames();
    ASSERT_EQ(names.size(), 140u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const RColor& a, const RColor& b) {
        return std::string(a.Name) < b.Name;
    }));
    for (const char* absent :
         {"darkgrey", "darkslategrey", "dimgrey", "grey", "lightgray", "lightslategrey", "slategrey"})
        EXPECT_EQ(FindColorName(absent), 0u) << absent;
    EXPECT_EQ(FindColorName("lightgrey"), Rgb(0xD3, 0xD3, 0xD3));
    EXPECT_EQ(FindColorName("rebeccapurple"), 0u);
}

// For 0x80123456 the low byte 0x56 and the third byte 0x12 trade places and the top byte 0x80 is
// dropped, giving 0x00563412. Two swaps restore a colour whose top byte is zero.
TEST(SwapRedBlue, ExchangesLowAndThirdByteAndClearsTheHighest) {
    EXPECT_EQ(SwapRedBlue(0x80123456), 0x00563412u);
    EXPECT_EQ(SwapRedBlue(SwapRedBlue(0x00ABCDEF)), 0x00ABCDEFu);
}

struct ToHtmlCase {
    TColor Color;
    const char* Html;
};

// Lets a failing case be named by its expected text in the test output.
void PrintTo(const ToHtmlCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Html;
}

class Color2HTMLTest : public testing::TestWithParam<ToHtmlCase> {};

TEST_P(Color2HTMLTest, WritesNameOrHexDigits) {
    EXPECT_EQ(Color2HTML(GetParam().Color), GetParam().Html);
}

// Colours equal to a keyword are written as that keyword, others as "#" and two hex digits each
// for red, green and blue. 0x8000000F has its top byte set and is expected as "#0F0000".
INSTANTIATE_TEST_SUITE_P(
    Examples, Color2HTMLTest,
    testing::Values(ToHtmlCase{Rgb(255, 255, 255), "white"}, ToHtmlCase{Rgb(3, 2, 1), "#030201"},
                    ToHtmlCase{Rgb(0, 255, 255), "aqua"}, ToHtmlCase{Rgb(255, 0, 255), "fuchsia"},
                    ToHtmlCase{Rgb(255, 128, 0), "#FF8000"}, ToHtmlCase{0x8000000F, "#0F0000"},
                    ToHtmlCase{clWindowText, "#080000"}, ToHtmlCase{clBlack, "black"}));

struct FromHtmlCase {
    const char* Html;
    bool Ok;
    TColor Color;
};

void PrintTo(const FromHtmlCase& xCase, std::ostream* xOut) {
    *xOut << '"' << xCase.Html << '"';
}

class HTML2ColorTest : public testing::TestWithParam<FromHtmlCase> {};

TEST_P(HTML2ColorTest, ReadsNamesAndHexPairs) {
    // The output starts as a known colour, so a failed read can be seen to leave it untouched.
    TColor color = 0x00ABCDEF;
    EXPECT_EQ(HTML2Color(GetParam().Html, color), GetParam().Ok);
    EXPECT_EQ(color, GetParam().Ok ? GetParam().Color : 0x00ABCDEF) << GetParam().Html;
}

// Keywords match in any case. Non-keywords, empty text and a leading blank are accepted but give
// 0. "#12345" reads 12 and 34 and then a lone 5 as 0x05. "#0102039" stops after three pairs.
// "#FFF", a bare "#" and non-hex digits fail.
INSTANTIATE_TEST_SUITE_P(Examples, HTML2ColorTest,
                         testing::Values(FromHtmlCase{"white", true, Rgb(255, 255, 255)},
                                         FromHtmlCase{"White", true, Rgb(255, 255, 255)},
                                         FromHtmlCase{"WHITE", true, Rgb(255, 255, 255)},
                                         FromHtmlCase{"lightgray", true, 0}, FromHtmlCase{"grey", true, 0},
                                         FromHtmlCase{"", true, 0}, FromHtmlCase{" #FF0000", true, 0},
                                         FromHtmlCase{"#FF0000", true, Rgb(255, 0, 0)},
                                         FromHtmlCase{"#ff8000", true, Rgb(255, 128, 0)},
                                         FromHtmlCase{"#12345", true, Rgb(0x12, 0x34, 0x05)},
                                         FromHtmlCase{"#0102039", true, Rgb(1, 2, 3)},
                                         FromHtmlCase{"#FFF", false, 0}, FromHtmlCase{"#", false, 0},
                                         FromHtmlCase{"#GG0000", false, 0}));

// Every colour here is a keyword or has exact hex text, so writing it and reading it back must
// give the same value.
TEST(ColorConversions, PlainColoursSurviveTheRoundTrip) {
    for (TColor color :
         {Rgb(0, 0, 0), Rgb(1, 2, 3), Rgb(0, 255, 255), Rgb(0xD3, 0xD3, 0xD3), Rgb(18, 52, 86)}) {
        TColor back = 0x00ABCDEF;
        ASSERT_TRUE(HTML2Color(Color2HTML(color), back));
        EXPECT_EQ(back, color);
    }
}

} // namespace
