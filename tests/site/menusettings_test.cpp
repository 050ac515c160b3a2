#include "site/menusettings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string Section(const CMenuSettings& xMenu) {
    std::ostringstream out;
    xMenu.WriteSection(out);
    return out.str();
}

const char* const kItemBlock =
    "COLOR = white\r\nLEFT = 0\r\nADDITIONAL = \r\nFONT\r\nNAME = MS Sans Serif\r\n"
    "SIZE = 8\r\nBOLD = 0\r\nITALIC = 0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n";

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

void PrintTo(const StyleCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Style;
}

class MenuStyleTest : public testing::TestWithParam<StyleCase> {};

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

TEST(CMenuNumber, TakesWholeNumbersNotNegativeOnly) {
    CMenuNumber number;
    EXPECT_EQ(number.Text(), "0");
    EXPECT_TRUE(number.Set("010"));
    EXPECT_EQ(number.Text(), "010");
    EXPECT_EQ(number.Value(), 10);
    for (const char* refused : {"-5", "+5", "2.5", "", "1e6", " 7"})
        EXPECT_FALSE(number.Set(refused)) << refused;
    EXPECT_EQ(number.Text(), "010");
}

TEST(CMenuSettings, WritesLargeNumbersAsIntegers) {
    CMenuSettings menu;
    ASSERT_TRUE(menu.m_Width.Set("2000000"));
    ASSERT_TRUE(menu.m_Items[eSubMenu].Left.Set("99999999999"));
    const std::string section = Section(menu);
    EXPECT_NE(section.find("WIDTH = 2000000\r\n"), std::string::npos);
    EXPECT_NE(section.find("LEFT = 2147483647\r\n"), std::string::npos);
}

} // namespace
