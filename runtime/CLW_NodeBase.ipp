// Record-level operations of CLW_NodeBase: attributes, document order and relinking.
// Compiled through CLW_Node.cpp, which instantiates the tree for char and wchar_t.

#include "runtime/CLW_NodeBase.h"

namespace loom {

template <class C>
CLW_NodeBase<C>::CLW_NodeBase(const string_type& xLabel, const string_type& xValue)
    : m_Label(xLabel), m_Value(xValue) {}

template <class C> CLW_NodeBase<C>::~CLW_NodeBase() {
    if (m_pAttributes) m_pAttributes->DeleteChildren();
}

template <class C> CLW_NodeBase<C>* CLW_NodeBase<C>::FindAttribute(const string_type& xName) const {
    if (!m_pAttributes) return nullptr;
    for (CLW_NodeBase* a = m_pAttributes->m_pFirstChild; a; a = a->m_pNextSibling)
        if (a->m_Label == xName) return a;
    return nullptr;
}

template <class C> auto CLW_NodeBase<C>::GetAttribute(const string_type& xName) const -> string_type {
    const CLW_NodeBase* a = FindAttribute(xName);
    return a ? a->m_Value : string_type();
}

template <class C> void CLW_NodeBase<C>::SetAttribute(const string_type& xName, const string_type& xValue) {
    if (!m_pAttributes) m_pAttributes.reset(new CLW_NodeBase());
    if (CLW_NodeBase* a = FindAttribute(xName))
        a->m_Value = xValue;
    else
        m_pAttributes->AppendChild(new CLW_NodeBase(xName, xValue));
}

template <class C> bool CLW_NodeBase<C>::HasAttribute(const string_type& xName) const {
    return FindAttribute(xName) != nullptr;
}

template <class C> int CLW_NodeBase<C>::AttributeCount() const {
    int n = 0;
    if (m_pAttributes)
        for (const CLW_NodeBase* a = m_pAttributes->m_pFirstChild; a; a = a->m_pNextSibling)
            ++n;
    return n;
}

template <class C> CLW_NodeBase<C>* CLW_NodeBase<C>::Root() {
    CLW_NodeBase* p = this;
    while (p->m_pParent)
        p = p->m_pParent;
    return p;
}

template <class C> void CLW_NodeBase<C>::DeleteChildren() {
    // Leaf by leaf down the first children; after a leaf goes, its next sibling is walked
    // down, or its parent, now childless, is the next leaf. No restart from the top.
    CLW_NodeBase* p = m_pFirstChild;
    while (p) {
        if (p->m_pFirstChild) {
            p = p->m_pFirstChild;
            continue;
        }
        CLW_NodeBase* up = p->m_pParent;
        CLW_NodeBase* next = p->m_pNextSibling;
        p->Unlink();
        delete p;
        p = next ? next : (up == this ? nullptr : up);
    }
}

template <class C> CLW_NodeBase<C>* CLW_NodeBase<C>::NextRecord() const {
    return m_pFirstChild ? m_pFirstChild : NextBranchRecord();
}

template <class C> CLW_NodeBase<C>* CLW_NodeBase<C>::NextBranchRecord() const {
    for (const CLW_NodeBase* p = this; p; p = p->m_pParent)
        if (p->m_pNextSibling) return p->m_pNextSibling;
    return nullptr;
}

template <class C> CLW_NodeBase<C>* CLW_NodeBase<C>::PrevRecord() const {
    return m_pPrevSibling ? m_pPrevSibling->LastLeafRecord() : m_pParent;
}

template <class C> CLW_NodeBase<C>* CLW_NodeBase<C>::FirstLeafRecord() {
    CLW_NodeBase* p = this;
    while (p->m_pFirstChild)
        p = p->m_pFirstChild;
    return p;
}

template <class C> CLW_NodeBase<C>* CLW_NodeBase<C>::LastLeafRecord() {
    CLW_NodeBase* p = this;
    while (p->m_pFirstChild)
        p = p->LastChildRecord();
    return p;
}

template <class C> bool CLW_NodeBase<C>::Contains(const CLW_NodeBase* xOther) const {
    for (const CLW_NodeBase* p = xOther; p; p = p->m_pParent)
        if (p == this) return true;
    return false;
}

template <class C> template <class Visit> void CLW_NodeBase<C>::ForSubtree(Visit xVisit) {
    const CLW_NodeBase* end = NextBranchRecord();
    for (CLW_NodeBase* p = this; p != end; p = p->NextRecord())
        xVisit(p);
}

template <class C> void CLW_NodeBase<C>::Unlink() {
    if (m_pPrevSibling)
        m_pPrevSibling->m_pNextSibling = m_pNextSibling;
    else if (m_pParent)
        m_pParent->m_pFirstChild = m_pNextSibling;
    if (m_pNextSibling)
        m_pNextSibling->m_pPrevSibling = m_pPrevSibling;
    else if (m_pParent)
        m_pParent->m_pLastChild = m_pPrevSibling;
    m_pParent = m_pNextSibling = m_pPrevSibling = nullptr;
}

template <class C> void CLW_NodeBase<C>::AppendChild(CLW_NodeBase* xChild) {
    InsertChildBefore(xChild, nullptr);
}

template <class C> void CLW_NodeBase<C>::PrependChild(CLW_NodeBase* xChild) {
    InsertChildBefore(xChild, m_pFirstChild);
}

template <class C> void CLW_NodeBase<C>::InsertChildBefore(CLW_NodeBase* xChild, CLW_NodeBase* xBefore) {
    CLW_NodeBase* prev = xBefore ? xBefore->m_pPrevSibling : LastChildRecord();
    xChild->m_pParent = this;
    xChild->m_pPrevSibling = prev;
    xChild->m_pNextSibling = xBefore;
    if (xBefore)
        xBefore->m_pPrevSibling = xChild;
    else
        m_pLastChild = xChild;
    if (prev)
        prev->m_pNextSibling = xChild;
    else
        m_pFirstChild = xChild;
}

template <class C> void CLW_NodeBase<C>::InsertChildAfter(CLW_NodeBase* xChild, CLW_NodeBase* xAfter) {
    InsertChildBefore(xChild, xAfter->m_pNextSibling);
}

} // namespace loom
