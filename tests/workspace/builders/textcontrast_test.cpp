/*
 * Checks ContrastingTextColor, which picks black or white text for a background colour that
 * HTML2Color parses from the colour table's text.
 */
#include "workspace/builders/textcontrast.h"

#include <gtest/gtest.h>

namespace {

struct RContrastCase {
    const char* Background; ///< as the colour table holds it
    TColor Text;
};

void PrintTo(const RContrastCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Background;
}

class TextContrast : public testing::TestWithParam<RContrastCase> {};

TEST_P(TextContrast, BlackOnLightColoursWhiteOnDarkOnes) {
    TColor background = 0;
    HTML2Color(GetParam().Background, background);
    EXPECT_EQ(ContrastingTextColor(background), GetParam().Text);
}

// #777777 takes black and #707070 white, so the switch lies between these two greys.
INSTANTIATE_TEST_SUITE_P(
    Colours, TextContrast,
    testing::Values(RContrastCase{"white", clBlack}, RContrastCase{"black", clWhite},
                    RContrastCase{"#FFF8E7", clBlack}, RContrastCase{"#3B2F2F", clWhite},
                    RContrastCase{"#8B4513", clWhite}, RContrastCase{"yellow", clBlack},
                    RContrastCase{"blue", clWhite}, RContrastCase{"navy", clWhite},
                    // Bright red and a middle grey read better in black, though they look dark.
                    RContrastCase{"red", clBlack}, RContrastCase{"#777777", clBlack},
                    RContrastCase{"#707070", clWhite}, RContrastCase{"lime", clBlack}));

// The top byte of a TColor is ignored: clWindowText counts by its dark colour bytes, and
// 0x80FFFFFF counts as white.
TEST(TextContrastOfASystemColour, LooksAtItsColourBytesOnly) {
    EXPECT_EQ(ContrastingTextColor(clWindowText), clWhite); // shown as #080000
    EXPECT_EQ(ContrastingTextColor(0x80FFFFFF), clBlack);
}

} // namespace
