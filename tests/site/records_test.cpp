/*
 * Tests how a web site and its pages are written as CRLF-ended "KEY = value" lines and read back
 * from a section tree. WriteSection emits the site under its [WEB_SITE] head and ends with an
 * empty line. WriteKeys writes a page's keys after an indent the caller gives. ReadKeys fills a
 * page from a node's attributes but leaves the title to the constructor.
 */
#include "site/model/webpage.h"
#include "site/model/website.h"

#include "sectiontrees.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CWebSite, WritesItsSection) {
    CWebSite site("Garden notes");
    site.LayoutFile = "layout.tpl";
    site.TargetDirectory = "html";
    std::ostringstream out;
    WriteSection(site, out);
    EXPECT_EQ(out.str(), "[WEB_SITE]\r\nWEBSITE_TITLE = Garden notes\r\nLAYOUT_FILE = layout.tpl\r\n"
                         "TARGET_DIRECTORY = html\r\nDESCRIPTION = \r\nKEYWORDS = \r\n\r\n");
}

TEST(CWebSite, WritesEmptyTextsAsBareSeparators) {
    std::ostringstream out;
    WriteSection(CWebSite(""), out);
    EXPECT_EQ(out.str(), "[WEB_SITE]\r\nWEBSITE_TITLE = \r\nLAYOUT_FILE = \r\nTARGET_DIRECTORY = \r\n"
                         "DESCRIPTION = \r\nKEYWORDS = \r\n\r\n");
}

TEST(CWebPage, NewPageWritesEmptyTextsAndZeroFlags) {
    const CWebPage page("Start");
    EXPECT_FALSE(page.Modified);
    std::ostringstream out;
    WriteKeys(page, out, "  ");
    // Flags are written as 0 or 1, and a new page has every flag off and every text empty.
    EXPECT_EQ(out.str(), "  PAGE_TITLE = Start\r\n  TEXT_FILE = \r\n  IS_HTML = 0\r\n  LOOMWRIGHT = 0\r\n"
                         "  PROJECT = \r\n  DESCRIPTION = \r\n  KEYWORDS = \r\n  SHOW_IN_MENU = 0\r\n"
                         "  SHOW_MENU = 0\r\n\r\n");
}

TEST(CWebPage, WritesFieldsAndKeepsValuesOnOneLine) {
    CWebPage page("Roses");
    page.TextFile = "roses.txt";
    page.OWN = true;
    page.LoomProject = "conv.lwp";
    // Each CR and each LF becomes a space on writing, so "red\r\nand white" comes out as "red  and
    // white" with two blanks and the value stays on one line.
    page.Description = "red\r\nand white";
    page.ShowInMenu = true;
    page.ShowMenu = true;
    std::ostringstream out;
    WriteKeys(page, out, "    ");
    EXPECT_EQ(out.str(),
              "    PAGE_TITLE = Roses\r\n    TEXT_FILE = roses.txt\r\n    IS_HTML = 0\r\n"
              "    LOOMWRIGHT = 1\r\n    PROJECT = conv.lwp\r\n    DESCRIPTION = red  and white\r\n"
              "    KEYWORDS = \r\n    SHOW_IN_MENU = 1\r\n    SHOW_MENU = 1\r\n\r\n");
}

TEST(CWebPage, ReadsKeysOfAPageNode) {
    // Any nonzero number reads as true: "2" sets HTML, and a value too large for an int still sets
    // ShowMenu.
    const Node page = AddNode(NewSection("[PAGES]"), "PAGE",
                              {{"PAGE_TITLE", "ignored"},
                               {"TEXT_FILE", "a.txt"},
                               {"IS_HTML", "2"},
                               {"LOOMWRIGHT", "0"},
                               {"PROJECT", "c.lwp"},
                               {"DESCRIPTION", "d"},
                               {"KEYWORDS", "k"},
                               {"SHOW_IN_MENU", "0"},
                               {"SHOW_MENU", "99999999999999"}});
    CWebPage read("Title");
    ReadKeys(read, page);
    // The node's PAGE_TITLE is ignored; the title stays the one given to the constructor.
    EXPECT_EQ(read.Title, "Title");
    EXPECT_EQ(read.TextFile, "a.txt");
    EXPECT_TRUE(read.HTML);
    EXPECT_FALSE(read.OWN);
    EXPECT_EQ(read.LoomProject, "c.lwp");
    EXPECT_EQ(read.Description, "d");
    EXPECT_EQ(read.Keywords, "k");
    EXPECT_FALSE(read.ShowInMenu);
    EXPECT_TRUE(read.ShowMenu);
    EXPECT_FALSE(read.Modified);
}

TEST(CWebPage, PageOfAnOlderFileIsInTheMenuAndShowsIt) {
    // With TEXT_FILE, SHOW_IN_MENU and SHOW_MENU absent, the earlier text file is cleared and both
    // menu flags come out on.
    const Node page = AddNode(NewSection("[PAGES]"), "SUB_PAGE", {{"IS_HTML", "0"}, {"LOOMWRIGHT", "1"}});
    CWebPage read("x");
    read.TextFile = "old.txt";
    ReadKeys(read, page);
    EXPECT_EQ(read.TextFile, "");
    EXPECT_TRUE(read.OWN);
    EXPECT_TRUE(read.ShowInMenu);
    EXPECT_TRUE(read.ShowMenu);
}

TEST(CWebPage, WrittenPageReadsBack) {
    CWebPage page("Roses");
    page.TextFile = "texts/roses.txt";
    // An inner "//" and a trailing blank must survive the round trip.
    page.Description = "red // and white ";
    page.Keywords = "rose, garden";
    page.HTML = true;
    page.LoomProject = "c.lwp";
    page.ShowMenu = true;
    std::ostringstream out;
    out << "[PAGES]\r\n  MAIN_PAGE\r\n";
    WriteKeys(page, out, "  ");
    const Node pageNode = ParsedSection("[PAGES]", out.str());
    // The title has to be taken from the PAGE_TITLE attribute here, because ReadKeys leaves it
    // alone.
    CWebPage back(pageNode.GetAttribute("PAGE_TITLE"));
    ReadKeys(back, pageNode);
    std::ostringstream again;
    WriteKeys(back, again, "  ");
    // Writing the read page again must give the same text, so no key is lost or changed on the
    // way.
    EXPECT_EQ("[PAGES]\r\n  MAIN_PAGE\r\n" + again.str(), out.str());
}

} // namespace
