// CLW_Node: links to neighbours and steps in document order. Compiled through CLW_Node.cpp.

#include "runtime/CLW_Node.h"

namespace loom {

template <class C> CLW_Node<C> CLW_Node<C>::Parent() const {
    return CLW_Node(m_pRecord->m_pParent);
}

template <class C> CLW_Node<C> CLW_Node<C>::NextSibling() const {
    return CLW_Node(m_pRecord->m_pNextSibling);
}

template <class C> CLW_Node<C> CLW_Node<C>::PrevSibling() const {
    return CLW_Node(m_pRecord->m_pPrevSibling);
}

template <class C> CLW_Node<C> CLW_Node<C>::FirstChild() const {
    return CLW_Node(m_pRecord->m_pFirstChild);
}

template <class C> CLW_Node<C> CLW_Node<C>::LastChild() const {
    return CLW_Node(m_pRecord->LastChildRecord());
}

template <class C> CLW_Node<C> CLW_Node<C>::FirstSibling() const {
    record_type* p = m_pRecord;
    while (p->m_pPrevSibling)
        p = p->m_pPrevSibling;
    return CLW_Node(p);
}

template <class C> CLW_Node<C> CLW_Node<C>::LastSibling() const {
    record_type* p = m_pRecord;
    while (p->m_pNextSibling)
        p = p->m_pNextSibling;
    return CLW_Node(p);
}

template <class C> CLW_Node<C> CLW_Node<C>::FirstLeaf() const {
    return CLW_Node(m_pRecord->HasChildren() ? m_pRecord->FirstLeafRecord() : nullptr);
}

template <class C> CLW_Node<C> CLW_Node<C>::LastLeaf() const {
    return CLW_Node(m_pRecord->LastLeafRecord());
}

template <class C> CLW_Node<C> CLW_Node<C>::Root() const {
    return CLW_Node(m_pRecord->Root());
}

template <class C> CLW_Node<C> CLW_Node<C>::Next() const {
    return CLW_Node(m_pRecord->NextRecord());
}

template <class C> CLW_Node<C> CLW_Node<C>::NextBranch() const {
    return CLW_Node(m_pRecord->NextBranchRecord());
}

template <class C> CLW_Node<C> CLW_Node<C>::Prev() const {
    return CLW_Node(m_pRecord->PrevRecord());
}

template <class C> CLW_Node<C> CLW_Node<C>::NextLeaf() const {
    record_type* p = m_pRecord->NextRecord();
    while (p && p->m_pFirstChild)
        p = p->NextRecord();
    return CLW_Node(p);
}

template <class C> CLW_Node<C> CLW_Node<C>::PrevLeaf() const {
    record_type* p = m_pRecord->PrevRecord();
    while (p && p->m_pFirstChild)
        p = p->PrevRecord();
    return CLW_Node(p);
}

} // namespace loom
