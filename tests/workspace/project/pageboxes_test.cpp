/*
 * Checks the page check boxes and the menu rule. A click on the selected page applies the rule
 * that ticking "is HTML" or "special converter" unticks the other, marks the project modified and
 * changed, and shows no box. A sub-page under a main page hidden from the menu is refused a menu
 * place with an error. A click with no page selected does nothing. RepairShownPage fixes a page
 * loaded with broken flags, and marks the project only when it changed something.
 */
#include "workspace/project/pageboxes.h"

#include "openprojectfixture.h"
#include "site/projectfile/projectloader.h"
#include "site/projectfile/projectwriter.h"
#include "tests/site/ProjectFolder.h"

#include <gtest/gtest.h>

namespace {

struct BoxCase {
    EPageBox Box;
    bool Ticked;
    bool HtmlBefore, OwnBefore;
    bool Html, Own, ShowInMenu, ShowMenu;
};

// The array is indexed by EPageBox's value, so it has to list the boxes in the enum's order.
void PrintTo(const BoxCase& xCase, std::ostream* xOut) {
    const char* names[] = {"is HTML", "special converter", "show in menu", "show menu"};
    *xOut << names[static_cast<int>(xCase.Box)] << (xCase.Ticked ? " ticked" : " unticked");
}

class PageBoxes : public OpenProjectTest, public testing::WithParamInterface<BoxCase> {};

// Every click changes the page and marks the project: the converter flags change the page,
// the menu flags every page's menu.
TEST_P(PageBoxes, ApplyTheRuleAndMarkTheProject) {
    const BoxCase& c = GetParam();
    CWebPage& page = Page("B");
    page.HTML = c.HtmlBefore;
    page.OWN = c.OwnBefore;
    m_Open.Select(&Node("B"));
    ClickPageBox(m_Open, c.Box, c.Ticked, m_Dialogs);
    EXPECT_EQ(page.HTML, c.Html);
    EXPECT_EQ(page.OWN, c.Own);
    EXPECT_EQ(page.ShowInMenu, c.ShowInMenu);
    EXPECT_EQ(page.ShowMenu, c.ShowMenu);
    EXPECT_EQ(PageBoxTicked(page, c.Box), c.Ticked);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Changed());
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, PageBoxes,
    testing::Values(BoxCase{EPageBox::IsHtml, true, false, true, true, false, true, true},
                    BoxCase{EPageBox::IsHtml, false, true, false, false, false, true, true},
                    BoxCase{EPageBox::SpecialConverter, true, true, false, false, true, true, true},
                    BoxCase{EPageBox::SpecialConverter, false, false, true, false, false, true, true},
                    BoxCase{EPageBox::ShowInMenu, false, false, false, false, false, false, true},
                    BoxCase{EPageBox::ShowMenu, false, false, false, false, false, true, false}));

TEST_F(OpenProjectTest, ASubPageGetsNoMenuPlaceBelowAHiddenMainPage) {
    // Both are hidden, so A1's tick is refused because of A and not because A1 was already shown.
    Page("A").ShowInMenu = false;
    Page("A1").ShowInMenu = false;
    m_Open.Select(&Node("A1"));
    ClickPageBox(m_Open, EPageBox::ShowInMenu, true, m_Dialogs);
    EXPECT_FALSE(Page("A1").ShowInMenu);
    EXPECT_EQ(Shown(),
              "message: This page cannot be shown in the menu, as its parent page is not shown there!");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Error");
    EXPECT_FALSE(Modified());
    // Unticking the main page does not clear A2's own flag; the rule only refuses a tick below a
    // hidden page.
    m_Open.Select(&Node("A"));
    ClickPageBox(m_Open, EPageBox::ShowInMenu, false, m_Dialogs);
    EXPECT_TRUE(Page("A2").ShowInMenu);
}

TEST_F(OpenProjectTest, BoxesNeedASelectedPage) {
    // The fixture selects the root, which is not a page, so the click changes nothing.
    ClickPageBox(m_Open, EPageBox::ShowMenu, false, m_Dialogs);
    EXPECT_FALSE(Modified());
}

// Showing a loaded page repairs what breaks the rules, and the repair is saved.
TEST_F(OpenProjectTest, RepairsOfALoadedPageMarkTheProject) {
    // HTML together with OWN, and A hidden from the menu, both break the rules; the write and the
    // load keep them, as the ASSERT on OWN checks.
    Page("A").HTML = Page("A").OWN = true;
    Page("A").ShowInMenu = false;
    TempFolder folder;
    ASSERT_TRUE(WriteWebSite(m_Open.m_Project, m_Dialogs, folder.Path("site.wst")));
    COpenProject open;
    ASSERT_TRUE(LoadWebSite(open.m_Project, m_Dialogs, folder.Path("site.wst")));
    ASSERT_TRUE(m_Dialogs.m_Shown.empty()) << m_Dialogs.m_Shown[0].text;
    CPageNode& a = *open.m_Project.m_Pages.Root()->Child(0);
    ASSERT_TRUE(a.WebPage()->OWN);

    // The repair keeps HTML and drops OWN, and it is saved with the project because it marks it
    // modified.
    RepairShownPage(open, a, m_Dialogs);
    EXPECT_TRUE(a.WebPage()->HTML);
    EXPECT_FALSE(a.WebPage()->OWN);
    EXPECT_TRUE(open.m_Project.m_Modified);

    open.m_Project.ResetModified();
    // A1 still claims a menu place under the hidden A, so the repair turns it off and shows the
    // same error as a click would.
    RepairShownPage(open, *a.Child(0), m_Dialogs);
    EXPECT_FALSE(a.Child(0)->WebPage()->ShowInMenu);
    EXPECT_EQ(Shown(),
              "message: This page cannot be shown in the menu, as its parent page is not shown there!");
    EXPECT_TRUE(open.m_Project.m_Modified);

    open.m_Project.ResetModified();
    // On pages already repaired there is nothing left to change, so the project stays unmodified.
    RepairShownPage(open, a, m_Dialogs);
    RepairShownPage(open, *a.Child(0), m_Dialogs);
    EXPECT_FALSE(open.m_Project.m_Modified);
}

} // namespace
