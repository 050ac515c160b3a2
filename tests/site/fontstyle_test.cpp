/*
 * Tests FontCss, which builds CSS declarations from a name, size, styles and colour text, and
 * FontToCss on a default CFont. It also tests SetFontFrom, which overwrites every style of a CFont
 * and turns a colour text into its stored number.
 */
#include "site/model/fontstyle.h"

#include <gtest/gtest.h>

namespace {

TEST(FontCss, WritesTheDeclarationsExactly) {
    EXPECT_EQ(FontCss("Arial", 10, false, false, false, "black"),
              "font-family:'Arial'; font-size:10; color:black;font-weight:normal;font-style:normal; "
              "text-decoration:none;");
    EXPECT_EQ(
        FontCss("Times New Roman", 12, true, true, true, "#FF0000"),
        "font-family:'Times New Roman'; font-size:12; color:#FF0000;font-weight:bold; font-style:italic; "
        "text-decoration:underline;");
    EXPECT_EQ(FontCss("", 9, false, false, false, "red").substr(0, 15), "font-family:'';");
}

// A default CFont's colour is written as #080000, the colour the font table's default rows use.
TEST(FontToCss, WritesTheDefaultColourByItsLowBytes) {
    CFont font;
    font.Name = "Arial";
    font.Size = 10;
    font.Italic = true;
    EXPECT_EQ(FontToCss(font), FontCss("Arial", 10, false, true, false, "#080000"));
}

TEST(SetFontFrom, ReplacesStylesAndConvertsTheColour) {
    CFont font;
    font.StrikeOut = true;
    font.Bold = true;
    // SetFontFrom has no strike-out parameter, so StrikeOut is cleared; "Red" is stored as
    // 0x000000FF.
    SetFontFrom(font, "Verdana", 14, false, true, true, "Red");
    EXPECT_EQ(font.Name, "Verdana");
    EXPECT_EQ(font.Size, 14);
    EXPECT_FALSE(font.Bold);
    EXPECT_TRUE(font.Italic);
    EXPECT_TRUE(font.Underline);
    EXPECT_FALSE(font.StrikeOut);
    EXPECT_EQ(font.Color, 0x000000FFu);
    // The text clWhite does not give white: the colour becomes clBlack.
    SetFontFrom(font, "Verdana", 14, false, false, false, "clWhite");
    EXPECT_EQ(font.Color, clBlack);
}

} // namespace
