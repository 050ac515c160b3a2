#pragma once
/// Appends children to a parse-tree node in constant time each, for the rows of a table and the
/// items of a row, which may run into the thousands.

#include "runtime/CLW_Node.h"

#include <string>

namespace loom::text2html {

/// A node has no link to its last child, so appending walks all children; instead every new
/// child goes in before an end marker, which Finish takes out again.
class ChildAppender {
public:
    /// Starts appending to xParent, which must have no children yet.
    explicit ChildAppender(const CLW_Node<char>& xParent)
        : m_Parent(xParent), m_End(m_Parent.AddChild("", "")) {}

    /// A new last child with the label and value; returns it.
    CLW_Node<char> Add(const std::string& xLabel, const std::string& xValue) {
        CLW_Node<char> child;
        child.SetLabel(xLabel);
        child.SetValue(xValue);
        m_Parent.InsertBranchBefore(child, m_End);
        return child;
    }

    /// Takes out the end marker; the children stay in the order they were added.
    void Finish() { m_Parent.RemoveBranch(m_End); }

private:
    CLW_Node<char> m_Parent;
    CLW_Node<char> m_End;
};

} // namespace loom::text2html
