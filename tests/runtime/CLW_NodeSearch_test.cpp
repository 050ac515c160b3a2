/*
 * Checks the node search calls against the shared fixture tree, whose expected results fit the
 * shape root(a(a1,a2), b(b1)) in document order. Each test builds a table of SearchCase rows and
 * hands it to Check. Check runs each search on the fixture and compares the result with the node
 * the fixture maps the expected name to, where the name npos stands for Node::npos. Forward
 * searches walk document order past the start's own subtree. Child searches stay below the start,
 * Ancestor searches climb the parent chain, and Prev searches walk backward. The Until forms stop
 * once the bound node has been examined.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/CLW_Node.h"
#include "tests/runtime/NodeFixture.h"

namespace loom {
namespace {

using Search = std::function<Node(NodeTree&)>;

// One table row: a description printed on failure, the search to run, and the fixture name of the
// node it must return.
struct SearchCase {
    const char* what;
    Search search;
    const char* found;
};

class NodeSearch : public NodeFixture {
protected:
    // Each row reports its own failure through c.what, so one failing search does not hide the
    // others in the same table.
    void Check(const std::vector<SearchCase>& xCases) {
        for (const SearchCase& c : xCases)
            EXPECT_EQ(c.search(*this), (*this)[c.found]) << c.what;
    }
};

TEST_F(NodeSearch, ForwardSearchesGoPastTheSubtree) {
    // The start node is never a candidate itself. Searching from a still finds b1 although b1 lies
    // in b's subtree, while root comes before a and is never reached. The value search from a1
    // skips a1 and returns b1, the next node holding v1.
    Check({
        {"label beyond the subtree", [](NodeTree& f) { return f["a"].FindLabel("b1"); }, "b1"},
        {"label below", [](NodeTree& f) { return f["a"].FindLabel("a2"); }, "a2"},
        {"itself not examined", [](NodeTree& f) { return f["a"].FindLabel("a"); }, "npos"},
        {"nothing before", [](NodeTree& f) { return f["a"].FindLabel("root"); }, "npos"},
        {"first value", [](NodeTree& f) { return f["root"].FindValue("v1"); }, "a1"},
        {"next value", [](NodeTree& f) { return f["a1"].FindValue("v1"); }, "b1"},
        {"id", [](NodeTree& f) { return f["a2"].FindId(5); }, "b1"},
        {"labels compare exactly", [](NodeTree& f) { return f["root"].FindLabel("A"); }, "npos"},
    });
}

TEST_F(NodeSearch, BoundStopsTheForwardSearchAfterItIsExamined) {
    // The bound is examined before the walk stops: with bound b1 the match on b1 still counts,
    // while with bound b the walk ends before b1. A bound the walk never meets, such as a seen
    // from a1, or Node::npos, leaves the search unbounded.
    Check({
        {"bound matches", [](NodeTree& f) { return f["root"].FindLabelUntil("b1", f["b1"]); }, "b1"},
        {"bound reached first", [](NodeTree& f) { return f["root"].FindLabelUntil("b1", f["b"]); }, "npos"},
        {"bound behind the walk", [](NodeTree& f) { return f["a1"].FindLabelUntil("b1", f["a"]); }, "b1"},
        {"value", [](NodeTree& f) { return f["root"].FindValueUntil("vb", f["a2"]); }, "npos"},
        {"id", [](NodeTree& f) { return f["root"].FindIdUntil(5, Node::npos); }, "b1"},
    });
}

TEST_F(NodeSearch, WithinSearchesStayInTheSubtree) {
    // With true the whole subtree is searched, with false only the direct children; b1 is a
    // grandchild of root, so only the deep form finds it.
    Check({
        {"deep, not outside", [](NodeTree& f) { return f["a"].FindChildLabel("b1", true); }, "npos"},
        {"deep", [](NodeTree& f) { return f["root"].FindChildLabel("b1", true); }, "b1"},
        {"children only", [](NodeTree& f) { return f["root"].FindChildLabel("b1", false); }, "npos"},
        {"child", [](NodeTree& f) { return f["root"].FindChildLabel("b", false); }, "b"},
        {"sibling id is not a child", [](NodeTree& f) { return f["a"].FindChildId(4, false); }, "npos"},
        {"sibling id deep", [](NodeTree& f) { return f["a"].FindChildId(4, true); }, "npos"},
        {"value", [](NodeTree& f) { return f["a"].FindChildValue("v2", false); }, "a2"},
    });
}

TEST_F(NodeSearch, AncestorSearchesClimbToTheRoot) {
    // The start is excluded, so b1 asking for its own label gets npos, and a is not on b1's parent
    // chain.
    Check({
        {"root", [](NodeTree& f) { return f["b1"].FindAncestorLabel("root"); }, "root"},
        {"not an ancestor", [](NodeTree& f) { return f["b1"].FindAncestorLabel("a"); }, "npos"},
        {"itself", [](NodeTree& f) { return f["b1"].FindAncestorLabel("b1"); }, "npos"},
        {"value", [](NodeTree& f) { return f["a1"].FindAncestorValue("va"); }, "a"},
        {"id", [](NodeTree& f) { return f["a1"].FindAncestorId(10); }, "root"},
    });
}

TEST_F(NodeSearch, BackwardSearchesRunToTheRoot) {
    // A bound lying between the start and the match (a2 when looking for a1 from b1) ends the walk
    // first, while a bound that is the match is still returned. The id bound a is reached before
    // root, which holds id 10.
    Check({
        {"label", [](NodeTree& f) { return f["b1"].FindPrevLabel("a1"); }, "a1"},
        {"nothing behind", [](NodeTree& f) { return f["a"].FindPrevLabel("b"); }, "npos"},
        {"value", [](NodeTree& f) { return f["b1"].FindPrevValue("v1"); }, "a1"},
        {"id", [](NodeTree& f) { return f["b1"].FindPrevId(1); }, "a"},
        {"bound reached first", [](NodeTree& f) { return f["b1"].FindPrevLabelUntil("a1", f["a2"]); },
         "npos"},
        {"bound matches", [](NodeTree& f) { return f["b1"].FindPrevLabelUntil("a1", f["a1"]); }, "a1"},
        {"value bound", [](NodeTree& f) { return f["b1"].FindPrevValueUntil("va", f["root"]); }, "a"},
        {"id bound", [](NodeTree& f) { return f["b1"].FindPrevIdUntil(10, f["a"]); }, "npos"},
    });
}

TEST_F(NodeSearch, ChainedLabelSearchesWalkOnThroughSections) {
    // A reader that fetches one entry after another, each search starting at the last find.
    Node section = root.AddChild("[MENU]", "");
    Node first = section.AddChild("FONT", "1");
    section.AddChild("FONT", "2");
    // Each search starts after the node it is called on, so feeding the last find back in steps
    // through the equally labelled entries one by one until npos.
    Node found = section.FindLabel("FONT");
    EXPECT_EQ(found, first);
    found = found.FindLabel("FONT");
    EXPECT_EQ(found.GetValue(), "2");
    EXPECT_EQ(found.FindLabel("FONT"), Node::npos);
}

} // namespace
} // namespace loom
