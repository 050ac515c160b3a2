/*
 * Checks that GridHtml rewrites font elements that have name and size attributes into a CSS style,
 * and that with the cells' font it keeps only their colour.
 */
#include "ui/dialogs/htmldelegate.h"

#include <gtest/gtest.h>

TEST(GridHtml, AFontElementGivesItsFontByNameAndPoints) {
    EXPECT_EQ(
        GridHtml(R"(<b><font name="Arial" size="10" color="#080000">test string</font></b>)"),
        R"(<b><font style="font-family:'Arial'; font-size:10pt" color="#080000">test string</font></b>)");
    EXPECT_EQ(
        GridHtml(
            R"(<font name="Times New Roman" size="8" color="">a</font> <font name="" size="30">b</font>)"),
        R"(<font style="font-family:'Times New Roman'; font-size:8pt" color="">a</font> )"
        R"(<font style="font-family:''; font-size:30pt">b</font>)");
    // Text without such an element, or a font using face instead of name, passes through
    // unchanged.
    EXPECT_EQ(GridHtml("bg_color"), "bg_color");
    EXPECT_EQ(GridHtml(R"(<font face="Arial" size="3">x</font>)"), R"(<font face="Arial" size="3">x</font>)");
}

TEST(GridHtml, WithTheCellsFontAFontElementKeepsOnlyItsColour) {
    // An empty colour attribute is kept as it is.
    EXPECT_EQ(GridHtml(R"(<font name="Times New Roman" size="8" color="">constant</font>)", EGridFont::Cells),
              R"(<font color="">constant</font>)");
    EXPECT_EQ(GridHtml("bg_color", EGridFont::Cells), "bg_color");
}
