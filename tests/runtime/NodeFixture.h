#pragma once
// The small tree the node tests share: root(a(a1, a2), b(b1)), plus a second tree x(y(z)),
// and a rendering of a subtree that also checks the back and last-child links.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "runtime/CLW_Node.h"

namespace loom {

using Node = CLW_Node<char>;

/// "!" when the record's last-child link is not xLast, the last child a walk of its sibling
/// list met (npos for none).
inline std::string LastChildMark(const Node& xNode, const Node& xLast) {
    return xNode.LastChild() == xLast ? "" : "!";
}

/// "label(child,child)" for the subtree of xNode; a "!" marks a child whose parent or
/// previous-sibling link does not match the walk, and follows a record whose last-child
/// link does not.
inline std::string Shape(const Node& xNode) {
    std::string s = xNode.GetLabel();
    Node child = xNode.FirstChild();
    if (child == Node::npos) return s + LastChildMark(xNode, Node::npos);
    s += '(';
    Node last = Node::npos;
    for (; child != Node::npos; last = child, child = child.NextSibling()) {
        if (last != Node::npos) s += ',';
        if (child.Parent() != xNode || child.PrevSibling() != last) s += '!';
        s += Shape(child);
    }
    return s + ')' + LastChildMark(xNode, last);
}

/// "label=value" of each child, comma-separated; "!" at the end as in Shape.
inline std::string Children(const Node& xNode) {
    std::string s;
    Node last = Node::npos;
    for (Node c = xNode.FirstChild(); c != Node::npos; last = c, c = c.NextSibling())
        s += (s.empty() ? "" : ",") + c.GetLabel() + "=" + c.GetValue();
    return s + LastChildMark(xNode, last);
}

/// The two trees with a handle on each record.
struct NodeTree {
    NodeTree() {
        root.SetLabel("root");
        root.SetId(10);
        a = Add(root, "a", "va", 1);
        a1 = Add(a, "a1", "v1", 2);
        a2 = Add(a, "a2", "v2", 3);
        b = Add(root, "b", "vb", 4);
        b1 = Add(b, "b1", "v1", 5);
        x.SetLabel("x");
        y = Add(x, "y", "", 0);
        z = Add(y, "z", "", 0);
    }

    /// The handle named xName; "npos" names npos.
    Node& operator[](const std::string& xName) {
        std::map<std::string, Node*> names{{"root", &root}, {"a", &a},        {"a1", &a1}, {"a2", &a2},
                                           {"b", &b},       {"b1", &b1},      {"x", &x},   {"y", &y},
                                           {"z", &z},       {"npos", &m_Npos}};
        return *names.at(xName);
    }

    static Node Add(Node& xParent, const char* xLabel, const char* xValue, int xId) {
        Node n = xParent.AddChild(xLabel, xValue);
        n.SetId(xId);
        return n;
    }

    static constexpr const char* FIXTURE_SHAPE = "root(a(a1,a2),b(b1))";

    Node root, a, a1, a2, b, b1;
    Node x, y, z;

private:
    Node m_Npos = Node::npos;
};

class NodeFixture : public ::testing::Test, public NodeTree {};

} // namespace loom
