/*
 * Checks the builders that turn dialog fields into the HTML of a replacement: a link, an image tag
 * and a formatted expression. Each maps its inputs to a string, so the tests compare strings only.
 */
#include "workspace/builders/replacementbuilders.h"

#include <gtest/gtest.h>

TEST(MakeLinkReplacement, PutsTheTargetAfterTheAddress) {
    EXPECT_EQ(MakeLinkReplacement("http://example.org/a.html", "Example", false),
              "<a href=\"http://example.org/a.html\">Example</a>");
    EXPECT_EQ(MakeLinkReplacement("http://example.org/a.html", "Example", true),
              "<a href=\"http://example.org/a.html\" target=\"_blank\">Example</a>");
    EXPECT_EQ(MakeLinkReplacement("", "", false), "<a href=\"\"></a>");
}

TEST(MakeImageReplacement, WritesOnlyTheAttributesThatAreSet) {
    struct Case {
        CImageFields fields;
        std::string image;
    };
    // The fields are in order: source, alt text, width, height, border, align, hspace, vspace. A
    // number is written as typed unless it is zero or empty, so "0.0" is left out while "-5",
    // "2.5" and "+7" stay. The source is written in each case.
    for (const Case& c : {
             Case{{"{img}/a.png", "", "0", "0", "0", "", "0", "0"}, "<img src=\"{img}/a.png\"/>"},
             Case{{"{img}/a.png", "", "", "", "", "", "", ""}, "<img src=\"{img}/a.png\"/>"},
             Case{{"a.png", "", "-5", "0", "0", "", "0", "0"}, "<img src=\"a.png\" width=\"-5\"/>"},
             Case{{"a.png", "", "0.0", "2.5", "0", "", "0", "0"}, "<img src=\"a.png\" height=\"2.5\"/>"},
             Case{{"a.png", "A cake", "120", "80", "1", "left", "4", "6"},
                  "<img src=\"a.png\" alt=\"A cake\" width=\"120\" height=\"80\" border=\"1\" align=\"left\" "
                  "hspace=\"4\" vspace=\"6\"/>"},
             Case{{"a.png", "", "0", "0", "0", "middle", "0", "0"}, "<img src=\"a.png\" align=\"middle\"/>"},
             Case{{"a.png", "", "+7", "0", "0", "", "0", "-1"},
                  "<img src=\"a.png\" width=\"+7\" vspace=\"-1\"/>"},
         })
        EXPECT_EQ(MakeImageReplacement(c.fields), c.image);
}

namespace {

CFont Font(int xSize, bool xBold, bool xItalic, bool xUnderline, TColor xColor) {
    CFont font;
    font.Name = "Arial";
    font.Size = xSize;
    font.Bold = xBold;
    font.Italic = xItalic;
    font.Underline = xUnderline;
    font.Color = xColor;
    return font;
}

} // namespace

TEST(MakeFormattingReplacement, WithoutAFontGivesTheExpressionUnchanged) {
    EXPECT_EQ(MakeFormattingReplacement("Sale!", std::nullopt, 10), "Sale!");
}

// The size attribute is the font size less the base of 10, with a sign: 12 gives +2, 8 gives -2,
// 30 gives +20, and 10 gives none. The colour is a name where one is known, else #RRGGBB with the
// TColor's low byte first, so 0x0080FF becomes #FF8000. Bold, italic and underline wrap the font
// tag in that order.
TEST(MakeFormattingReplacement, WritesStylesSizeRelativeToTheBaseAndColour) {
    struct Case {
        CFont font;
        std::string html;
    };
    for (const Case& c : {
             Case{Font(12, false, false, false, clWindowText),
                  "<font face=\"Arial\" size=\"+2\" color=\"#080000\">x</font>"},
             Case{Font(8, false, false, false, 0x0000FF),
                  "<font face=\"Arial\" size=\"-2\" color=\"red\">x</font>"},
             Case{Font(10, false, false, false, clWhite), "<font face=\"Arial\" color=\"white\">x</font>"},
             Case{Font(10, true, true, true, 0x0080FF),
                  "<b><i><u><font face=\"Arial\" color=\"#FF8000\">x</font></u></i></b>"},
             Case{Font(30, false, true, false, clBlack),
                  "<i><font face=\"Arial\" size=\"+20\" color=\"black\">x</font></i>"},
         })
        EXPECT_EQ(MakeFormattingReplacement("x", c.font, 10), c.html);
}
