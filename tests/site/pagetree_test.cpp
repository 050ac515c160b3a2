/*
 * Tests the two-level page tree: a site root whose children are main pages, whose children are
 * sub-pages, with no deeper level. The fixture builds a small site in SetUp through SetSite and
 * AddPage and looks nodes up by their text in TreeOrder. It also renders the whole tree as a shape
 * string of level and text per node, so one comparison checks both order and depth after a move or
 * a removal. The move cases are table-driven: each expects either the changed shape or, when the
 * move is refused, the original one.
 */
#include "site/model/pagetree.h"

#include <gtest/gtest.h>

namespace {

// A site with main pages A (sub-pages A1, A2) and B.
class PageTreeTest : public testing::Test {
protected:
    void SetUp() override {
        // SetSite returns the root node, so it must come before any AddPage, which needs a parent.
        CPageNode& root = m_Tree.SetSite(std::make_unique<CWebSite>("Site"));
        CPageNode* a = Add(root, "A");
        Add(*a, "A1");
        Add(*a, "A2");
        Add(root, "B");
    }

    CPageNode* Add(CPageNode& xParent, const char* xTitle) {
        // AddPage returns nullptr when it refuses a page; Add passes that on, so
        // RefusesAPageBelowASubPage can check it.
        return m_Tree.AddPage(xParent, std::make_unique<CWebPage>(xTitle));
    }

    // Linear search in tree order, so with duplicate texts the first match wins. Throwing makes a
    // misspelled name fail the test at once instead of dereferencing null.
    CPageNode& Node(const std::string& xText) {
        for (CPageNode* node : m_Tree.TreeOrder())
            if (node->Text() == xText) return *node;
        throw std::logic_error("no node " + xText);
    }

    // Node texts in tree order, each after its level.
    std::string Shape() const {
        std::string shape;
        for (const CPageNode* node : m_Tree.TreeOrder())
            shape += std::to_string(node->Level()) + node->Text() + " ";
        return shape;
    }

    CPageTree m_Tree;
};

TEST_F(PageTreeTest, KeepsPagesInTreeOrderWithTheirLevels) {
    EXPECT_EQ(Shape(), "0Site 1A 2A1 2A2 1B ");
    EXPECT_EQ(m_Tree.GetWebSite()->Title, "Site");
    EXPECT_TRUE(m_Tree.HasPages());
    EXPECT_EQ(Node("A2").Parent(), &Node("A"));
    // A2 is A's second child, so its index is 1, counted from zero.
    EXPECT_EQ(Node("A2").Index(), 1u);
    // A main page carries a WebPage but no WebSite, and the root only a WebSite.
    EXPECT_EQ(Node("A").WebSite(), nullptr);
    EXPECT_EQ(m_Tree.Root()->WebPage(), nullptr);
}

TEST_F(PageTreeTest, RefusesAPageBelowASubPage) {
    EXPECT_EQ(Add(Node("A1"), "deep"), nullptr);
    EXPECT_EQ(Shape(), "0Site 1A 2A1 2A2 1B ");
}

TEST_F(PageTreeTest, PreviousFollowsTreeOrder) {
    // Previous walks tree order and not siblings: before B comes A2, the last sub-page of A, not A
    // itself.
    EXPECT_EQ(m_Tree.Previous(Node("B")), &Node("A2"));
    EXPECT_EQ(m_Tree.Previous(Node("A1")), &Node("A"));
    EXPECT_EQ(m_Tree.Previous(*m_Tree.Root()), nullptr);
}

enum class EMove { FirstChild, Before, After };

struct MoveCase {
    const char* Node;
    const char* Target;
    EMove Move;
    bool Moved;
    const char* Shape;
};

void PrintTo(const MoveCase& xCase, std::ostream* xOut) {
    // Indexed by the enum's value, so this array must keep the order of EMove.
    const char* how[] = {" below ", " before ", " after "};
    *xOut << xCase.Node << how[static_cast<int>(xCase.Move)] << xCase.Target;
}

// Each case gets a fresh copy of the SetUp site, so no move sees an earlier case's result.
class PageTreeMoveTest : public PageTreeTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(PageTreeMoveTest, MovesOnlyWithinTwoLevels) {
    const MoveCase& c = GetParam();
    CPageNode& target = std::string(c.Target) == "Site" ? *m_Tree.Root() : Node(c.Target);
    bool moved = false;
    switch (c.Move) {
    case EMove::FirstChild:
        moved = m_Tree.MoveToFirstChild(Node(c.Node), target);
        break;
    case EMove::Before:
        moved = m_Tree.MoveBefore(Node(c.Node), target);
        break;
    case EMove::After:
        moved = m_Tree.MoveAfter(Node(c.Node), target);
        break;
    }
    EXPECT_EQ(moved, c.Moved);
    EXPECT_EQ(Shape(), c.Shape);
}

// Moving B before A1 makes B a level-2 sub-page of A. A cannot go below B or before A1 because its
// own sub-pages would land at level 3. Nothing moves before or after the root or relative to
// itself. A after B carries A1 and A2 along, and A1 below Site becomes a main page ahead of A.
INSTANTIATE_TEST_SUITE_P(
    Moves, PageTreeMoveTest,
    testing::Values(MoveCase{"A2", "B", EMove::FirstChild, true, "0Site 1A 2A1 1B 2A2 "},
                    MoveCase{"A2", "B", EMove::Before, true, "0Site 1A 2A1 1A2 1B "},
                    MoveCase{"B", "A1", EMove::Before, true, "0Site 1A 2B 2A1 2A2 "},
                    MoveCase{"B", "A", EMove::Before, true, "0Site 1B 1A 2A1 2A2 "},
                    MoveCase{"A2", "A1", EMove::Before, true, "0Site 1A 2A2 2A1 1B "},
                    MoveCase{"A1", "Site", EMove::FirstChild, true, "0Site 1A1 1A 2A2 1B "},
                    MoveCase{"A", "B", EMove::FirstChild, false, "0Site 1A 2A1 2A2 1B "},
                    MoveCase{"A", "A1", EMove::Before, false, "0Site 1A 2A1 2A2 1B "},
                    MoveCase{"A", "A", EMove::FirstChild, false, "0Site 1A 2A1 2A2 1B "},
                    MoveCase{"B", "A1", EMove::FirstChild, false, "0Site 1A 2A1 2A2 1B "},
                    MoveCase{"B", "Site", EMove::Before, false, "0Site 1A 2A1 2A2 1B "},
                    MoveCase{"B", "B", EMove::Before, false, "0Site 1A 2A1 2A2 1B "},
                    MoveCase{"A", "B", EMove::After, true, "0Site 1B 1A 2A1 2A2 "},
                    MoveCase{"A1", "A2", EMove::After, true, "0Site 1A 2A2 2A1 1B "},
                    MoveCase{"A1", "B", EMove::After, true, "0Site 1A 2A2 1B 1A1 "},
                    MoveCase{"B", "A2", EMove::After, true, "0Site 1A 2A1 2A2 2B "},
                    MoveCase{"A", "A2", EMove::After, false, "0Site 1A 2A1 2A2 1B "},
                    MoveCase{"B", "Site", EMove::After, false, "0Site 1A 2A1 2A2 1B "},
                    MoveCase{"B", "B", EMove::After, false, "0Site 1A 2A1 2A2 1B "}));

TEST_F(PageTreeTest, RemovingForgetsTheCurrentPageInsideIt) {
    m_Tree.SetCurrentPageNode(&Node("A2"));
    // B holds no sub-page, so removing it leaves the current page A2 in place.
    m_Tree.RemovePage(Node("B"));
    EXPECT_EQ(m_Tree.GetCurrentPageNode(), &Node("A2"));
    // Removing A also removes A2, so the current page is cleared and only the root is left.
    m_Tree.RemovePage(Node("A"));
    EXPECT_EQ(Shape(), "0Site ");
    EXPECT_FALSE(m_Tree.HasPages());
    EXPECT_EQ(m_Tree.GetCurrentPageNode(), nullptr);
    // The root cannot be removed; the call leaves it in place.
    m_Tree.RemovePage(*m_Tree.Root());
    EXPECT_NE(m_Tree.Root(), nullptr);
}

TEST_F(PageTreeTest, CurrentPageDefaultsToTheFirstMainPage) {
    // Before any SetCurrentPageNode the first main page, A, counts as current.
    EXPECT_EQ(m_Tree.GetCurrentPageNode(), &Node("A"));
    m_Tree.SetCurrentPageNode(&Node("B"));
    EXPECT_EQ(m_Tree.GetCurrentPageNode(), &Node("B"));
    // Clear drops the site as well, so both the current page and the site read back as null.
    m_Tree.Clear();
    EXPECT_EQ(m_Tree.GetCurrentPageNode(), nullptr);
    EXPECT_EQ(m_Tree.GetWebSite(), nullptr);
    EXPECT_FALSE(m_Tree.HasPages());
}

TEST_F(PageTreeTest, NewPageNameSkipsTakenNames) {
    // Taken names are counted across every level: "new page_1" under A still blocks _1. The
    // smallest free suffix is chosen, so with _1 and _3 taken the result is _2, then _4. The
    // site's title counts too, giving "Site_1".
    EXPECT_EQ(m_Tree.NewPageName("new page"), "new page");
    Add(*m_Tree.Root(), "new page");
    Add(Node("A"), "new page_1");
    Add(*m_Tree.Root(), "new page_3");
    EXPECT_EQ(m_Tree.NewPageName("new page"), "new page_2");
    Add(*m_Tree.Root(), "new page_2");
    EXPECT_EQ(m_Tree.NewPageName("new page"), "new page_4");
    EXPECT_EQ(m_Tree.NewPageName("Site"), "Site_1");
}

} // namespace
