/*
 * Checks that GetMenuSample and GetListSample turn one fixed CMenuSettings into the exact HTML of
 * a four-item sample menu, with one item of each kind. Settings builds the settings for a given
 * layout, external-CSS switch and width. Each SampleCases entry pairs those inputs with the whole
 * expected string, assembled from the fragments above, and the parameterised test compares the
 * two. The expected strings show where each setting appears: the menu colour, margin and
 * Additional text in an outer style, the item colours as backgrounds, and a width either as a
 * wrapping table or as a table width.
 */
#include "workspace/menu/menusamples.h"

#include <gtest/gtest.h>

namespace {

// The sample items as the settings of Settings() style them, with and without background.
const std::string Main = "<a href=\"index.html\" style=\"font-family:'Arial'; font-size:10; color:black;"
                         "font-weight:normal;font-style:normal; text-decoration:none;";
// Differs from Main only in font-weight, because Settings sets Bold on the selected main item's
// font.
const std::string SelMain = "<a href=\"index.html\" style=\"font-family:'Arial'; font-size:10; color:black;"
                            "font-weight:bold;font-style:normal; text-decoration:none;";
// Sub-menu items start their style with margin-left:12px, from their Left of 12, and take their
// own size and colour from their font.
const std::string Sub = "<a href=\"index.html\" style=\"margin-left:12px;font-family:'Arial'; font-size:9; "
                        "color:white;font-weight:normal;font-style:normal; text-decoration:none;";
// The italic comes from the one true style flag in the selected sub-menu's CFont; the spacing
// around font-weight differs from Main, so these fragments must match the generator byte for byte.
const std::string SelSub = "<a href=\"index.html\" style=\"font-family:'Arial'; font-size:9; color:black;"
                           "font-weight:normal; font-style:italic; text-decoration:none;";
// Without a background the style ends right after the font rules; only the sub-menu item adds its
// Additional padding before the closing quote.
const std::string Item0 = Main + "\">Main menu item</a>";
const std::string Item1 = SelMain + "\">Selected</a>";
const std::string Item2 = Sub + "padding:2px;\">Sub-menu item </a>";
const std::string Item3 = SelSub + "\">Selected</a>";
// With a background each item's colour follows the font rules as background-color and, for the
// sub-menu item, comes before its padding.
const std::string Item0Bg = Main + " background-color:white;\">Main menu item</a>";
const std::string Item1Bg = SelMain + " background-color:yellow;\">Selected</a>";
const std::string Item2Bg = Sub + " background-color:navy;padding:2px;\">Sub-menu item </a>";
const std::string Item3Bg = SelSub + " background-color:red;\">Selected</a>";

// A width other than "0" wraps the layouts that have no table of their own in this table, which
// carries the menu colour, left margin, width and Additional border; the double space after table
// is part of the expected output.
const std::string WidthTableOpen = "<table  style=\"background-color:silver;margin-left:5px;width:150px;"
                                   "border:1px solid black;\"><tr><td>\n";
const std::string WidthTableClose = "</td></tr></table>\n";

// A silver menu with a left margin of 5 and a border, and four distinct item kinds.
CMenuSettings Settings(EMenuLayout xLayout, bool xExternalCss, const char* xWidth) {
    CMenuSettings menu;
    menu.m_Layout = xLayout;
    menu.m_UseExternalCss = xExternalCss;
    menu.m_Color = 0x00C0C0C0;
    menu.m_Left.Set("5");
    menu.m_Width.Set(xWidth);
    menu.m_Additional = "border:1px solid black;";
    const CFont arial{"Arial", 10, false, false, false, false, clBlack};
    menu.m_Items[eMainMenu].Font = arial;
    // The item colours set here appear in the expected strings as the background-color of each
    // item, list entry or table row.
    menu.m_Items[eSelMainMenu].Color = 0x0000FFFF;
    menu.m_Items[eSelMainMenu].Font = arial;
    menu.m_Items[eSelMainMenu].Font.Bold = true;
    menu.m_Items[eSubMenu].Color = 0x00800000;
    menu.m_Items[eSubMenu].Left.Set("12");
    menu.m_Items[eSubMenu].Additional = "padding:2px;";
    menu.m_Items[eSubMenu].Font = CFont{"Arial", 9, false, false, false, false, clWhite};
    menu.m_Items[eSelSubMenu].Color = 0x000000FF;
    menu.m_Items[eSelSubMenu].Font = CFont{"Arial", 9, false, true, false, false, clBlack};
    return menu;
}

struct RSampleCase {
    const char* Name;
    EMenuLayout Layout;
    bool ExternalCss;
    const char* Width;
    std::string Expected;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const RSampleCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

// LineBreaks has no outer element, so the menu colour, margin and border appear only when a width
// adds the wrapping table.
const std::string LineBreaks = Item0Bg + "<br>" + Item1Bg + "<br>" + Item2Bg + "<br>" + Item3Bg;
// With external CSS every item is a bare link without style, whatever the layout, so the
// table-layout case with a width shows only the wrapper and these links.
const std::string PlainLinks =
    "<a href=\"index.html\">Main menu item</a><br><a href=\"index.html\">Selected</a>"
    "<br><a href=\"index.html\">Sub-menu item </a><br>"
    "<a href=\"index.html\">Selected</a>";
// The list puts the menu colour and border on the ul and each item's colour on its li, so the
// links inside use the fragments without background; the left margin does not appear.
const std::string List =
    "<ul style=\"list-style-type:none; background-color:silver;border:1px solid black;\">\n"
    "<li style=\"background-color:white\">\n" +
    Item0 + "</li><li style=\"background-color:yellow\">\n" + Item1 +
    "</li><li style=\"background-color:navy\">\n" + Item2 + "</li><li style=\"background-color:red\">\n" +
    Item3 + "</li>\n</ul>\n";
const std::string TableRows = "<tr style=\"background-color:white\"><td>\n" + Item0 +
                              "</td></tr><tr style=\"background-color:yellow\"><td>\n" + Item1 +
                              "</td></tr><tr style=\"background-color:navy\"><td>\n" + Item2 +
                              "</td></tr><tr style=\"background-color:red\"><td>\n" + Item3 +
                              "</td></tr>\n</table>\n";

// Width "0" gives no width: Table's style has none, while TableWithWidth places width:150px inside
// the menu's own table instead of adding a wrapper.
const RSampleCase SampleCases[] = {
    {"LineBreaks", EMenuLayout::LineBreaks, false, "0", LineBreaks},
    {"LineBreaksWithWidth", EMenuLayout::LineBreaks, false, "150",
     WidthTableOpen + LineBreaks + WidthTableClose},
    {"ExternalCssShowsPlainLinks", EMenuLayout::ListItems, true, "0", PlainLinks},
    {"ExternalCssWithWidth", EMenuLayout::TableItems, true, "150",
     WidthTableOpen + PlainLinks + WidthTableClose},
    {"List", EMenuLayout::ListItems, false, "0", List},
    {"ListWithWidth", EMenuLayout::ListItems, false, "150", WidthTableOpen + List + WidthTableClose},
    {"Table", EMenuLayout::TableItems, false, "0",
     "<table style=\"background-color:silver;margin-left:5px;border:1px solid black;\">\n" + TableRows},
    {"TableWithWidth", EMenuLayout::TableItems, false, "150",
     "<table style=\"background-color:silver;margin-left:5px;width:150px;border:1px solid black;\">\n" +
         TableRows},
};

class MenuSample : public testing::TestWithParam<RSampleCase> {};

TEST_P(MenuSample, IsBuiltFromTheCurrentSettings) {
    const RSampleCase& c = GetParam();
    EXPECT_EQ(GetMenuSample(Settings(c.Layout, c.ExternalCss, c.Width)), c.Expected);
}

// The name generator uses each case's Name, so names must stay unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Layouts, MenuSample, testing::ValuesIn(SampleCases),
                         [](const testing::TestParamInfo<RSampleCase>& xInfo) { return xInfo.param.Name; });

// With external CSS the list sample keeps its structure but replaces styles with ids: submenu on
// the ul and active on both selected items.
TEST(MenuSampleLayouts, ExternalCssGivesTheListSampleItsIds) {
    const std::string list = GetListSample(Settings(EMenuLayout::ListItems, true, "0"));
    EXPECT_EQ(list, "<ul id=\"submenu\">\n<li>\n<a href=\"index.html\">Main menu item</a>"
                    "</li><li id=\"active\">\n<a href=\"index.html\">Selected</a>"
                    "</li><li>\n<a href=\"index.html\">Sub-menu item </a>"
                    "</li><li id=\"active\">\n<a href=\"index.html\">Selected</a></li>\n</ul>\n");
}

} // namespace
