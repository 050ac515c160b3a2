#pragma once
/// One record of a parse tree. Records are reached through handles (CLW_Node); the
/// record-level operations here serve the handles and code that reads a finished tree.

#include <memory>
#include <string>

namespace loom {

template <class C> class CLW_Node;

/// A tree record: label, value, id, links to parent, siblings, first and last child, and
/// the attributes as the children of an exclusively owned attribute record.
template <class C> class CLW_NodeBase {
public:
    using string_type = std::basic_string<C>;

    CLW_NodeBase(const CLW_NodeBase&) = delete;
    CLW_NodeBase& operator=(const CLW_NodeBase&) = delete;
    /// Frees the attributes; never touches the children (a tree goes by DeleteChildren).
    ~CLW_NodeBase();

    /// The value of the first attribute named xName; empty when there is none.
    string_type GetAttribute(const string_type& xName) const;
    /// Gives the first attribute named xName the value, or appends a new attribute.
    void SetAttribute(const string_type& xName, const string_type& xValue);
    /// Whether an attribute named xName exists.
    bool HasAttribute(const string_type& xName) const;
    /// The number of attributes.
    int AttributeCount() const;
    /// Whether the record has a first child.
    bool HasChildren() const { return m_pFirstChild != nullptr; }
    /// The root of the record's tree, following the parent links.
    CLW_NodeBase* Root();
    /// Deletes every descendant, leaf by leaf, without recursion.
    void DeleteChildren();

    /// The number of handles on this record.
    unsigned HandleCount() const { return m_HandleCount; }
    /// The number of handles into the record's tree; 0 when no handle has reached it.
    unsigned TreeHandleCount() const { return m_pTreeCounter ? *m_pTreeCounter : 0; }

private:
    friend class CLW_Node<C>;

    CLW_NodeBase() = default;
    CLW_NodeBase(const string_type& xLabel, const string_type& xValue);

    CLW_NodeBase* FindAttribute(const string_type& xName) const;

    // Document order over records; null past either end of the tree.
    CLW_NodeBase* NextRecord() const;
    CLW_NodeBase* NextBranchRecord() const;
    CLW_NodeBase* PrevRecord() const;
    CLW_NodeBase* LastChildRecord() const { return m_pLastChild; }
    /// The deepest record down the first children; the record itself without children.
    CLW_NodeBase* FirstLeafRecord();
    /// The deepest record down the last children; the record itself without children.
    CLW_NodeBase* LastLeafRecord();
    /// Whether xOther is this record or lies below it.
    bool Contains(const CLW_NodeBase* xOther) const;
    /// Calls xVisit on this record and each descendant, in document order.
    template <class Visit> void ForSubtree(Visit xVisit);

    // Relinking; a record always moves with its whole subtree.
    void Unlink();
    void AppendChild(CLW_NodeBase* xChild);
    void PrependChild(CLW_NodeBase* xChild);
    /// Links xChild directly before xBefore, one of this record's children; null appends.
    void InsertChildBefore(CLW_NodeBase* xChild, CLW_NodeBase* xBefore);
    /// Links xChild directly after xAfter, one of this record's children.
    void InsertChildAfter(CLW_NodeBase* xChild, CLW_NodeBase* xAfter);

    unsigned* m_pTreeCounter = nullptr; ///< handles into the tree; shared by all its records
    unsigned m_HandleCount = 0;         ///< handles on this record
    string_type m_Label;
    string_type m_Value;
    int m_Id = 0;
    CLW_NodeBase* m_pParent = nullptr;
    CLW_NodeBase* m_pNextSibling = nullptr;
    CLW_NodeBase* m_pPrevSibling = nullptr;
    CLW_NodeBase* m_pFirstChild = nullptr;
    CLW_NodeBase* m_pLastChild = nullptr; ///< kept by Unlink and InsertChildBefore: appends in constant time
    std::unique_ptr<CLW_NodeBase> m_pAttributes; ///< children are the attributes, in order
};

} // namespace loom
