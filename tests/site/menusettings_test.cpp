/*
 * Checks that CMenuSettings writes its [MENU] section in a fixed text form and reads it back from
 * a parsed section tree. Writing puts the menu values first, then one block per item in the order
 * MAINMENU, SELMAINMENU, SUBMENU, SELSUBMENU, each with its FONT values and a blank line after it.
 * MENUSTYLE joins the layout and the external CSS flag into one number, and reading splits it
 * again. CMenuNumber keeps numbers as typed text and refuses anything but non-negative whole
 * numbers an int can hold; reading keeps the values that came before a failure.
 */
#include "site/model/menusettings.h"

#include "sectiontrees.h"

#include <gtest/gtest.h>

namespace {

// The block an item is expected to write when none of its values were changed; the test below uses
// it for the three items it leaves alone.
const char* const kItemBlock =
    "COLOR = white\r\nLEFT = 0\r\nADDITIONAL = \r\nFONT\r\nNAME = MS Sans Serif\r\n"
    "SIZE = 8\r\nBOLD = 0\r\nITALIC = 0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n";

// Only the main item's font is changed, so that block alone differs from kItemBlock; clBlack is
// written as "black".
TEST(CMenuSettings, WritesTheExampleSection) {
    CMenuSettings menu;
    menu.m_Layout = EMenuLayout::ListItems;
    ASSERT_TRUE(menu.m_Top.Set("10"));
    ASSERT_TRUE(menu.m_Width.Set("150"));
    menu.m_Additional = "border:1px solid black;";
    menu.m_Items[eMainMenu].Font.Name = "Arial";
    menu.m_Items[eMainMenu].Font.Size = 10;
    menu.m_Items[eMainMenu].Font.Color = clBlack;
    EXPECT_EQ(Section(menu),
              std::string("[MENU]\r\n\r\nMENUSTYLE = 1\r\nCOLOR = white\r\nLEFT = 0\r\nTOP = 10\r\n"
                          "WIDTH = 150\r\nADDITIONAL = border:1px solid black;\r\n\r\n"
                          "MAINMENU\r\nCOLOR = white\r\nLEFT = 0\r\nADDITIONAL = \r\nFONT\r\n"
                          "NAME = Arial\r\nSIZE = 10\r\nBOLD = 0\r\nITALIC = 0\r\nUNDERLINE = 0\r\n"
                          "COLOR = black\r\n\r\n") +
                  "SELMAINMENU\r\n" + kItemBlock + "SUBMENU\r\n" + kItemBlock + "SELSUBMENU\r\n" +
                  kItemBlock);
}

struct StyleCase {
    EMenuLayout Layout;
    bool External;
    int Style;
};

// The names are indexed by the enum cast to int, so they must stay in the enum's order.
void PrintTo(const StyleCase& xCase, std::ostream* xOut) {
    const char* layouts[] = {"LineBreaks", "ListItems", "TableItems"};
    *xOut << layouts[static_cast<int>(xCase.Layout)] << (xCase.External ? "+css" : "");
}

class MenuStyleTest : public testing::TestWithParam<StyleCase> {};

// MENUSTYLE is the layout's index 0 to 2, except that external CSS gives 3 whatever the layout;
// the USE_EXTERNAL_MENU_CSS line is written only in that case.
TEST_P(MenuStyleTest, FollowsLayoutUnlessExternal) {
    CMenuSettings menu;
    menu.m_Layout = GetParam().Layout;
    menu.m_UseExternalCss = GetParam().External;
    EXPECT_EQ(menu.GetMenuStyle(), GetParam().Style);
    const std::string section = Section(menu);
    EXPECT_EQ(section.find("USE_EXTERNAL_MENU_CSS\r\n") != std::string::npos, GetParam().External);
    EXPECT_NE(section.find("MENUSTYLE = " + std::to_string(GetParam().Style) + "\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MenuStyleTest,
                         testing::Values(StyleCase{EMenuLayout::LineBreaks, false, 0},
                                         StyleCase{EMenuLayout::ListItems, false, 1},
                                         StyleCase{EMenuLayout::TableItems, false, 2},
                                         StyleCase{EMenuLayout::TableItems, true, 3},
                                         StyleCase{EMenuLayout::LineBreaks, true, 3}));

// Set keeps the text as typed, leading zero included, and Value yields its number: "010" reads as
// 10. Each refused text returns false and leaves the earlier text in place. "2147483648" is one
// past the largest int.
TEST(CMenuNumber, TakesWholeNumbersNotNegativeWithinTheIntRange) {
    CMenuNumber number;
    EXPECT_EQ(number.Text(), "0");
    EXPECT_TRUE(number.Set("010"));
    EXPECT_EQ(number.Text(), "010");
    EXPECT_EQ(number.Value(), 10);
    for (const char* refused : {"-5", "+5", "2.5", "", "1e6", " 7", "2147483648", "99999999999"})
        EXPECT_FALSE(number.Set(refused)) << refused;
    EXPECT_EQ(number.Text(), "010");
}

// 2147483647, the largest int, is accepted and written back digit for digit.
TEST(CMenuSettings, WritesNumbersUpToTheLargestIntAsTyped) {
    CMenuSettings menu;
    ASSERT_TRUE(menu.m_Width.Set("2000000"));
    ASSERT_TRUE(menu.m_Items[eSubMenu].Left.Set("2147483647"));
    const std::string section = Section(menu);
    EXPECT_NE(section.find("WIDTH = 2000000\r\n"), std::string::npos);
    EXPECT_NE(section.find("LEFT = 2147483647\r\n"), std::string::npos);
}

// The BOLD value is a parameter so one item can use a value other than 0 and 1.
Attributes FontAttributes(const std::string& xName, const std::string& xBold) {
    return {{"NAME", xName}, {"SIZE", "12"},     {"BOLD", xBold},
            {"ITALIC", "0"}, {"UNDERLINE", "1"}, {"COLOR", "navy"}};
}

// A parsed [MENU] section whose items differ by their left margin (10, 11, 12, 13).
Node MenuSection(const std::string& xStyle, bool xExternal) {
    Attributes attributes = {{"MENUSTYLE", xStyle}, {"COLOR", "#102030"}, {"LEFT", "010"},
                             {"TOP", "5"},          {"WIDTH", "150"},     {"ADDITIONAL", "border:0;"}};
    // Put before MENUSTYLE, so when MENUSTYLE fails to read the external CSS flag has been taken
    // already.
    if (xExternal) attributes.insert(attributes.begin(), {"USE_EXTERNAL_MENU_CSS", "true"});
    const Node section = NewSection("[MENU]", attributes);
    for (std::size_t i = 0; i < MenuItemKeys.size(); ++i) {
        const Node item =
            AddNode(section, MenuItemKeys[i], {{"COLOR", "clWhite"}, {"LEFT", std::to_string(10 + i)}});
        // Item 1 gets BOLD = 2, which the reading test below expects to read as true.
        AddNode(item, "FONT", FontAttributes("Font" + std::to_string(i), i == 1 ? "2" : "0"));
    }
    return section;
}

// COLOR "#102030" is expected as 0x302010, the two-digit groups in reverse order, and "navy" as
// 0x800000. LEFT keeps its text "010" while its value is 10.
TEST(CMenuSettings, ReadsEverySettingFromTheSection) {
    CMenuSettings menu;
    ReadSection(menu, MenuSection("2", false));
    EXPECT_FALSE(menu.m_UseExternalCss);
    EXPECT_EQ(menu.m_Layout, EMenuLayout::TableItems);
    EXPECT_EQ(menu.m_Color, 0x302010u);
    EXPECT_EQ(menu.m_Left.Text(), "010");
    EXPECT_EQ(menu.m_Left.Value(), 10);
    EXPECT_EQ(menu.m_Top.Value(), 5);
    EXPECT_EQ(menu.m_Width.Text(), "150");
    EXPECT_EQ(menu.m_Additional, "border:0;");
    for (std::size_t i = 0; i < menu.m_Items.size(); ++i) {
        const CMenuItemStyle& item = menu.m_Items[i];
        EXPECT_EQ(item.Left.Value(), static_cast<int>(10 + i));
        EXPECT_EQ(item.Color, clBlack);
        EXPECT_EQ(item.Additional, "");
        EXPECT_EQ(item.Font.Name, "Font" + std::to_string(i));
        EXPECT_EQ(item.Font.Bold, i == 1);
        EXPECT_TRUE(item.Font.Underline);
        EXPECT_EQ(item.Font.Color, 0x800000u);
    }
    // Reading a section leaves both change flags unset.
    EXPECT_FALSE(menu.m_Modified || menu.m_Changed);
}

struct ReadStyleCase {
    const char* Style;
    bool External;
    EMenuLayout Layout;
};

void PrintTo(const ReadStyleCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Style << (xCase.External ? "+css" : "");
}

class ReadMenuStyleTest : public testing::TestWithParam<ReadStyleCase> {};

TEST_P(ReadMenuStyleTest, ChoosesTheLayout) {
    CMenuSettings menu;
    // Starts from a layout no case expects except "1", so each result must come from the section.
    menu.m_Layout = EMenuLayout::ListItems;
    ReadSection(menu, MenuSection(GetParam().Style, GetParam().External));
    EXPECT_EQ(menu.m_Layout, GetParam().Layout);
    EXPECT_EQ(menu.m_UseExternalCss, GetParam().External);
}

// Style 3 with the flag gives line breaks plus external CSS; an unknown number such as 7 also
// falls back to line breaks.
INSTANTIATE_TEST_SUITE_P(Styles, ReadMenuStyleTest,
                         testing::Values(ReadStyleCase{"0", false, EMenuLayout::LineBreaks},
                                         ReadStyleCase{"1", false, EMenuLayout::ListItems},
                                         ReadStyleCase{"2", false, EMenuLayout::TableItems},
                                         ReadStyleCase{"3", true, EMenuLayout::LineBreaks},
                                         ReadStyleCase{"7", false, EMenuLayout::LineBreaks}));

// A MENUSTYLE that is not an integer throws std::invalid_argument and stops the reading there. The
// flag, listed before it, has been set; COLOR, listed after it, keeps its white default.
TEST(CMenuSettings, MenuStyleThatIsNoIntegerEndsTheReading) {
    CMenuSettings menu;
    EXPECT_THROW(ReadSection(menu, MenuSection("lists", true)), std::invalid_argument);
    EXPECT_TRUE(menu.m_UseExternalCss);
    EXPECT_EQ(menu.m_Color, clWhite);
    EXPECT_THROW(ReadSection(menu, MenuSection("", false)), std::invalid_argument);
    // Nor is a number that an int cannot hold (the project grammar refuses it before).
    EXPECT_THROW(ReadSection(menu, MenuSection("99999999999", false)), std::invalid_argument);
}

// Every value differs from its default, including one item's Additional text and each item's font,
// so a read-back that dropped any value would change the written section.
TEST(CMenuSettings, WrittenSettingsReadBack) {
    CMenuSettings menu;
    menu.m_Layout = EMenuLayout::TableItems;
    menu.m_Color = 0x00ABCDEF;
    ASSERT_TRUE(menu.m_Left.Set("3"));
    ASSERT_TRUE(menu.m_Width.Set("120"));
    menu.m_Additional = "padding:2px;";
    for (std::size_t i = 0; i < menu.m_Items.size(); ++i) {
        CMenuItemStyle& item = menu.m_Items[i];
        // Item colours 0x10, 0x20, 0x30 and 0x40 for items 0 to 3.
        item.Color = static_cast<TColor>(0x10 * (i + 1));
        ASSERT_TRUE(item.Left.Set(std::to_string(i * 4)));
        item.Additional = i == 2 ? "font-variant:small-caps;" : "";
        SetFontFrom(item.Font, "Face " + std::to_string(i), 8 + static_cast<int>(i), i == 0, i == 1, i == 3,
                    "#0A0B0C");
    }
    CMenuSettings back;
    ReadSection(back, ParsedSection("[MENU]", Section(menu)));
    EXPECT_EQ(Section(back), Section(menu));
    EXPECT_EQ(back.m_Layout, EMenuLayout::TableItems);
    EXPECT_EQ(back.m_Items[eSelSubMenu].Font, menu.m_Items[eSelSubMenu].Font);
}

// Written as MENUSTYLE 3, external CSS loses the list layout: it reads back as line breaks.
TEST(CMenuSettings, ExternalCssReadsBackWithLineBreaks) {
    CMenuSettings menu;
    menu.m_Layout = EMenuLayout::ListItems;
    menu.m_UseExternalCss = true;
    CMenuSettings back;
    ReadSection(back, ParsedSection("[MENU]", Section(menu)));
    EXPECT_TRUE(back.m_UseExternalCss);
    EXPECT_EQ(back.m_Layout, EMenuLayout::LineBreaks);
}

} // namespace
