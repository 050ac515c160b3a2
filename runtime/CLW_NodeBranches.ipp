// CLW_Node: adding, removing and sorting branches, also across trees, with the handle
// counts that go with them. Compiled through CLW_Node.cpp.

#include "runtime/CLW_Message.h"
#include "runtime/CLW_Node.h"

namespace loom {

template <class C> void CLW_Node<C>::SplitOff(record_type* xChild) {
    unsigned* old = xChild->m_pTreeCounter;
    record_type* oldRoot = xChild->Root();
    unsigned* fresh = new unsigned(0);
    xChild->ForSubtree([fresh](record_type* p) {
        p->m_pTreeCounter = fresh;
        *fresh += p->m_HandleCount;
    });
    *old -= *fresh;
    xChild->Unlink();
    if (*old == 0) DeleteTree(oldRoot);
}

template <class C> bool CLW_Node<C>::CanTake(const CLW_Node& xBranch) const {
    return !IsNpos() && !xBranch.IsNpos() && xBranch.m_pRecord != m_pRecord;
}

template <class C> void CLW_Node<C>::Take(record_type* xBranch) {
    unsigned* counter = m_pRecord->m_pTreeCounter;
    if (xBranch->m_pTreeCounter == counter) {
        if (xBranch->Contains(m_pRecord)) throw CLW_NodeError("cycle in tree : ", xBranch->m_Label, 0);
        xBranch->Unlink();
        return;
    }
    if (xBranch->m_pParent) SplitOff(xBranch);
    unsigned* old = xBranch->m_pTreeCounter;
    *counter += *old;
    xBranch->ForSubtree([counter](record_type* p) { p->m_pTreeCounter = counter; });
    delete old;
}

template <class C> bool CLW_Node<C>::AddBranchFirst(const CLW_Node& xBranch) {
    if (!CanTake(xBranch)) return false;
    Take(xBranch.m_pRecord);
    m_pRecord->PrependChild(xBranch.m_pRecord);
    return true;
}

template <class C> bool CLW_Node<C>::AddBranch(const CLW_Node& xBranch) {
    if (!CanTake(xBranch)) return false;
    Take(xBranch.m_pRecord);
    m_pRecord->AppendChild(xBranch.m_pRecord);
    return true;
}

template <class C> bool CLW_Node<C>::InsertBranchBefore(const CLW_Node& xBranch, const CLW_Node& xChild) {
    record_type* child = xChild.m_pRecord;
    if (!CanTake(xBranch) || child == xBranch.m_pRecord || child->m_pParent != m_pRecord) return false;
    Take(xBranch.m_pRecord);
    m_pRecord->InsertChildBefore(xBranch.m_pRecord, child);
    return true;
}

template <class C> bool CLW_Node<C>::InsertBranchAfter(const CLW_Node& xBranch, const CLW_Node& xChild) {
    record_type* child = xChild.m_pRecord;
    if (!CanTake(xBranch) || child == xBranch.m_pRecord || child->m_pParent != m_pRecord) return false;
    Take(xBranch.m_pRecord);
    m_pRecord->InsertChildAfter(xBranch.m_pRecord, child);
    return true;
}

template <class C> bool CLW_Node<C>::ReplaceBranch(const CLW_Node& xBranch, const CLW_Node& xChild) {
    if (xBranch == xChild) return true;
    if (!InsertBranchBefore(xBranch, xChild)) return false;
    RemoveBranch(xChild);
    return true;
}

template <class C> CLW_Node<C> CLW_Node<C>::AddChild(const string_type& xLabel, const string_type& xValue) {
    if (IsNpos()) return npos;
    record_type* child = new record_type(xLabel, xValue);
    child->m_pTreeCounter = m_pRecord->m_pTreeCounter;
    m_pRecord->AppendChild(child);
    return CLW_Node(child);
}

template <class C> CLW_Node<C> CLW_Node<C>::RemoveBranch(const CLW_Node& xChild) {
    if (IsNpos() || xChild.m_pRecord->m_pParent != m_pRecord) return npos;
    SplitOff(xChild.m_pRecord);
    return xChild;
}

template <class C> bool CLW_Node<C>::RemoveLastChild() {
    if (!HasChildren()) return false;
    RemoveBranch(LastChild());
    return true;
}

template <class C> bool CLW_Node<C>::Detach() {
    const record_type* r = m_pRecord;
    if (!r->m_pParent && !r->m_pPrevSibling && !r->m_pNextSibling) return true;
    if (*r->m_pTreeCounter > 1) return false;
    SplitOff(m_pRecord);
    return true;
}

template <class C>
auto CLW_Node<C>::SortedPlace(const string_type& xLabel, bool xDesc) const -> record_type* {
    record_type* p = m_pRecord->m_pFirstChild;
    while (p && !(xDesc ? p->m_Label < xLabel : xLabel < p->m_Label))
        p = p->m_pNextSibling;
    return p;
}

template <class C>
CLW_Node<C> CLW_Node<C>::AddChildSorted(const string_type& xLabel, const string_type& xValue) {
    if (IsNpos()) return npos;
    record_type* child = new record_type(xLabel, xValue);
    child->m_pTreeCounter = m_pRecord->m_pTreeCounter;
    m_pRecord->InsertChildBefore(child, SortedPlace(xLabel, false));
    return CLW_Node(child);
}

template <class C> CLW_Node<C> CLW_Node<C>::AddBranchInOrder(const CLW_Node& xBranch, bool xDesc) {
    if (!CanTake(xBranch)) return npos;
    record_type* branch = xBranch.m_pRecord;
    Take(branch);
    m_pRecord->InsertChildBefore(branch, SortedPlace(branch->m_Label, xDesc));
    return xBranch;
}

template <class C> CLW_Node<C> CLW_Node<C>::AddBranchSorted(const CLW_Node& xBranch) {
    return AddBranchInOrder(xBranch, false);
}

template <class C> CLW_Node<C> CLW_Node<C>::AddBranchSortedDesc(const CLW_Node& xBranch) {
    return AddBranchInOrder(xBranch, true);
}

template <class C> void CLW_Node<C>::SortChildrenInOrder(bool xDesc) {
    record_type* current = m_pRecord->m_pFirstChild;
    while (current && current->m_pNextSibling) {
        record_type* next = current->m_pNextSibling;
        if (xDesc ? current->m_Label < next->m_Label : next->m_Label < current->m_Label) {
            // Before the first child that must follow it: behind its equals, which keeps the
            // sort stable. That child lies at or before current.
            record_type* place = SortedPlace(next->m_Label, xDesc);
            next->Unlink();
            m_pRecord->InsertChildBefore(next, place);
        } else {
            current = next;
        }
    }
}

template <class C> void CLW_Node<C>::SortChildren() {
    SortChildrenInOrder(false);
}

template <class C> void CLW_Node<C>::SortChildrenDesc() {
    SortChildrenInOrder(true);
}

} // namespace loom
