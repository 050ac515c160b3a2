#pragma once
/// Tables of member functions called by the label of a tree record: a label the table
/// does not hold is served by the entry of the empty label.

#include <map>
#include <string>

#include "runtime/CLW_Message.h"

namespace loom {

/// Maps a label to a member function of the object given to the constructor (the
/// generated parser that owns the table). Entries are added by std::map insertion.
template <class C, class ObjPtr, class Result, class MemFn>
class CLW_Mstrfun : public std::map<std::basic_string<C>, MemFn> {
public:
    /// An empty table whose functions will be called on xObject.
    explicit CLW_Mstrfun(ObjPtr xObject) : m_pObject(xObject) {}

protected:
    /// The function for xLabel, else the one of the empty label. Throws CLW_Message when
    /// the table holds neither.
    MemFn Lookup(const std::basic_string<C>& xLabel) const {
        auto it = this->find(xLabel);
        if (it == this->end()) it = this->find(std::basic_string<C>());
        if (it == this->end()) throw CLW_Message("member-function table has no entry for the empty label", 0);
        return it->second;
    }

    ObjPtr m_pObject; ///< not owned
};

/// A table of functions with two arguments, the second the record whose label selects.
template <class C, class ObjPtr, class Result, class MemFn, class A1, class A2>
class CLW_Mstrfun_2 : public CLW_Mstrfun<C, ObjPtr, Result, MemFn> {
public:
    using CLW_Mstrfun<C, ObjPtr, Result, MemFn>::CLW_Mstrfun;

    /// Calls the function of x2's label with both arguments and returns its result.
    Result operator()(A1 x1, A2 x2) const { return (this->m_pObject->*this->Lookup(x2.GetLabel()))(x1, x2); }
};

/// A table of void functions with four arguments, the second the record whose label selects.
template <class C, class ObjPtr, class MemFn, class A1, class A2, class A3, class A4>
class CLW_Mvoidstrfun_4 : public CLW_Mstrfun<C, ObjPtr, void, MemFn> {
public:
    using CLW_Mstrfun<C, ObjPtr, void, MemFn>::CLW_Mstrfun;

    /// Calls the function of x2's label with all four arguments.
    void operator()(A1 x1, A2 x2, A3 x3, A4 x4) const {
        (this->m_pObject->*this->Lookup(x2.GetLabel()))(x1, x2, x3, x4);
    }
};

/// A table of void functions with five arguments, the second the record whose label selects.
template <class C, class ObjPtr, class MemFn, class A1, class A2, class A3, class A4, class A5>
class CLW_Mvoidstrfun_5 : public CLW_Mstrfun<C, ObjPtr, void, MemFn> {
public:
    using CLW_Mstrfun<C, ObjPtr, void, MemFn>::CLW_Mstrfun;

    /// Calls the function of x2's label with all five arguments.
    void operator()(A1 x1, A2 x2, A3 x3, A4 x4, A5 x5) const {
        (this->m_pObject->*this->Lookup(x2.GetLabel()))(x1, x2, x3, x4, x5);
    }
};

} // namespace loom
