/*
 * Checks moves, branch insertions, removals, detaching and sorting on node trees, judged by the
 * Shape string label(children...) and by counts of handles into a tree. Most cases start from the
 * fixture tree root(a(a1,a2),b(b1)), held through six handles, and a second tree x whose child y
 * holds z. A refused edit returns false or npos and must leave the shape as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/CLW_Message.h"
#include "runtime/CLW_Node.h"
#include "tests/runtime/NodeFixture.h"

namespace loom {
namespace {

using NodeEdit = NodeFixture;
using NodeOp = bool (Node::*)(const Node&);

TEST_F(NodeEdit, MovesRelinkWithinTheTree) {
    struct Case {
        const char* mover;
        NodeOp op;
        const char* target;
        bool done;
        const char* shape;
    };
    // MoveToFirstLeaf and MoveToLastLeaf put the mover under the target's first or last leaf, a1
    // or b1 here. MoveToParent puts the mover in the target's place with the target as its child.
    const std::vector<Case> cases{
        {"a1", &Node::MoveToFirstChild, "b", true, "root(a(a2),b(a1,b1))"},
        {"a1", &Node::MoveToLastChild, "b", true, "root(a(a2),b(b1,a1))"},
        {"a2", &Node::MoveToFirstSibling, "a2", true, "root(a(a2,a1),b(b1))"},
        {"a1", &Node::MoveToLastSibling, "a1", true, "root(a(a2,a1),b(b1))"},
        {"b1", &Node::MoveToFirstLeaf, "root", true, "root(a(a1(b1),a2),b)"},
        {"a1", &Node::MoveToLastLeaf, "root", true, "root(a(a2),b(b1(a1)))"},
        {"a1", &Node::MoveToNextSibling, "b", true, "root(a(a2),b(b1),a1)"},
        {"b1", &Node::MoveToPrevSibling, "a2", true, "root(a(a1,b1,a2),b)"},
        {"a1", &Node::MoveToParent, "b1", true, "root(a(a2),b(a1(b1)))"},
        {"b1", &Node::MoveAboveRoot, "a", true, "b1(root(a(a1,a2),b))"},
        // refused: no parent at the target, another tree, npos
        {"a", &Node::MoveToNextSibling, "root", false, FIXTURE_SHAPE},
        {"a", &Node::MoveToFirstChild, "y", false, FIXTURE_SHAPE},
        {"a", &Node::MoveToFirstChild, "npos", false, FIXTURE_SHAPE},
        // refused: the record would land beside itself or inside its own subtree
        {"a", &Node::MoveToNextSibling, "a", false, FIXTURE_SHAPE},
        {"a", &Node::MoveToPrevSibling, "a", false, FIXTURE_SHAPE},
        {"a", &Node::MoveToFirstChild, "a1", false, FIXTURE_SHAPE},
        {"a", &Node::MoveToLastChild, "a", false, FIXTURE_SHAPE},
        {"a", &Node::MoveToLastLeaf, "a", false, FIXTURE_SHAPE},
        {"a", &Node::MoveToPrevSibling, "a2", false, FIXTURE_SHAPE},
        {"a", &Node::MoveToParent, "a1", false, FIXTURE_SHAPE},
        {"root", &Node::MoveAboveRoot, "b", false, FIXTURE_SHAPE},
    };
    // A fresh tree per case, so each refused move is checked against the untouched fixture shape.
    for (const Case& c : cases) {
        NodeTree f;
        EXPECT_EQ((f[c.mover].*c.op)(f[c.target]), c.done) << c.mover << " to " << c.target;
        EXPECT_EQ(Shape(f.root.Root()), c.shape) << c.mover << " to " << c.target;
    }
}

TEST_F(NodeEdit, MoveUpExchangesWithThePreviousSibling) {
    // MoveUp swaps a2 with the sibling before it and returns that sibling; at the first position
    // it returns null and changes nothing.
    EXPECT_EQ(a2.MoveUp(), a1.operator->());
    EXPECT_EQ(Shape(root), "root(a(a2,a1),b(b1))");
    EXPECT_EQ(a2.MoveUp(), nullptr);
    EXPECT_EQ(Shape(root), "root(a(a2,a1),b(b1))");
}

TEST_F(NodeEdit, BranchesWithinTheTree) {
    using Op = bool (*)(NodeTree&);
    struct Case {
        const char* what;
        Op op;
        bool done;
        const char* shape;
        // Six handles point into the fixture tree. Cases that push one of those nodes out of it,
        // the replaced b1 or the removed a2, leave five.
        unsigned handles = 6;
    };
    // Adding a node that is already the parent's child moves it to the end, as in reorder
    // siblings. Replacing a child by itself succeeds and changes nothing.
    const std::vector<Case> cases{
        {"append", [](NodeTree& f) { return f.b.AddBranch(f.a1); }, true, "root(a(a2),b(b1,a1))"},
        {"prepend", [](NodeTree& f) { return f.b.AddBranchFirst(f.a1); }, true, "root(a(a2),b(a1,b1))"},
        {"before", [](NodeTree& f) { return f.b.InsertBranchBefore(f.a1, f.b1); }, true,
         "root(a(a2),b(a1,b1))"},
        {"after", [](NodeTree& f) { return f.a.InsertBranchAfter(f.b1, f.a1); }, true, "root(a(a1,b1,a2),b)"},
        {"after the last", [](NodeTree& f) { return f.a.InsertBranchAfter(f.b1, f.a2); }, true,
         "root(a(a1,a2,b1),b)"},
        {"reorder siblings", [](NodeTree& f) { return f.a.AddBranch(f.a1); }, true, "root(a(a2,a1),b(b1))"},
        {"itself", [](NodeTree& f) { return f.a.AddBranch(f.a); }, false, FIXTURE_SHAPE},
        {"npos branch", [](NodeTree& f) { return f.a.AddBranch(Node::npos); }, false, FIXTURE_SHAPE},
        {"onto npos", [](NodeTree& f) { return f["npos"].AddBranch(f.a1); }, false, FIXTURE_SHAPE},
        {"child of another", [](NodeTree& f) { return f.b.InsertBranchBefore(f.a1, f.a2); }, false,
         FIXTURE_SHAPE},
        {"child is branch", [](NodeTree& f) { return f.b.InsertBranchAfter(f.b1, f.b1); }, false,
         FIXTURE_SHAPE},
        {"no children", [](NodeTree& f) { return f.a1.InsertBranchBefore(f.b1, Node::npos); }, false,
         FIXTURE_SHAPE},
        {"replace", [](NodeTree& f) { return f.b.ReplaceBranch(f.a1, f.b1); }, true, "root(a(a2),b(a1))", 5},
        {"replace by itself", [](NodeTree& f) { return f.b.ReplaceBranch(f.b1, f.b1); }, true, FIXTURE_SHAPE},
        {"replace a stranger", [](NodeTree& f) { return f.b.ReplaceBranch(f.a1, f.a2); }, false,
         FIXTURE_SHAPE},
        {"remove last", [](NodeTree& f) { return f.a.RemoveLastChild(); }, true, "root(a(a1),b(b1))", 5},
        {"remove from leaf", [](NodeTree& f) { return f.a1.RemoveLastChild(); }, false, FIXTURE_SHAPE},
    };
    for (const Case& c : cases) {
        NodeTree f;
        EXPECT_EQ(c.op(f), c.done) << c.what;
        EXPECT_EQ(Shape(f.root), c.shape) << c.what;
        EXPECT_EQ(f.root->TreeHandleCount(), c.handles) << c.what;
    }
}

TEST_F(NodeEdit, AncestorAsBranchIsACycle) {
    for (NodeOp op : {&Node::AddBranch, &Node::AddBranchFirst}) {
        // Making an ancestor a branch of its descendant throws a node error of kind 6, labelled
        // with the would-be branch, and leaves the tree unchanged.
        try {
            (a1.*op)(a);
            ADD_FAILURE() << "no error";
        } catch (const CLW_NodeError& e) {
            EXPECT_STREQ(e.GetText(), "cycle in tree : ");
            EXPECT_STREQ(e.GetLabel(), "a");
            EXPECT_EQ(e.GetKind(), 6);
        }
        EXPECT_EQ(Shape(root), FIXTURE_SHAPE);
    }
    EXPECT_THROW(a.ReplaceBranch(root, a1), CLW_NodeError);
    EXPECT_EQ(Shape(root), FIXTURE_SHAPE);
}

TEST_F(NodeEdit, BranchFromAnotherTreeOutlivesThatTree) {
    ASSERT_TRUE(b.AddBranch(y));
    EXPECT_EQ(Shape(root), "root(a(a1,a2),b(b1,y(z)))");
    EXPECT_EQ(Shape(x), "x");
    // Eight handles: the fixture's six plus y and z, which now point into root's tree; x alone
    // remains in its own.
    EXPECT_EQ(root->TreeHandleCount(), 8u);
    EXPECT_EQ(x->TreeHandleCount(), 1u);
    x = Node(); // the rest of the other tree goes with its last handle
    y = Node();
    z = Node();
    // Dropping x, y and z deletes what was left of the other tree. The moved branch lives on in
    // root's tree, which is back to six handles.
    EXPECT_EQ(root->TreeHandleCount(), 6u);
    EXPECT_EQ(Shape(root), "root(a(a1,a2),b(b1,y(z)))");
}

TEST_F(NodeEdit, BranchHeldByTheLastHandleOfItsTreeLeavesNoRest) {
    Node branch = y;
    x = Node();
    y = Node();
    z = Node();
    // AddBranchSorted puts y after b, as its label sorts last among root's children.
    ASSERT_TRUE(root.AddBranchSorted(branch) != Node::npos);
    EXPECT_EQ(Shape(root), "root(a(a1,a2),b(b1),y(z))");
    EXPECT_EQ(branch.Root(), root);
}

TEST_F(NodeEdit, RemovedBranchLivesOnItsOwnHandles) {
    Node first = a;
    Node second = a;
    Node removed = root.RemoveBranch(a);
    EXPECT_EQ(removed, a);
    EXPECT_EQ(Shape(root), "root(b(b1))");
    // The removed branch forms its own tree with the six handles listed, and root's tree keeps
    // root, b and b1.
    EXPECT_EQ(a->TreeHandleCount(), 6u); // a, a1, a2, first, second, removed
    EXPECT_EQ(root->TreeHandleCount(), 3u);
    root = b = b1 = Node(); // deletes the old tree
    EXPECT_EQ(Shape(first), "a(a1,a2)");
    EXPECT_EQ(first.Parent(), Node::npos);
    // root is now an empty handle, and removing from it gives npos.
    EXPECT_EQ(root.RemoveBranch(a1), Node::npos);
}

TEST_F(NodeEdit, ReplacedChildBecomesATreeOfItsOwn) {
    // ReplaceBranch puts y in b1's place; b1 leaves as a root held only by its own handle.
    ASSERT_TRUE(b.ReplaceBranch(y, b1));
    EXPECT_EQ(Shape(root), "root(a(a1,a2),b(y(z)))");
    EXPECT_EQ(b1.Root(), b1);
    EXPECT_EQ(b1->TreeHandleCount(), 1u);
}

TEST_F(NodeEdit, DetachNeedsTheOnlyHandle) {
    // a shares its tree with five other handles, so Detach refuses; the root needs no detaching
    // and reports success.
    EXPECT_FALSE(a.Detach());
    EXPECT_TRUE(root.Detach()); // already a root
    Node only = a;
    root = a = a1 = a2 = b = b1 = Node();
    EXPECT_TRUE(only.Detach()); // the rest of the tree is deleted
    EXPECT_EQ(Shape(only), "a(a1,a2)");
    EXPECT_EQ(only.Parent(), Node::npos);
    EXPECT_EQ(only->TreeHandleCount(), 1u);
}

TEST(CLW_NodeSorting, SortedInsertionKeepsEqualLabelsInOrder) {
    Node n;
    for (const char* label : {"b", "a", "ab", "a"})
        n.AddChildSorted(label, std::to_string(n.ChildCount()));
    EXPECT_EQ(Children(n), "a=1,a=3,ab=2,b=0");
}

TEST(CLW_NodeSorting, SortIsStableBothWays) {
    struct Case {
        bool desc;
        const char* children;
    };
    for (const Case& c : std::vector<Case>{{false, "a=1,a=3,b=2,c=0"}, {true, "c=0,b=2,a=1,a=3"}}) {
        Node n;
        for (const char* label : {"c", "a", "b", "a"})
            n.AddChild(label, std::to_string(n.ChildCount()));
        // Equal labels keep their insertion order in both directions, so a=1 stays ahead of a=3.
        c.desc ? n.SortChildrenDesc() : n.SortChildren();
        EXPECT_EQ(Children(n), c.children);
    }
}

TEST(CLW_NodeSorting, LabelsCompareAsUnsignedBytes) {
    Node n;
    for (const char* label : {"\xE4", "z", "", "zz"})
        n.AddChild(label, "");
    n.SortChildren();
    // Bytes compare unsigned: the empty label sorts first and "\xE4" comes after "zz".
    EXPECT_EQ(Children(n), "=,z=,zz=,\xE4=");
}

TEST(CLW_NodeSorting, SortedBranchesGoBeforeTheFirstGreaterOrSmaller) {
    Node n;
    for (const char* label : {"a", "c"})
        n.AddChild(label, "");
    Node b1;
    b1.SetLabel("b");
    Node b2 = b1.Clone();
    EXPECT_EQ(n.AddBranchSorted(b1), b1);
    EXPECT_EQ(Children(n), "a=,b=,c=");
    Node d;
    for (const char* label : {"c", "a"})
        d.AddChild(label, "");
    // In descending order, b goes before the first smaller label, a.
    EXPECT_EQ(d.AddBranchSortedDesc(b2), b2);
    EXPECT_EQ(Children(d), "c=,b=,a=");
    // A node cannot be sorted in as a branch of itself, so the call gives npos.
    EXPECT_EQ(d.AddBranchSorted(d), Node::npos);
}

} // namespace
} // namespace loom
