/*
 * Checks the page-tree commands on the fixture's site. NewWebSite replaces the whole project.
 * AddPage appends a page at the end of the selected page's level, or after the last main page when
 * the root is selected. AddSubPage appends under a main page. RemovePage first asks for
 * confirmation and then puts the editors' text save question. Each command that acts selects what
 * it added, or the node before what it removed, and marks the project; a refused or declined
 * command leaves the tree, the selection and the flags as they were. New pages take their menu
 * flags under the parent's menu rule, and their generated names skip titles already taken.
 */
#include "workspace/project/pagecommands.h"

#include "openprojectfixture.h"

#include <gtest/gtest.h>

namespace {

using PageCommands = OpenProjectTest;

TEST_F(PageCommands, NewWebSiteReplacesTheProjectByAModifiedSite) {
    m_Open.m_Project.m_ProjectFile = "/old/site.wst";
    // The colour and the file name set here show that no table entry or file of the old project
    // survives the replacement.
    m_Open.m_Project.m_Tables.m_Colors.AddColor("red", "red", "#FF0000");
    NewWebSite(m_Open, m_Editors);
    EXPECT_EQ(Shape(), "0new website ");
    EXPECT_EQ(m_Open.Selected(), m_Open.m_Project.m_Pages.Root());
    EXPECT_TRUE(Site().Modified);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Changed());
    EXPECT_EQ(m_Open.m_Project.m_ProjectFile, "");
    EXPECT_EQ(m_Open.m_Project.m_Tables.m_Colors.Count(), 0u);
    EXPECT_EQ(m_Editors.m_Cleared, 1);
}

struct AddCase {
    const char* Selected;
    bool SubPage;
    const char* Shape; ///< empty: nothing added
};

void PrintTo(const AddCase& xCase, std::ostream* xOut) {
    *xOut << (xCase.SubPage ? "sub page at " : "page at ") << xCase.Selected;
}

class AddPages : public OpenProjectTest, public testing::WithParamInterface<AddCase> {};

TEST_P(AddPages, AddsBesideOrBelowTheSelection) {
    const AddCase& c = GetParam();
    m_Open.Select(&Node(c.Selected));
    CPageNode* added = c.SubPage ? AddSubPage(m_Open, m_Dialogs) : AddPage(m_Open, m_Dialogs);
    // An empty expected shape marks a refused command: it returns null and leaves the tree and the
    // project's flags untouched.
    if (!*c.Shape) {
        EXPECT_EQ(added, nullptr);
        EXPECT_EQ(Shape(), "0Site 1A 2A1 2A2 1B ");
        EXPECT_FALSE(Modified());
        return;
    }
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Shape(), c.Shape);
    EXPECT_EQ(m_Open.Selected(), added);
    EXPECT_TRUE(added->WebPage()->Modified);
    EXPECT_TRUE(added->WebPage()->ShowInMenu);
    EXPECT_TRUE(added->WebPage()->ShowMenu);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Changed());
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
}

// A page added at A goes after B, the last main page, and one added at A1 goes after A2, at the
// end of A's sub-pages. Sub-pages are refused at the root and at a sub-page, as there is no third
// level.
INSTANTIATE_TEST_SUITE_P(Positions, AddPages,
                         testing::Values(AddCase{"Site", false, "0Site 1A 2A1 2A2 1B 1new page "},
                                         AddCase{"A", false, "0Site 1A 2A1 2A2 1B 1new page "},
                                         AddCase{"A1", false, "0Site 1A 2A1 2A2 2new page 1B "},
                                         AddCase{"A", true, "0Site 1A 2A1 2A2 2new page 1B "},
                                         AddCase{"B", true, "0Site 1A 2A1 2A2 1B 2new page "},
                                         AddCase{"Site", true, ""}, AddCase{"A1", true, ""}));

// Each add selects the new page, so the next one follows it: the three adds make "new page", "new
// page_1" and "new page_2". Renaming _1 to _3 frees that name, so the fourth add takes "new
// page_1", the first free suffix, and lands at the end.
TEST_F(PageCommands, NamesOfNewPagesSkipTakenOnes) {
    for (int i = 0; i < 3; ++i)
        AddPage(m_Open, m_Dialogs);
    Node("new page_1").WebPage()->Title = "new page_3";
    m_Open.SelectRoot();
    AddPage(m_Open, m_Dialogs);
    EXPECT_EQ(Shape(), "0Site 1A 2A1 2A2 1B 1new page 1new page_3 1new page_2 1new page_1 ");
}

// A2's new sibling sits under the hidden A, so it is still added but refused its menu place with
// an error, while ShowMenu keeps the value a new page gets.
TEST_F(PageCommands, PageAddedBelowAMainPageHiddenFromTheMenuIsRefusedItsPlace) {
    Page("A").ShowInMenu = false;
    m_Open.Select(&Node("A2"));
    CPageNode* added = AddPage(m_Open, m_Dialogs);
    EXPECT_EQ(Shown(),
              "message: This page cannot be shown in the menu, as its parent page is not shown there!");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Error");
    EXPECT_FALSE(added->WebPage()->ShowInMenu);
    EXPECT_TRUE(added->WebPage()->ShowMenu);
}

// B's sub-page copies B's ShowMenu, which is false, and B's ShowInMenu, which is true.
TEST_F(PageCommands, SubPageTakesTheMenuFlagsOfItsMainPage) {
    Page("B").ShowMenu = false;
    m_Open.Select(&Node("B"));
    CPageNode* added = AddSubPage(m_Open, m_Dialogs);
    EXPECT_TRUE(added->WebPage()->ShowInMenu);
    EXPECT_FALSE(added->WebPage()->ShowMenu);
}

struct RemoveCase {
    const char* Selected;
    const char* Shape;
    const char* SelectedAfter;
};

void PrintTo(const RemoveCase& xCase, std::ostream* xOut) {
    *xOut << "remove " << xCase.Selected;
}

class RemovePages : public OpenProjectTest, public testing::WithParamInterface<RemoveCase> {};

TEST_P(RemovePages, RemovesThePageAndSelectsTheNodeBefore) {
    const RemoveCase& c = GetParam();
    m_Open.Select(&Node(c.Selected));
    // One Yes answers the confirmation; the text question that follows is answered by the editors'
    // m_SaveText.
    m_Dialogs.m_Answers = {EAnswer::Yes};
    CPageNode* selected = RemovePage(m_Open, m_Dialogs, m_Editors);
    EXPECT_EQ(Shown(), "yes/no: Do you really want to remove the actual page? | text question");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Warning");
    EXPECT_EQ(Shape(), c.Shape);
    EXPECT_EQ(selected, &Node(c.SelectedAfter));
    EXPECT_EQ(m_Open.Selected(), selected);
    EXPECT_TRUE(Modified());
}

// Removing A also removes A1 and A2 and selects the root; removing B selects A2, the node just
// before it in tree order.
INSTANTIATE_TEST_SUITE_P(Pages, RemovePages,
                         testing::Values(RemoveCase{"A", "0Site 1B ", "Site"},
                                         RemoveCase{"A1", "0Site 1A 2A2 1B ", "A"},
                                         RemoveCase{"B", "0Site 1A 2A1 2A2 ", "A2"}));

// With A gone, the current page falls to B, the first page left.
TEST_F(PageCommands, RemovingTheCurrentPageLetsThePageTabFindTheFirstPage) {
    m_Open.Select(&Node("A"));
    m_Dialogs.m_Answers = {EAnswer::Yes};
    RemovePage(m_Open, m_Dialogs, m_Editors);
    EXPECT_EQ(m_Open.m_Project.m_Pages.GetCurrentPageNode(), &Node("B"));
}

TEST_F(PageCommands, RemoveAnsweredNoOrRefusedByTheTextQuestionRemovesNothing) {
    m_Open.Select(&Node("A1"));
    // The No stops the removal before the text question. The second try answers Yes but has the
    // text question refused, so neither try removes anything.
    m_Dialogs.m_Answers = {EAnswer::No};
    EXPECT_EQ(RemovePage(m_Open, m_Dialogs, m_Editors), nullptr);
    m_Editors.m_SaveText = false;
    m_Dialogs.m_Answers = {EAnswer::Yes};
    EXPECT_EQ(RemovePage(m_Open, m_Dialogs, m_Editors), nullptr);
    EXPECT_EQ(Shown(), "yes/no: Do you really want to remove the actual page? | "
                       "yes/no: Do you really want to remove the actual page? | text question");
    EXPECT_EQ(Shape(), "0Site 1A 2A1 2A2 1B ");
    EXPECT_EQ(m_Open.Selected(), &Node("A1"));
    EXPECT_FALSE(Modified());
}

TEST_F(PageCommands, TheRootIsNotRemoved) {
    // With the root selected, RemovePage returns null before it asks anything.
    m_Dialogs.m_Answers = {EAnswer::Yes};
    EXPECT_EQ(RemovePage(m_Open, m_Dialogs, m_Editors), nullptr);
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
    EXPECT_EQ(Shape(), "0Site 1A 2A1 2A2 1B ");
}

} // namespace
