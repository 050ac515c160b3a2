#pragma once
/// Handles on parse-tree records. A handle is never null: where there is no record it
/// refers to the shared empty record of npos. Handles are counted per tree; a tree is
/// deleted as a whole when the last handle into any of its records goes.

#include <string>

#include "runtime/CLW_NodeBase.h"

namespace loom {

/// A reference-counted handle on a tree record, copied and passed by value. Operations
/// that find or walk to a record answer npos where there is none; operations that change
/// a record refuse npos.
template <class C> class CLW_Node {
public:
    using string_type = std::basic_string<C>;
    using record_type = CLW_NodeBase<C>;

    /// The shared empty handle. Usable during static initialization; never freed.
    static const CLW_Node npos;

    /// A new tree of its own: an empty root record.
    CLW_Node();
    /// A handle on xRecord; null gives npos.
    CLW_Node(record_type* xRecord);
    /// Another handle on the same record.
    CLW_Node(const CLW_Node& xOther);
    /// Takes the other handle's record, then releases the old one (safe on itself).
    CLW_Node& operator=(const CLW_Node& xOther);
    /// Whether both handles refer to the same record.
    bool operator==(const CLW_Node& xOther) const { return m_pRecord == xOther.m_pRecord; }
    /// The record, for the record-level operations.
    record_type* operator->() const { return m_pRecord; }
    /// Throws CLW_NodeError "cannot change npos " when this is npos.
    void CheckNpos() const;

    /// Releases the handle; the last handle into a tree deletes the tree.
    virtual ~CLW_Node();
    /// Makes the record the root of a tree of its own; false while other handles refer into
    /// its tree.
    virtual bool Detach();
    /// Exchanges the record with its previous sibling; answers that sibling, or null and no
    /// change when there is none.
    virtual record_type* MoveUp();
    /// A childless copy of the record (label, value, id, attributes) as a new tree.
    virtual CLW_Node Clone() const;
    /// The record's name.
    virtual string_type GetLabel() const;
    /// Sets the name; refuses npos.
    virtual void SetLabel(const string_type& xLabel);
    /// The record's text.
    virtual string_type GetValue() const;
    /// Sets the text; refuses npos.
    virtual void SetValue(const string_type& xValue);
    /// A number for the caller's use; 0 when made.
    virtual int GetId() const;
    /// Sets the id; refuses npos.
    virtual void SetId(int xId);
    /// The value of the first attribute named xName; empty when there is none.
    virtual string_type GetAttribute(const string_type& xName) const;
    /// Replaces the value of the attribute named xName, or appends a new attribute.
    virtual void SetAttribute(const string_type& xName, const string_type& xValue);
    /// Whether an attribute named xName exists.
    virtual bool HasAttribute(const string_type& xName) const;
    /// Whether the record has any attribute.
    virtual bool HasAttributes() const;
    /// The number of attribute names.
    virtual int AttributeCount() const;

    // Navigation.
    /// The parent; npos at a root.
    virtual CLW_Node Parent() const;
    /// The next sibling; npos for the last child.
    virtual CLW_Node NextSibling() const;
    /// The previous sibling; npos for the first child.
    virtual CLW_Node PrevSibling() const;
    /// The first child; npos without children.
    virtual CLW_Node FirstChild() const;
    /// The last child; npos without children.
    virtual CLW_Node LastChild() const;
    /// The first record of the sibling list; the record itself when it is first.
    virtual CLW_Node FirstSibling() const;
    /// The last record of the sibling list; the record itself when it is last.
    virtual CLW_Node LastSibling() const;
    /// The deepest record down the first children; npos without children.
    virtual CLW_Node FirstLeaf() const;
    /// The deepest record down the last children; the record itself without children.
    virtual CLW_Node LastLeaf() const;
    /// The root of the tree.
    virtual CLW_Node Root() const;
    /// Document order (pre-order): the first child, else the first record after the subtree.
    virtual CLW_Node Next() const;
    /// The first record after the record's subtree.
    virtual CLW_Node NextBranch() const;
    /// The previous record in document order.
    virtual CLW_Node Prev() const;
    /// The next record in document order that has no children.
    virtual CLW_Node NextLeaf() const;
    /// The previous record in document order that has no children.
    virtual CLW_Node PrevLeaf() const;

    // Moves within the record's tree; false, and no change, across trees or when the new
    // place would lie inside the record's own subtree.
    /// The record becomes the root, with the old root as its last child.
    virtual bool MoveAboveRoot(const CLW_Node& xTarget);
    /// To the front of the target's children.
    virtual bool MoveToFirstChild(const CLW_Node& xTarget);
    /// To the end of the target's children.
    virtual bool MoveToLastChild(const CLW_Node& xTarget);
    /// To the front of the target's sibling list; the target may be the record itself.
    virtual bool MoveToFirstSibling(const CLW_Node& xTarget);
    /// To the end of the target's sibling list; the target may be the record itself.
    virtual bool MoveToLastSibling(const CLW_Node& xTarget);
    /// First child of the target's first leaf (of the target when it has no children).
    virtual bool MoveToFirstLeaf(const CLW_Node& xTarget);
    /// Last child of the target's last leaf (of the target when it has no children).
    virtual bool MoveToLastLeaf(const CLW_Node& xTarget);
    /// Directly after the target, which must have a parent and not be the record.
    virtual bool MoveToNextSibling(const CLW_Node& xTarget);
    /// Directly before the target, which must have a parent and not be the record.
    virtual bool MoveToPrevSibling(const CLW_Node& xTarget);
    /// The record takes the target's place as first child of the target's parent (or
    /// becomes the root) and the target becomes its last child.
    virtual bool MoveToParent(const CLW_Node& xTarget);

    // Branches: a record with its subtree, from this tree or another one. Throw
    // CLW_NodeError "cycle in tree : " when the branch is an ancestor of the record.
    /// The branch becomes the first child.
    virtual bool AddBranchFirst(const CLW_Node& xBranch);
    /// The branch becomes the last child.
    virtual bool AddBranch(const CLW_Node& xBranch);
    /// The branch goes directly before xChild, one of the record's children.
    virtual bool InsertBranchBefore(const CLW_Node& xBranch, const CLW_Node& xChild);
    /// The branch goes directly after xChild, one of the record's children.
    virtual bool InsertBranchAfter(const CLW_Node& xBranch, const CLW_Node& xChild);
    /// The branch takes the child's place; the child leaves the tree.
    virtual bool ReplaceBranch(const CLW_Node& xBranch, const CLW_Node& xChild);
    /// A new last child; npos on npos.
    virtual CLW_Node AddChild(const string_type& xLabel, const string_type& xValue);
    /// The child leaves the tree with its subtree and becomes a tree of its own.
    virtual CLW_Node RemoveBranch(const CLW_Node& xChild);
    /// Removes the last child; it is deleted when no handle refers into it.
    virtual bool RemoveLastChild();

    // Searches by label, value or id; the record itself is never examined.
    /// Forward in document order to the end of the whole tree: first the descendants, then
    /// every record after the subtree.
    virtual CLW_Node FindLabel(const string_type& xLabel) const;
    /// The children (xDeep false) or the whole subtree (xDeep true), never outside it.
    virtual CLW_Node FindChildLabel(const string_type& xLabel, bool xDeep) const;
    /// The parent, then its parent, up to the root.
    virtual CLW_Node FindAncestorLabel(const string_type& xLabel) const;
    /// Forward search by value.
    virtual CLW_Node FindValue(const string_type& xValue) const;
    /// Search by value within the subtree.
    virtual CLW_Node FindChildValue(const string_type& xValue, bool xDeep) const;
    /// Search by value among the ancestors.
    virtual CLW_Node FindAncestorValue(const string_type& xValue) const;
    /// Forward search by id.
    virtual CLW_Node FindId(int xId) const;
    /// Search by id within the subtree.
    virtual CLW_Node FindChildId(int xId, bool xDeep) const;
    /// Search by id among the ancestors.
    virtual CLW_Node FindAncestorId(int xId) const;
    /// Backward in document order to the root.
    virtual CLW_Node FindPrevLabel(const string_type& xLabel) const;
    /// Backward search by value.
    virtual CLW_Node FindPrevValue(const string_type& xValue) const;
    /// Backward search by id.
    virtual CLW_Node FindPrevId(int xId) const;
    /// Forward, stopping after the bound record has been examined.
    virtual CLW_Node FindLabelUntil(const string_type& xLabel, const CLW_Node& xBound) const;
    /// Forward search by value up to the bound.
    virtual CLW_Node FindValueUntil(const string_type& xValue, const CLW_Node& xBound) const;
    /// Forward search by id up to the bound.
    virtual CLW_Node FindIdUntil(int xId, const CLW_Node& xBound) const;
    /// Backward, stopping after the bound record has been examined.
    virtual CLW_Node FindPrevLabelUntil(const string_type& xLabel, const CLW_Node& xBound) const;
    /// Backward search by value up to the bound.
    virtual CLW_Node FindPrevValueUntil(const string_type& xValue, const CLW_Node& xBound) const;
    /// Backward search by id up to the bound.
    virtual CLW_Node FindPrevIdUntil(int xId, const CLW_Node& xBound) const;

    // Relations and counts.
    /// Whether the record has a first child.
    virtual bool HasChildren() const;
    /// Whether the record is a proper ancestor of the other record.
    virtual bool IsAncestorOf(const CLW_Node& xOther) const;
    /// Whether the other record is a proper ancestor of the record.
    virtual bool IsDescendantOf(const CLW_Node& xOther) const;
    /// Whether the other record is in the record's sibling list (the record included).
    virtual bool IsSiblingOf(const CLW_Node& xOther) const;
    /// The number of ancestors.
    virtual int Depth() const;
    /// The number of records below the record.
    virtual int DescendantCount() const;
    /// The number of children.
    virtual int ChildCount() const;

    // Label order: bytes compared unsigned, a shorter prefix first; equal labels keep
    // the order in which they came.
    /// A new child placed before the first child with a greater label; npos on npos.
    virtual CLW_Node AddChildSorted(const string_type& xLabel, const string_type& xValue);
    /// Takes the branch and places it before the first child with a greater label.
    virtual CLW_Node AddBranchSorted(const CLW_Node& xBranch);
    /// Takes the branch and places it before the first child with a smaller label.
    virtual CLW_Node AddBranchSortedDesc(const CLW_Node& xBranch);
    /// Stable sort of the children in ascending label order.
    virtual void SortChildren();
    /// Stable sort of the children in descending label order.
    virtual void SortChildrenDesc();

private:
    friend struct CLW_NposInit;
    struct NposTag {};
    /// Storage for the npos record: its address is a constant, so npos needs no dynamic
    /// initialization; the record is made by MakeNposRecord and never destroyed, so handles
    /// that outlive static destruction still find it.
    union NposStorage {
        char m_Raw;
        record_type m_Record;
        constexpr NposStorage() : m_Raw() {}
        ~NposStorage() {}
    };
    enum class Place {
        FirstChild,
        LastChild,
        FirstSibling,
        LastSibling,
        FirstLeaf,
        LastLeaf,
        NextSibling,
        PrevSibling
    };

    constexpr explicit CLW_Node(NposTag) : m_pRecord(&s_NposStorage.m_Record) {}

    bool IsNpos() const { return m_pRecord == &s_NposStorage.m_Record; }
    /// Makes the npos record on the first call.
    static void MakeNposRecord();
    static void Acquire(record_type* xRecord);
    static void Release(record_type* xRecord);
    /// Gives xRecord a tree counter of its own, with no handle counted yet.
    static record_type* NewTree(record_type* xRecord);
    static void DeleteTree(record_type* xRoot);
    /// Takes xChild with its subtree out of its tree into a tree of its own, moving the
    /// handles that refer into the subtree; deletes the rest when no handle is left on it.
    static void SplitOff(record_type* xChild);

    bool Move(const CLW_Node& xTarget, Place xPlace);
    bool CanTake(const CLW_Node& xBranch) const;
    /// Unlinks the branch from this tree, or joins its tree to this one.
    void Take(record_type* xBranch);
    CLW_Node AddBranchInOrder(const CLW_Node& xBranch, bool xDesc);
    void SortChildrenInOrder(bool xDesc);
    /// The first child before which a record labelled xLabel goes.
    record_type* SortedPlace(const string_type& xLabel, bool xDesc) const;

    // The search families over one field of the record (label, value or id).
    template <class Key>
    CLW_Node FindForward(Key record_type::*xField, const Key& xKey, const CLW_Node& xBound) const;
    template <class Key>
    CLW_Node FindBackward(Key record_type::*xField, const Key& xKey, const CLW_Node& xBound) const;
    template <class Key> CLW_Node FindWithin(Key record_type::*xField, const Key& xKey, bool xDeep) const;
    template <class Key> CLW_Node FindAncestor(Key record_type::*xField, const Key& xKey) const;

    static NposStorage s_NposStorage;
    static bool s_NposMade; ///< whether the npos record has been made
    record_type* m_pRecord; ///< never null
};

/// Makes the npos records of both character types before the static initializers that
/// follow this header in a file run, so npos is safe to use during static initialization.
struct CLW_NposInit {
    CLW_NposInit();
};
static const CLW_NposInit s_NposInit;

extern template const CLW_Node<char> CLW_Node<char>::npos;
extern template const CLW_Node<wchar_t> CLW_Node<wchar_t>::npos;

} // namespace loom
