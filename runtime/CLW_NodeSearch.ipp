// CLW_Node: searches by label, value and id. Compiled through CLW_Node.cpp.

#include <type_traits>

#include "runtime/CLW_Node.h"

namespace loom {

namespace {

/// Walks from xFrom by xStep up to (not including) xStop and answers the first record
/// whose xField equals xKey; the walk ends after xBound has been examined.
template <class Record, class Key, class Step>
Record* SearchRecords(Record* xFrom, Step xStep, Key Record::*xField, const Key& xKey,
                      std::type_identity_t<const Record*> xStop, std::type_identity_t<const Record*> xBound) {
    for (Record* p = xFrom; p && p != xStop; p = xStep(p)) {
        if (p->*xField == xKey) return p;
        if (p == xBound) break;
    }
    return nullptr;
}

} // namespace

template <class C>
template <class Key>
CLW_Node<C> CLW_Node<C>::FindForward(Key record_type::*xField, const Key& xKey,
                                     const CLW_Node& xBound) const {
    auto step = [](record_type* p) { return p->NextRecord(); };
    return CLW_Node(SearchRecords(m_pRecord->NextRecord(), step, xField, xKey, nullptr, xBound.m_pRecord));
}

template <class C>
template <class Key>
CLW_Node<C> CLW_Node<C>::FindBackward(Key record_type::*xField, const Key& xKey,
                                      const CLW_Node& xBound) const {
    auto step = [](record_type* p) { return p->PrevRecord(); };
    return CLW_Node(SearchRecords(m_pRecord->PrevRecord(), step, xField, xKey, nullptr, xBound.m_pRecord));
}

template <class C>
template <class Key>
CLW_Node<C> CLW_Node<C>::FindWithin(Key record_type::*xField, const Key& xKey, bool xDeep) const {
    record_type* first = m_pRecord->m_pFirstChild;
    if (!xDeep) {
        auto sibling = [](record_type* p) { return p->m_pNextSibling; };
        return CLW_Node(SearchRecords(first, sibling, xField, xKey, nullptr, nullptr));
    }
    auto step = [](record_type* p) { return p->NextRecord(); };
    const record_type* end = m_pRecord->NextBranchRecord();
    return CLW_Node(SearchRecords(first, step, xField, xKey, end, nullptr));
}

template <class C>
template <class Key>
CLW_Node<C> CLW_Node<C>::FindAncestor(Key record_type::*xField, const Key& xKey) const {
    auto step = [](record_type* p) { return p->m_pParent; };
    return CLW_Node(SearchRecords(m_pRecord->m_pParent, step, xField, xKey, nullptr, nullptr));
}

template <class C> CLW_Node<C> CLW_Node<C>::FindLabel(const string_type& xLabel) const {
    return FindForward(&record_type::m_Label, xLabel, npos);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindChildLabel(const string_type& xLabel, bool xDeep) const {
    return FindWithin(&record_type::m_Label, xLabel, xDeep);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindAncestorLabel(const string_type& xLabel) const {
    return FindAncestor(&record_type::m_Label, xLabel);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindValue(const string_type& xValue) const {
    return FindForward(&record_type::m_Value, xValue, npos);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindChildValue(const string_type& xValue, bool xDeep) const {
    return FindWithin(&record_type::m_Value, xValue, xDeep);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindAncestorValue(const string_type& xValue) const {
    return FindAncestor(&record_type::m_Value, xValue);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindId(int xId) const {
    return FindForward(&record_type::m_Id, xId, npos);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindChildId(int xId, bool xDeep) const {
    return FindWithin(&record_type::m_Id, xId, xDeep);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindAncestorId(int xId) const {
    return FindAncestor(&record_type::m_Id, xId);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindPrevLabel(const string_type& xLabel) const {
    return FindBackward(&record_type::m_Label, xLabel, npos);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindPrevValue(const string_type& xValue) const {
    return FindBackward(&record_type::m_Value, xValue, npos);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindPrevId(int xId) const {
    return FindBackward(&record_type::m_Id, xId, npos);
}

template <class C>
CLW_Node<C> CLW_Node<C>::FindLabelUntil(const string_type& xLabel, const CLW_Node& xBound) const {
    return FindForward(&record_type::m_Label, xLabel, xBound);
}

template <class C>
CLW_Node<C> CLW_Node<C>::FindValueUntil(const string_type& xValue, const CLW_Node& xBound) const {
    return FindForward(&record_type::m_Value, xValue, xBound);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindIdUntil(int xId, const CLW_Node& xBound) const {
    return FindForward(&record_type::m_Id, xId, xBound);
}

template <class C>
CLW_Node<C> CLW_Node<C>::FindPrevLabelUntil(const string_type& xLabel, const CLW_Node& xBound) const {
    return FindBackward(&record_type::m_Label, xLabel, xBound);
}

template <class C>
CLW_Node<C> CLW_Node<C>::FindPrevValueUntil(const string_type& xValue, const CLW_Node& xBound) const {
    return FindBackward(&record_type::m_Value, xValue, xBound);
}

template <class C> CLW_Node<C> CLW_Node<C>::FindPrevIdUntil(int xId, const CLW_Node& xBound) const {
    return FindBackward(&record_type::m_Id, xId, xBound);
}

} // namespace loom
