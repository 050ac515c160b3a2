#include "site/webpage.h"
#include "site/website.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CWebSite, WritesItsSection) {
    CWebSite site("Garden notes");
    site.LayoutFile = "layout.tpl";
    site.TargetDirectory = "html";
    std::ostringstream out;
    EXPECT_TRUE(site.WriteSection(out));
    EXPECT_EQ(out.str(), "[WEB_SITE]\r\nWEBSITE_TITLE = Garden notes\r\nLAYOUT_FILE = layout.tpl\r\n"
                         "TARGET_DIRECTORY = html\r\nDESCRIPTION = \r\nKEYWORDS = \r\n\r\n");
}

TEST(CWebSite, WritesEmptyTextsAsBareSeparators) {
    std::ostringstream out;
    CWebSite("").WriteSection(out);
    EXPECT_EQ(out.str(), "[WEB_SITE]\r\nWEBSITE_TITLE = \r\nLAYOUT_FILE = \r\nTARGET_DIRECTORY = \r\n"
                         "DESCRIPTION = \r\nKEYWORDS = \r\n\r\n");
}

TEST(CWebPage, NewPageWritesEmptyTextsAndZeroFlags) {
    const CWebPage page("Start");
    EXPECT_FALSE(page.Modified);
    std::ostringstream out;
    EXPECT_TRUE(page.WriteKeys(out, "  "));
    EXPECT_EQ(out.str(), "  PAGE_TITLE = Start\r\n  TEXT_FILE = \r\n  IS_HTML = 0\r\n  LOOMWRIGHT = 0\r\n"
                         "  PROJECT = \r\n  DESCRIPTION = \r\n  KEYWORDS = \r\n  SHOW_IN_MENU = 0\r\n"
                         "  SHOW_MENU = 0\r\n\r\n");
}

TEST(CWebPage, WritesFieldsAndKeepsValuesOnOneLine) {
    CWebPage page("Roses");
    page.TextFile = "roses.txt";
    page.OWN = true;
    page.LoomProject = "conv.lwp";
    page.Description = "red\r\nand white";
    page.ShowInMenu = true;
    page.ShowMenu = true;
    std::ostringstream out;
    page.WriteKeys(out, "    ");
    EXPECT_EQ(out.str(),
              "    PAGE_TITLE = Roses\r\n    TEXT_FILE = roses.txt\r\n    IS_HTML = 0\r\n"
              "    LOOMWRIGHT = 1\r\n    PROJECT = conv.lwp\r\n    DESCRIPTION = red  and white\r\n"
              "    KEYWORDS = \r\n    SHOW_IN_MENU = 1\r\n    SHOW_MENU = 1\r\n\r\n");
}

} // namespace
