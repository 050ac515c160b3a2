/*
 * Builds a small page tree and checks the menu HTML that GetMenuHtml, CSiteMenu and the item and
 * attribute helpers produce for a chosen current page. The fixture gives every page ShowInMenu and
 * ShowMenu and sets the main menu font so inline styles are predictable. Tests then switch
 * CMenuSettings between external CSS and the line-break, list and table layouts and compare whole
 * outputs or the parts that matter. Link targets are expected to be each text file's base name
 * with .html, so "texts\\index.txt" becomes "index.html".
 */
#include "site/pages/menuhtml.h"
#include "site/pages/menupieces.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Home (index.txt); About (about.txt) with the sub-pages Team and History; all in the menu.
class MenuHtml : public testing::Test {
protected:
    // Home and About sit under the root, and Team and History under About, so About is the only
    // page with a branch to open.
    MenuHtml() {
        CPageNode& root = m_Tree.SetSite(std::make_unique<CWebSite>("Site"));
        m_Home = AddPage(root, "Home", "texts\\index.txt");
        m_About = AddPage(root, "About", "about.txt");
        m_Team = AddPage(*m_About, "Team", "team.txt");
        m_History = AddPage(*m_About, "History", "history.txt");
        // Without this font the expected inline styles would depend on the item's default font;
        // the format test below relies on Arial 10 in black.
        m_Menu.m_Items[eMainMenu].Font = CFont{"Arial", 10, false, false, false, false, clBlack};
    }

    // Both flags set: the page shows up as a menu item and its own page gets a menu. Returns the
    // node the tree stores, kept in the fixture for later lookups.
    CPageNode* AddPage(CPageNode& xParent, const char* xTitle, const char* xTextFile) {
        auto page = std::make_unique<CWebPage>(xTitle);
        page->TextFile = xTextFile;
        page->ShowInMenu = page->ShowMenu = true;
        return m_Tree.AddPage(xParent, std::move(page));
    }

    // Builds the menu for one page from the fixture's tree and settings on every call, so changes
    // made to m_Menu or the pages in a test take effect at once.
    std::string Menu(const CPageNode* xCurrent) const { return GetMenuHtml(m_Tree, xCurrent, m_Menu); }

    CPageTree m_Tree;
    CMenuSettings m_Menu;
    CPageNode* m_Home;
    CPageNode* m_About;
    CPageNode* m_Team;
    CPageNode* m_History;
};

TEST_F(MenuHtml, ExternalCssListsTheCurrentBranch) {
    m_Menu.m_UseExternalCss = true;
    m_Menu.m_Width.Set("150"); // no outer table with external CSS
    // With Team current, About is marked active and its sub-pages follow in their own li with a
    // nested list in which Team is active too.
    EXPECT_EQ(Menu(m_Team), "<ul id=\"submenu\">\n"
                            "<li>\n"
                            "<a href=\"index.html\">Home</a></li>\n"
                            "<li id=\"active\">\n"
                            "<a href=\"about.html\">About</a></li>\n"
                            "<li>\n"
                            "<ul style=\"list-style-type:none\">\n"
                            "<li id=\"active\">\n"
                            "<a href=\"team.html\">Team</a></li>\n"
                            "<li>\n"
                            "<a href=\"history.html\">History</a></li>\n"
                            "</ul>\n"
                            "</li>\n"
                            "</ul>\n");
    // With Home current the About branch stays closed: no nested list, and only Home is marked
    // active.
    EXPECT_EQ(Menu(m_Home), "<ul id=\"submenu\">\n"
                            "<li id=\"active\">\n"
                            "<a href=\"index.html\">Home</a></li>\n"
                            "<li>\n"
                            "<a href=\"about.html\">About</a></li>\n"
                            "</ul>\n");
}

// One menu object serves every page of a run: each page gets its own branch between the
// parts it shares with the others, and nothing of an earlier page stays.
TEST_F(MenuHtml, SiteMenuGivesEachPageItsOwnBranch) {
    m_Menu.m_UseExternalCss = true;
    // Added before the CSiteMenu is built, so the menu object sees four main pages.
    CPageNode* contact = AddPage(*m_Tree.Root(), "Contact", "contact.txt");
    const CSiteMenu menu(m_Tree, m_Menu);
    const std::string home = "<ul id=\"submenu\">\n<li>\n<a href=\"index.html\">Home</a></li>\n";
    const std::string team = home + "<li id=\"active\">\n<a href=\"about.html\">About</a></li>\n"
                                    "<li>\n<ul style=\"list-style-type:none\">\n"
                                    "<li id=\"active\">\n<a href=\"team.html\">Team</a></li>\n"
                                    "<li>\n<a href=\"history.html\">History</a></li>\n</ul>\n</li>\n"
                                    "<li>\n<a href=\"contact.html\">Contact</a></li>\n</ul>\n";
    // Contact ends the list after About's branch, as the last main page.
    EXPECT_EQ(menu.For(m_Team), team);
    EXPECT_EQ(menu.For(contact),
              home + "<li>\n<a href=\"about.html\">About</a></li>\n"
                     "<li id=\"active\">\n<a href=\"contact.html\">Contact</a></li>\n</ul>\n");
    // Asking again for Team after Contact gives the same text, so nothing of the Contact call
    // stays in the menu object.
    EXPECT_EQ(menu.For(m_Team), team);
    // For a page without a branch the shared menu matches the one built from scratch.
    EXPECT_EQ(menu.For(m_Home), Menu(m_Home));
}

TEST_F(MenuHtml, ItemFormatOfTheLineBreakLayout) {
    // With the last argument false the item keeps a white background in its style and two %s slots
    // for the link and the title.
    EXPECT_EQ(GetItemFormat(m_Menu, eMainMenu, false),
              "<a href=\"%s\" style=\"font-family:'Arial'; font-size:10; color:black;font-weight:normal;"
              "font-style:normal; text-decoration:none; background-color:white;\">%s</a>");
    m_Menu.m_UseExternalCss = true;
    // Under external CSS the format keeps only the link and the title slots, whatever the item
    // kind.
    EXPECT_EQ(GetItemFormat(m_Menu, eSelSubMenu, false), "<a href=\"%s\">%s</a>");
}

// GetItemHtml must not treat its texts as a format: %s and %n in the style text, the link and the
// title are expected back verbatim, and &, < and > in the title are not escaped.
TEST_F(MenuHtml, UserTextIsCopiedAsItStandsPercentSignsIncluded) {
    m_Menu.m_Items[eMainMenu].Additional = "width:100%;%s%n";
    m_Menu.m_Items[eMainMenu].Left.Set("5");
    // With true as the third argument, the expected style has no background colour, unlike the
    // false case above, and margin-left from Left comes first.
    const std::string item = GetItemHtml(m_Menu, eMainMenu, true, "a%s.html", "A & <B> %n");
    EXPECT_EQ(item, "<a href=\"a%s.html\" style=\"margin-left:5px;font-family:'Arial'; font-size:10; "
                    "color:black;font-weight:normal;font-style:normal; text-decoration:none;"
                    "width:100%;%s%n\">A & <B> %n</a>");
}

TEST_F(MenuHtml, LineBreakLayoutWithOuterTable) {
    m_Menu.m_Width.Set("150");
    m_Menu.m_Top.Set("10");
    m_Menu.m_Additional = "border:0;";
    const std::string html = Menu(m_History);
    // The two spaces follow from the attribute text starting with its own space, as
    // GetMenuAttributes shows further down; margin-top comes from m_Top and width from m_Width.
    const std::string open = "<table  style=\"background-color:white;margin-top:10px;width:150px;"
                             "border:0;\"><tr><td>\n";
    ASSERT_EQ(html.substr(0, open.size()), open);
    // 19 is the length of "</td></tr></table>\n".
    EXPECT_EQ(html.substr(html.size() - 19), "</td></tr></table>\n");
    // "Home</a>" has 8 characters, so the first line break must follow the Home item directly.
    EXPECT_EQ(html.find("<br>\n"), html.find("Home</a>") + 8);
    const auto sel = GetItemHtml(m_Menu, eSelSubMenu, false, "history.html", "History") + "<br>\n";
    const auto sub = GetItemHtml(m_Menu, eSubMenu, false, "team.html", "Team") + "<br>\n";
    // Team then History, each with its break: the sub-item format for Team and the selected one
    // for History, in tree order.
    EXPECT_NE(html.find(sub + sel), std::string::npos);
}

TEST_F(MenuHtml, TableLayoutGivesTheParentPlainMainAttributes) {
    m_Menu.m_Layout = EMenuLayout::TableItems;
    m_Menu.m_Items[eMainMenu].Color = 0x0000FF;   // red
    m_Menu.m_Items[eSelSubMenu].Color = 0x00FF00; // lime
    m_Menu.m_Items[eSubMenu].Color = 0xFF0000;    // blue
    const std::string html = Menu(m_Team);
    // 43 is the length of the expected start: the table tag with its white background, the newline
    // and "<tr".
    EXPECT_EQ(html.substr(0, 43), "<table style=\"background-color:white;\">\n<tr");
    // About, as the parent of the current page, gets the plain main-item colour rather than a
    // selected one.
    EXPECT_NE(html.find("<tr style=\"background-color:red\"><td>\n<a href=\"about.html\""),
              std::string::npos);
    EXPECT_NE(html.find("<tr style=\"background-color:lime\"><td>\n<a href=\"team.html\""),
              std::string::npos);
    EXPECT_NE(html.find("<tr style=\"background-color:blue\"><td>\n<a href=\"history.html\""),
              std::string::npos);
    // 9 is the length of "</table>\n".
    EXPECT_EQ(html.substr(html.size() - 9), "</table>\n");
}

TEST_F(MenuHtml, PagesLeftOutOfTheMenu) {
    m_Menu.m_UseExternalCss = true;
    m_Team->WebPage()->ShowInMenu = false;
    m_History->WebPage()->ShowInMenu = false;
    // The current main page keeps an empty nested list for its hidden sub-pages.
    EXPECT_NE(Menu(m_About).find("<li>\n<ul style=\"list-style-type:none\">\n</ul>\n</li>\n"),
              std::string::npos);
    // A hidden current sub-page gets no item, its parent still lists.
    EXPECT_EQ(Menu(m_Team).find("team.html"), std::string::npos);
    // A hidden main page hides its branch, the current page included.
    m_About->WebPage()->ShowInMenu = false;
    m_Home->WebPage()->ShowInMenu = false;
    // With both main pages hidden the list layout still writes its empty outer list.
    EXPECT_EQ(Menu(m_Team), "<ul id=\"submenu\">\n</ul>\n");
    m_Menu.m_UseExternalCss = false;
    m_Menu.m_Layout = EMenuLayout::LineBreaks;
    // The line-break layout without external CSS writes nothing at all for the same tree.
    EXPECT_EQ(Menu(m_Team), "");
}

// ShowMenu of the current page alone decides; the other pages still being in the menu does not
// matter.
TEST_F(MenuHtml, PageWithoutMenuGetsNothingInEveryLayout) {
    m_Team->WebPage()->ShowMenu = false;
    for (EMenuLayout layout : {EMenuLayout::LineBreaks, EMenuLayout::ListItems, EMenuLayout::TableItems}) {
        m_Menu.m_Layout = layout;
        EXPECT_EQ(Menu(m_Team), "");
    }
}

TEST(MenuPieces, AttributeTextsWithAndWithoutExternalCss) {
    CMenuSettings menu;
    menu.m_Width.Set("120");
    menu.m_Additional = "x:y;";
    // Without external CSS the width from m_Width is written in px, and m_Additional is appended
    // after it.
    EXPECT_EQ(GetMenuAttributes(menu), " style=\"background-color:white;width:120px;x:y;\"");
    EXPECT_EQ(GetSubMenuAttributes(menu), " style=\"list-style-type:none; background-color:white;x:y;\"");
    EXPECT_EQ(GetActiveMainItemAttributes(menu), " style=\"background-color:white\"");
    menu.m_UseExternalCss = true;
    EXPECT_EQ(GetMenuAttributes(menu), " style=\"background-color:white;width:120px;x:y;\"");
    // With external CSS the sub-menu list is named by id instead of styled, while the outer menu
    // attributes above stay the same.
    EXPECT_EQ(GetSubMenuAttributes(menu), " id=\"submenu\"");
    EXPECT_EQ(GetMainItemAttributes(menu), "");
    EXPECT_EQ(GetSubItemAttributes(menu), "");
    // Selected main items, active main items and selected sub-items are all marked with the same
    // id under external CSS.
    EXPECT_EQ(GetSelMainItemAttributes(menu), " id=\"active\"");
    EXPECT_EQ(GetActiveMainItemAttributes(menu), " id=\"active\"");
    EXPECT_EQ(GetSelSubItemAttributes(menu), " id=\"active\"");
}

} // namespace
