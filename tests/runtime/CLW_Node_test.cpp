/*
 * Exercises the reference-counted node handle. Copies share one record, and any handle into a tree
 * keeps the whole tree alive. Node::npos behaves as an empty root that refuses changes. Depth,
 * counting, search and deletion must work without recursion on very deep trees. The NodeFixture
 * tests use its tree, whose shape string is FIXTURE_SHAPE and whose steps fit root(a(a1,a2),
 * b(b1)); a pointer-to-member table lets one loop check many navigation steps and name the failing
 * pair.
 */
#include "runtime/CLW_Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/CLW_Message.h"
#include "tests/runtime/NodeFixture.h"

namespace loom {
namespace {

// Made during static initialization, before or after the library's own statics.
const Node g_EarlyCopy = Node::npos;
// Evaluated before main, so the test below fails if npos is not already usable whichever
// initializer runs first.
const bool g_EarlyNposIsEmpty = Node::npos.GetLabel().empty() && !Node::npos.HasChildren();

TEST(CLW_Node, NposIsUsableDuringStaticInitialization) {
    EXPECT_TRUE(g_EarlyNposIsEmpty);
    EXPECT_EQ(g_EarlyCopy, Node::npos);
}

TEST(CLW_Node, CopiesShareTheTreeUntilTheLastRelease) {
    auto* first = new Node();
    auto* second = new Node(*first);
    Node third;
    third = *second;
    // operator-> exposes the shared record. Its counts show three handles on one node, two of them
    // on the heap so they can be released at chosen points.
    Node::record_type* record = third.operator->();
    EXPECT_EQ(record->HandleCount(), 3u);
    EXPECT_EQ(record->TreeHandleCount(), 3u);
    delete first;
    delete second;
    // Deleting two handles drops the tree count from 3 to 1 without freeing the record that third
    // still uses.
    EXPECT_EQ(record->TreeHandleCount(), 1u);
    const Node& same = third;
    third = same; // self-assignment keeps the record alive
    EXPECT_EQ(record->HandleCount(), 1u);
}

TEST(CLW_Node, DeepHandleKeepsTheWholeTreeAlive) {
    Node deep;
    {
        Node root;
        root.SetLabel("root");
        // The handle to a is a temporary already gone here, so only root and deep are counted.
        deep = root.AddChild("a", "").AddChild("a1", "");
        EXPECT_EQ(root->TreeHandleCount(), 2u);
    }
    // root's handle has gone out of scope, yet deep still reaches root and its parent a.
    EXPECT_EQ(deep.Root().GetLabel(), "root");
    EXPECT_EQ(deep.Parent().GetLabel(), "a");
}

TEST(CLW_Node, ReleasingADeepHandleDeletesNothing) {
    Node root;
    { Node deep = root.AddChild("a", "").AddChild("a1", ""); }
    // Dropping the only handle to a1 leaves the tree count at 1 and both added nodes in place.
    EXPECT_EQ(root->TreeHandleCount(), 1u);
    EXPECT_EQ(Shape(root), "(a(a1))");
}

TEST(CLW_Node, DeepTreeIsWalkedAndDeletedWithoutRecursion) {
    // Deep enough that one stack frame per level during a walk or deletion would risk exhausting
    // the stack.
    constexpr int DEPTH = 200000;
    Node root;
    Node leaf = root;
    for (int i = 0; i < DEPTH; ++i)
        leaf = leaf.AddChild("n", std::to_string(i));
    leaf.SetLabel("leaf");
    EXPECT_EQ(leaf.Depth(), DEPTH);
    EXPECT_EQ(root.DescendantCount(), DEPTH);
    EXPECT_EQ(root.FindLabel("leaf"), leaf);
    EXPECT_EQ(root.LastLeaf(), leaf);
    // The backward search from the leaf must climb all 200000 levels to reach root's first child,
    // the node holding value 0.
    EXPECT_EQ(leaf.FindPrevValue("0"), root.FirstChild());
    // Releasing both handles lets the last release delete the whole chain inside the test.
    root = leaf = Node();
}

TEST(CLW_Node, NposRefusesChanges) {
    Node n = Node::npos;
    // Every setter, and CheckNpos itself, must throw CLW_NodeError with this exact text (trailing
    // space included), an empty label and code 0.
    const std::vector<void (*)(Node&)> changes{
        [](Node& h) { h.SetLabel("l"); }, [](Node& h) { h.SetValue("v"); }, [](Node& h) { h.SetId(1); },
        [](Node& h) { h.SetAttribute("k", "v"); }, [](Node& h) { h.CheckNpos(); }};
    for (auto change : changes) {
        try {
            change(n);
            ADD_FAILURE() << "no error";
        } catch (const CLW_NodeError& e) {
            EXPECT_STREQ(e.GetText(), "cannot change npos ");
            EXPECT_STREQ(e.GetLabel(), "");
            EXPECT_EQ(e.GetCode(), 0);
        }
    }
    // Adding children to npos does not throw but answers npos, and npos stays empty afterwards.
    EXPECT_EQ(n.AddChild("c", "v"), Node::npos);
    EXPECT_EQ(n.AddChildSorted("c", "v"), Node::npos);
    EXPECT_EQ(n.GetLabel(), "");
    EXPECT_EQ(n.AttributeCount(), 0);
    EXPECT_FALSE(n.HasChildren());
}

TEST(CLW_Node, NposAnswersLikeAnEmptyRoot) {
    const Node& n = Node::npos;
    // Every navigation step from npos lands on npos rather than failing.
    for (const Node& step : {n.Parent(), n.FirstChild(), n.LastChild(), n.FirstLeaf(), n.Next(), n.Prev(),
                             n.NextLeaf(), n.Root(), n.LastLeaf(), n.FirstSibling()})
        EXPECT_EQ(step, Node::npos);
    EXPECT_EQ(n.Depth(), 0);
    EXPECT_EQ(n.DescendantCount(), 0);
    EXPECT_EQ(n.GetId(), 0);
    EXPECT_EQ(n.GetAttribute("k"), "");
    EXPECT_EQ(n.FindLabel(""), Node::npos);
}

TEST(CLW_Node, AttributesKeepTheirPlaceWhenReplaced) {
    Node n;
    EXPECT_FALSE(n.HasAttributes());
    EXPECT_EQ(n.GetAttribute("missing"), "");
    n.SetAttribute("first", "1");
    n.SetAttribute("second", "2");
    // Setting an existing key replaces its value instead of adding an entry, so the count stays 2.
    n.SetAttribute("first", "one");
    EXPECT_EQ(n.GetAttribute("first"), "one");
    EXPECT_TRUE(n.HasAttribute("second"));
    EXPECT_FALSE(n.HasAttribute("third"));
    EXPECT_EQ(n.AttributeCount(), 2);
    // The record reached through -> offers the same attribute calls and sees the same entries.
    n->SetAttribute("third", "3");
    EXPECT_EQ(n->GetAttribute("third"), "3");
    EXPECT_EQ(n->AttributeCount(), 3);
}

TEST_F(NodeFixture, CloneIsAChildlessCopyInATreeOfItsOwn) {
    a.SetAttribute("k", "v");
    a.SetAttribute("j", "w");
    // The clone copies label, value, id and attributes but gets no parent and no children. It sits
    // in a tree of its own with one handle, so renaming it leaves the fixture shape unchanged.
    Node copy = a.Clone();
    EXPECT_EQ(copy.GetLabel(), "a");
    EXPECT_EQ(copy.GetValue(), "va");
    EXPECT_EQ(copy.GetId(), 1);
    EXPECT_EQ(copy.GetAttribute("k"), "v");
    EXPECT_EQ(copy.GetAttribute("j"), "w");
    EXPECT_FALSE(copy.HasChildren());
    EXPECT_EQ(copy.Parent(), Node::npos);
    EXPECT_EQ(copy->TreeHandleCount(), 1u);
    copy.SetLabel("changed");
    EXPECT_EQ(Shape(root), FIXTURE_SHAPE);
}

TEST_F(NodeFixture, StepsFollowDocumentOrder) {
    using Step = Node (Node::*)() const;
    struct Case {
        const char* from;
        Step step;
        const char* to;
    };
    // Leaves are asymmetric: FirstLeaf looks only below the node, so a1 has none, while LastLeaf
    // of a leaf is the leaf itself. NextBranch skips the start's subtree, so from a it lands on b.
    // Prev of a first child is its parent.
    const std::vector<Case> cases{
        {"a2", &Node::Next, "b"},
        {"a", &Node::NextBranch, "b"},
        {"b", &Node::Prev, "a2"},
        {"a", &Node::Prev, "root"},
        {"root", &Node::NextLeaf, "a1"},
        {"b1", &Node::PrevLeaf, "a2"},
        {"b1", &Node::Next, "npos"},
        {"root", &Node::Prev, "npos"},
        {"b1", &Node::NextBranch, "npos"},
        {"a2", &Node::NextBranch, "b"},
        {"a", &Node::FirstLeaf, "a1"},
        {"a1", &Node::FirstLeaf, "npos"},
        {"a1", &Node::LastLeaf, "a1"},
        {"root", &Node::LastLeaf, "b1"},
        {"a2", &Node::FirstSibling, "a1"},
        {"a1", &Node::LastSibling, "a2"},
        {"root", &Node::FirstSibling, "root"},
        {"b1", &Node::Root, "root"},
        {"root", &Node::Parent, "npos"},
        {"a2", &Node::NextSibling, "npos"},
        {"a1", &Node::PrevSibling, "npos"},
        {"a1", &Node::FirstChild, "npos"},
        {"a", &Node::LastChild, "a2"},
        {"a2", &Node::PrevSibling, "a1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(((*this)[c.from].*c.step)(), (*this)[c.to]) << c.from << " -> " << c.to;
}

TEST_F(NodeFixture, RelationsAndCounts) {
    // IsAncestorOf and IsDescendantOf are strict, so a node is never its own, but IsSiblingOf
    // holds for a node and itself.
    EXPECT_TRUE(root.IsAncestorOf(b1));
    EXPECT_FALSE(a.IsAncestorOf(a));
    EXPECT_FALSE(a.IsAncestorOf(b1));
    EXPECT_TRUE(b1.IsDescendantOf(b));
    EXPECT_FALSE(b.IsDescendantOf(b));
    EXPECT_TRUE(a.IsSiblingOf(a));
    EXPECT_TRUE(a2.IsSiblingOf(a1));
    EXPECT_FALSE(a1.IsSiblingOf(b1));
    struct Case {
        const char* node;
        int depth, descendants, children;
    };
    // root has five descendants (a, a1, a2, b, b1) and two children.
    for (const Case& c : std::vector<Case>{{"root", 0, 5, 2}, {"a", 1, 2, 2}, {"b1", 2, 0, 0}}) {
        const Node& n = (*this)[c.node];
        EXPECT_EQ(n.Depth(), c.depth) << c.node;
        EXPECT_EQ(n.DescendantCount(), c.descendants) << c.node;
        EXPECT_EQ(n.ChildCount(), c.children) << c.node;
    }
}

TEST(CLW_Node, WideInstanceWorksAlike) {
    CLW_Node<wchar_t> root;
    CLW_Node<wchar_t> child = root.AddChild(L"\x20AC", L"v");
    EXPECT_EQ(root.FindLabel(L"\x20AC"), child);
    // Making root a branch under its own child would form a cycle, so AddBranch throws instead.
    try {
        child.AddBranch(root);
        ADD_FAILURE() << "no error";
    } catch (const CLW_NodeError& e) {
        EXPECT_STREQ(e.GetText(), "cycle in tree : ");
    }
}

} // namespace
} // namespace loom
