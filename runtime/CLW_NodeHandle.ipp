// CLW_Node: npos, counting and release, the record's own data, cloning and counts.
// Compiled through CLW_Node.cpp.

#include <new>

#include "runtime/CLW_Message.h"
#include "runtime/CLW_Node.h"

namespace loom {

template <class C> constinit typename CLW_Node<C>::NposStorage CLW_Node<C>::s_NposStorage{};

template <class C> constinit bool CLW_Node<C>::s_NposMade = false;

template <class C> constinit const CLW_Node<C> CLW_Node<C>::npos{NposTag{}};

template <class C> void CLW_Node<C>::MakeNposRecord() {
    if (s_NposMade) return;
    ::new (static_cast<void*>(&s_NposStorage.m_Record)) record_type();
    s_NposMade = true;
}

template <class C> void CLW_Node<C>::Acquire(record_type* xRecord) {
    if (xRecord == &s_NposStorage.m_Record) return;
    ++xRecord->m_HandleCount;
    if (xRecord->m_pTreeCounter) ++*xRecord->m_pTreeCounter;
}

template <class C> void CLW_Node<C>::Release(record_type* xRecord) {
    if (xRecord == &s_NposStorage.m_Record) return;
    --xRecord->m_HandleCount;
    unsigned* counter = xRecord->m_pTreeCounter;
    if (counter && --*counter == 0) DeleteTree(xRecord->Root());
}

template <class C> auto CLW_Node<C>::NewTree(record_type* xRecord) -> record_type* {
    xRecord->m_pTreeCounter = new unsigned(0);
    return xRecord;
}

template <class C> void CLW_Node<C>::DeleteTree(record_type* xRoot) {
    unsigned* counter = xRoot->m_pTreeCounter;
    xRoot->DeleteChildren();
    delete counter;
    delete xRoot;
}

template <class C> CLW_Node<C>::CLW_Node() : CLW_Node(NewTree(new record_type())) {}

template <class C>
CLW_Node<C>::CLW_Node(record_type* xRecord) : m_pRecord(xRecord ? xRecord : &s_NposStorage.m_Record) {
    Acquire(m_pRecord);
}

template <class C> CLW_Node<C>::CLW_Node(const CLW_Node& xOther) : m_pRecord(xOther.m_pRecord) {
    Acquire(m_pRecord);
}

template <class C> CLW_Node<C>& CLW_Node<C>::operator=(const CLW_Node& xOther) {
    record_type* old = m_pRecord;
    m_pRecord = xOther.m_pRecord;
    Acquire(m_pRecord);
    Release(old);
    return *this;
}

template <class C> CLW_Node<C>::~CLW_Node() {
    Release(m_pRecord);
}

template <class C> void CLW_Node<C>::CheckNpos() const {
    if (IsNpos()) throw CLW_NodeError("cannot change npos ", string_type(), 0);
}

template <class C> CLW_Node<C> CLW_Node<C>::Clone() const {
    record_type* copy = new record_type(m_pRecord->m_Label, m_pRecord->m_Value);
    copy->m_Id = m_pRecord->m_Id;
    if (m_pRecord->m_pAttributes)
        for (record_type* a = m_pRecord->m_pAttributes->m_pFirstChild; a; a = a->m_pNextSibling)
            copy->SetAttribute(a->m_Label, a->m_Value);
    return CLW_Node(NewTree(copy));
}

template <class C> auto CLW_Node<C>::GetLabel() const -> string_type {
    return m_pRecord->m_Label;
}

template <class C> void CLW_Node<C>::SetLabel(const string_type& xLabel) {
    CheckNpos();
    m_pRecord->m_Label = xLabel;
}

template <class C> auto CLW_Node<C>::GetValue() const -> string_type {
    return m_pRecord->m_Value;
}

template <class C> void CLW_Node<C>::SetValue(const string_type& xValue) {
    CheckNpos();
    m_pRecord->m_Value = xValue;
}

template <class C> int CLW_Node<C>::GetId() const {
    return m_pRecord->m_Id;
}

template <class C> void CLW_Node<C>::SetId(int xId) {
    CheckNpos();
    m_pRecord->m_Id = xId;
}

template <class C> auto CLW_Node<C>::GetAttribute(const string_type& xName) const -> string_type {
    return m_pRecord->GetAttribute(xName);
}

template <class C> void CLW_Node<C>::SetAttribute(const string_type& xName, const string_type& xValue) {
    CheckNpos();
    m_pRecord->SetAttribute(xName, xValue);
}

template <class C> bool CLW_Node<C>::HasAttribute(const string_type& xName) const {
    return m_pRecord->HasAttribute(xName);
}

template <class C> bool CLW_Node<C>::HasAttributes() const {
    return m_pRecord->AttributeCount() > 0;
}

template <class C> int CLW_Node<C>::AttributeCount() const {
    return m_pRecord->AttributeCount();
}

template <class C> bool CLW_Node<C>::HasChildren() const {
    return m_pRecord->HasChildren();
}

template <class C> bool CLW_Node<C>::IsAncestorOf(const CLW_Node& xOther) const {
    return xOther.m_pRecord != m_pRecord && m_pRecord->Contains(xOther.m_pRecord);
}

template <class C> bool CLW_Node<C>::IsDescendantOf(const CLW_Node& xOther) const {
    return xOther.IsAncestorOf(*this);
}

template <class C> bool CLW_Node<C>::IsSiblingOf(const CLW_Node& xOther) const {
    for (record_type* p = FirstSibling().m_pRecord; p; p = p->m_pNextSibling)
        if (p == xOther.m_pRecord) return true;
    return false;
}

template <class C> int CLW_Node<C>::Depth() const {
    int n = 0;
    for (const record_type* p = m_pRecord->m_pParent; p; p = p->m_pParent)
        ++n;
    return n;
}

template <class C> int CLW_Node<C>::DescendantCount() const {
    int n = -1;
    m_pRecord->ForSubtree([&n](record_type*) { ++n; });
    return n;
}

template <class C> int CLW_Node<C>::ChildCount() const {
    int n = 0;
    for (const record_type* p = m_pRecord->m_pFirstChild; p; p = p->m_pNextSibling)
        ++n;
    return n;
}

} // namespace loom
