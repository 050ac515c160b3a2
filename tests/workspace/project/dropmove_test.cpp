#include "workspace/project/dropmove.h"

#include "openprojectfixture.h"

#include <gtest/gtest.h>

namespace {

using P = EDropPosition;

struct DropCase {
    const char* Dragged;
    const char* Target; ///< empty: no node under the mouse
    EDropPosition Position;
    const char* Shape; ///< the tree after the drop; the start shape when refused
};

void PrintTo(const DropCase& xCase, std::ostream* xOut) {
    const char* where[] = {"on", "above", "below", "on the free space,"};
    *xOut << xCase.Dragged << " dropped " << where[static_cast<int>(xCase.Position)] << " " << xCase.Target;
}

constexpr const char* kStart = "0Site 1A 2A1 2A2 1B ";

class DropMoves : public OpenProjectTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropMoves, MoveOnDropOrChangeNothing) {
    const DropCase& c = GetParam();
    CPageNode* target = *c.Target ? &Node(c.Target) : nullptr;
    const bool allowed =
        DropAllowed(Node(c.Dragged), DecideDrop(m_Open.m_Project.m_Pages, target, c.Position));
    const bool moved = MoveByDrop(m_Open, Node(c.Dragged), target, c.Position, m_Dialogs);
    EXPECT_EQ(Shape(), c.Shape);
    EXPECT_EQ(moved, std::string(c.Shape) != kStart);
    EXPECT_EQ(allowed, moved);
    EXPECT_EQ(Modified(), moved);
    EXPECT_EQ(Changed(), moved);
    EXPECT_EQ(m_Open.Selected(), moved ? &Node(c.Dragged) : m_Open.m_Project.m_Pages.Root());
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Positions, DropMoves,
                         testing::Values(
                             // on a node: first child of the root or a main page
                             DropCase{"A2", "B", P::OnItem, "0Site 1A 2A1 1B 2A2 "},
                             DropCase{"B", "A", P::OnItem, "0Site 1A 2B 2A1 2A2 "},
                             DropCase{"A1", "Site", P::OnItem, "0Site 1A1 1A 2A2 1B "},
                             DropCase{"B", "A1", P::OnItem, kStart}, // no third level
                             DropCase{"A", "B", P::OnItem,
                                      kStart}, // a main page with sub-pages stays a main page
                             DropCase{"A", "A", P::OnItem, kStart}, // not into itself
                             // above a node: before it
                             DropCase{"B", "A", P::AboveItem, "0Site 1B 1A 2A1 2A2 "},
                             DropCase{"B", "A2", P::AboveItem, "0Site 1A 2A1 2B 2A2 "},
                             DropCase{"A2", "B", P::AboveItem, "0Site 1A 2A1 1A2 1B "},
                             DropCase{"A", "A2", P::AboveItem, kStart}, // into its own sub-pages
                             DropCase{"B", "Site", P::AboveItem, kStart},
                             // below a node: after it, so the end of every level is reachable
                             DropCase{"A", "B", P::BelowItem, "0Site 1B 1A 2A1 2A2 "},
                             DropCase{"A1", "A2", P::BelowItem, "0Site 1A 2A2 2A1 1B "},
                             DropCase{"A1", "B", P::BelowItem, "0Site 1A 2A2 1B 1A1 "},
                             DropCase{"B", "Site", P::BelowItem, "0Site 1B 1A 2A1 2A2 "},
                             DropCase{"A", "A1", P::BelowItem, kStart}, // a third level
                             DropCase{"A1", "A", P::BelowItem, "0Site 1A 2A2 1A1 1B "},
                             // on the free space below the tree: after the last main page
                             DropCase{"A2", "", P::OnViewport, "0Site 1A 2A1 1B 1A2 "},
                             DropCase{"A", "", P::OnViewport, "0Site 1B 1A 2A1 2A2 "},
                             DropCase{"B", "", P::OnViewport, kStart}, // already there
                             DropCase{"A1", "", P::OnItem, kStart},    // no node under the mouse
                             DropCase{"A1", "A1", P::AboveItem, kStart}));

TEST_F(OpenProjectTest, DropDecisionNamesTheMoveAndItsNode) {
    const RDropDecision onSub = DecideDrop(m_Open.m_Project.m_Pages, &Node("A1"), P::OnItem);
    EXPECT_EQ(onSub.Move, EDropMove::None);
    const RDropDecision belowRoot = DecideDrop(m_Open.m_Project.m_Pages, &Node("Site"), P::BelowItem);
    EXPECT_EQ(belowRoot.Move, EDropMove::FirstChild);
    EXPECT_EQ(belowRoot.Target, &Node("Site"));
    const RDropDecision free = DecideDrop(m_Open.m_Project.m_Pages, nullptr, P::OnViewport);
    EXPECT_EQ(free.Move, EDropMove::After);
    EXPECT_EQ(free.Target, &Node("B"));
}

} // namespace
