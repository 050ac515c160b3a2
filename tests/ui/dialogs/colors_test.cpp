/*
 * Checks the mapping between TColor and QColor or QFont in both directions: a TColor keeps red in
 * its lowest byte, and fonts carry family, size, styles and colour.
 */
#include "ui/platform/colors.h"

#include <gtest/gtest.h>

TEST(ColorMapping, PutsRedInTheLowestByte) {
    struct Case {
        TColor color;
        int red, green, blue;
    };
    // 0x00010203 reads blue 1, green 2, red 3 from the top byte down, so it equals QColor(3, 2,
    // 1).
    for (const Case& c :
         {Case{0x000000FF, 255, 0, 0}, Case{0x0000FF00, 0, 255, 0}, Case{0x00FF0000, 0, 0, 255},
          Case{0x00010203, 3, 2, 1}, Case{clWhite, 255, 255, 255}, Case{clBlack, 0, 0, 0}}) {
        EXPECT_EQ(ToQColor(c.color), QColor(c.red, c.green, c.blue)) << std::hex << c.color;
        EXPECT_EQ(FromQColor(QColor(c.red, c.green, c.blue)), c.color) << std::hex << c.color;
    }
}

TEST(ColorMapping, WindowTextShowsBlackAndOtherColourSpecsGiveTheirRgb) {
    EXPECT_EQ(ToQColor(clWindowText), QColor(Qt::black));
    // A colour given in HSV still converts: hue 0 at full saturation and value is pure red,
    // 0x0000FF.
    EXPECT_EQ(FromQColor(QColor::fromHsv(0, 255, 255)), 0x0000FFu);
}

TEST(FontMapping, CarriesFamilySizeStylesAndColourBothWays) {
    CFont font;
    font.Name = "Times New Roman";
    font.Size = 30;
    font.Bold = true;
    font.Underline = true;
    font.Color = 0x00804020;
    const QFont qt = ToQFont(font);
    EXPECT_EQ(qt.family(), "Times New Roman");
    EXPECT_EQ(qt.pointSize(), 30);
    EXPECT_TRUE(qt.bold());
    EXPECT_FALSE(qt.italic());
    EXPECT_TRUE(qt.underline());
    EXPECT_FALSE(qt.strikeOut());
    EXPECT_EQ(FromQFont(qt, ToQColor(font.Color)), font);

    // A non-ASCII byte in the name must become the matching Unicode character and survive the
    // round trip, now with italic and strike-out set too.
    font.Name = "Caf\xE9";
    font.Italic = true;
    font.StrikeOut = true;
    EXPECT_EQ(ToQFont(font).family(), QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(FromQFont(ToQFont(font), ToQColor(font.Color)), font);
}

TEST(FontMapping, AFamilyTheProjectFileCannotHoldGivesTheDefaultFamily) {
    EXPECT_EQ(FromQFont(QFont(QString::fromUtf8("\u5b8b\u4f53")), Qt::black).Name, CFont().Name);
}
