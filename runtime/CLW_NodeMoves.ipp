// CLW_Node: moving a record with its subtree within its own tree. Compiled through
// CLW_Node.cpp.

#include "runtime/CLW_Node.h"

namespace loom {

template <class C> bool CLW_Node<C>::Move(const CLW_Node& xTarget, Place xPlace) {
    record_type* target = xTarget.m_pRecord;
    if (IsNpos() || xTarget.IsNpos() || m_pRecord->m_pTreeCounter != target->m_pTreeCounter) return false;
    const bool besideTarget = xPlace == Place::NextSibling || xPlace == Place::PrevSibling;
    const bool amongSiblings = besideTarget || xPlace == Place::FirstSibling || xPlace == Place::LastSibling;
    record_type* parent = amongSiblings ? target->m_pParent : target;
    // The new parent must lie outside the moved subtree, or the tree would close a cycle.
    if (!parent || m_pRecord->Contains(parent) || (besideTarget && target == m_pRecord)) return false;
    m_pRecord->Unlink();
    switch (xPlace) {
    case Place::FirstChild:
    case Place::FirstSibling:
        parent->PrependChild(m_pRecord);
        break;
    case Place::LastChild:
    case Place::LastSibling:
        parent->AppendChild(m_pRecord);
        break;
    case Place::FirstLeaf:
        target->FirstLeafRecord()->AppendChild(m_pRecord);
        break;
    case Place::LastLeaf:
        target->LastLeafRecord()->AppendChild(m_pRecord);
        break;
    case Place::NextSibling:
        parent->InsertChildAfter(m_pRecord, target);
        break;
    case Place::PrevSibling:
        parent->InsertChildBefore(m_pRecord, target);
        break;
    }
    return true;
}

template <class C> bool CLW_Node<C>::MoveToFirstChild(const CLW_Node& xTarget) {
    return Move(xTarget, Place::FirstChild);
}

template <class C> bool CLW_Node<C>::MoveToLastChild(const CLW_Node& xTarget) {
    return Move(xTarget, Place::LastChild);
}

template <class C> bool CLW_Node<C>::MoveToFirstSibling(const CLW_Node& xTarget) {
    return Move(xTarget, Place::FirstSibling);
}

template <class C> bool CLW_Node<C>::MoveToLastSibling(const CLW_Node& xTarget) {
    return Move(xTarget, Place::LastSibling);
}

template <class C> bool CLW_Node<C>::MoveToFirstLeaf(const CLW_Node& xTarget) {
    return Move(xTarget, Place::FirstLeaf);
}

template <class C> bool CLW_Node<C>::MoveToLastLeaf(const CLW_Node& xTarget) {
    return Move(xTarget, Place::LastLeaf);
}

template <class C> bool CLW_Node<C>::MoveToNextSibling(const CLW_Node& xTarget) {
    return Move(xTarget, Place::NextSibling);
}

template <class C> bool CLW_Node<C>::MoveToPrevSibling(const CLW_Node& xTarget) {
    return Move(xTarget, Place::PrevSibling);
}

template <class C> bool CLW_Node<C>::MoveToParent(const CLW_Node& xTarget) {
    record_type* target = xTarget.m_pRecord;
    if (IsNpos() || xTarget.IsNpos() || m_pRecord->m_pTreeCounter != target->m_pTreeCounter ||
        m_pRecord->Contains(target))
        return false;
    record_type* formerParent = target->m_pParent;
    m_pRecord->Unlink();
    target->Unlink();
    if (formerParent) formerParent->PrependChild(m_pRecord);
    m_pRecord->AppendChild(target);
    return true;
}

template <class C> bool CLW_Node<C>::MoveAboveRoot(const CLW_Node& xTarget) {
    return MoveToParent(xTarget.Root());
}

template <class C> auto CLW_Node<C>::MoveUp() -> record_type* {
    record_type* prev = m_pRecord->m_pPrevSibling;
    if (!prev) return nullptr;
    record_type* parent = m_pRecord->m_pParent;
    m_pRecord->Unlink();
    parent->InsertChildBefore(m_pRecord, prev);
    return prev;
}

} // namespace loom
