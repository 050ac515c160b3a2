#pragma once
/// The input buffer with one token of look-ahead: three match records (current, next,
/// spare) that are shifted by swapping, so accepting a token copies and allocates nothing.

#include "runtime/CLW_BufferBase.h"

namespace loom {

/// One-token look-ahead buffer, used by every parse of the system.
template <class C> class CLW_BufferLL1ex : public CLW_BufferBase<C> {
public:
    using typename CLW_BufferAbs<C>::string_type;

    CLW_BufferLL1ex(const C* xBegin, const C* xCursor, const C* xEnd, int xLine = 0, int xColumn = 0)
        : CLW_BufferBase<C>(xBegin, xCursor, xEnd, xLine, xColumn) {
        ResetRecords();
    }

    /// A skip scanner's match is split: the skipped text becomes the look-ahead (the SKIP
    /// token) and the token found behind it waits as the spare.
    int StoreMatch(CLW_Match<C>& xMatch) override {
        xMatch.m_ScanStart = this->TokenEnd();
        if (xMatch.m_SkipId == -1) return StoreOrdinary(xMatch);
        m_Spare.Swap(xMatch);
        SetSkipText(m_Next, m_Spare);
        m_Spare.m_ScanStart = m_Spare.m_Begin = m_Spare.WholeBegin();
        m_Spare.m_End = m_Spare.WholeEnd();
        m_Spare.m_SkipId = -1;
        return m_Next.m_SkipId;
    }

    /// Shifts even when it answers false (the look-ahead consumed nothing and is not the end).
    bool Next() override {
        if (this->IsEof()) return true;
        const bool ok = m_Current.m_End != m_Next.m_End || m_Next.SymbolId() == ID_EOF;
        Shift();
        return ok;
    }

    bool Accept(int xId) override {
        if (this->IsEof()) return true;
        if (m_Next.m_SkipId != xId && m_Next.m_SkipId != ID_ANY) return false;
        Shift();
        return true;
    }

    bool Matched() override { return RecordMatched(m_Current); }
    bool NextMatched() override { return RecordMatched(m_Next); }
    bool SubMatched(int n, bool) override { return PartMatched(m_Current, n); }
    bool NextSubMatched(int n, bool) override { return PartMatched(m_Next, n); }
    string_type SubStrDefault(int n) override { return SubStr(n, true); }
    int SubLength(int n, bool xRelative) override { return PartLength(m_Current, n, xRelative); }
    int NextSubLength(int n, bool xRelative) override { return PartLength(m_Next, n, xRelative); }
    string_type SubStr(int n, bool xRelative) override { return PartStr(m_Current, n, xRelative); }
    string_type NextSubStr(int n, bool xRelative) override { return PartStr(m_Next, n, xRelative); }
    bool HasNext() override { return m_Next.m_Kind != tkNone || this->IsEof(); }

protected:
    const CLW_Token<C>* Cur() const override { return &m_Current; }
    const CLW_Token<C>* NextTok() const override { return &m_Next; }
    const CLW_Token<C>* SpareTok() const override { return &m_Spare; }

    void ResetRecords() override {
        m_Current.Reset(this->m_Cursor);
        m_Next.Reset(this->m_Cursor);
        m_Spare.Reset(this->m_Cursor);
    }

private:
    int StoreOrdinary(CLW_Match<C>& xMatch) {
        const int id = xMatch.SymbolId();
        m_Next.Swap(xMatch);
        m_Next.m_End = m_Next.StoredEnd();
        m_Spare.Reset(m_Next.m_End);
        return id;
    }

    void Shift() {
        m_Current.Swap(m_Next);
        m_Next.Swap(m_Spare);
        m_Spare.Reset(m_Next.m_End);
        this->CountLines();
    }

    /// Whether the record's sub-expressions are its own pattern's (kinds 2 and 3).
    static bool HasGroups(const CLW_Match<C>& xRecord) {
        return (xRecord.m_Kind == tkRegex || xRecord.m_Kind == tkSkipFound) && xRecord.m_Symbol;
    }

    static bool RecordMatched(const CLW_Match<C>& xRecord) {
        if (HasGroups(xRecord)) return xRecord.m_Symbol->groups != 0;
        return xRecord.m_Begin != xRecord.m_End;
    }

    bool PartMatched(const CLW_Match<C>& xRecord, int n) const {
        if (n >= 1) return HasGroups(xRecord) && n < xRecord.m_Symbol->groups && Group(xRecord, n).matched;
        return PartLength(xRecord, n, true) > 0;
    }

    int PartLength(const CLW_Match<C>& xRecord, int n, bool xRelative) const {
        if (xRelative && n >= -2 && n <= 0) return xRecord.SubLength(n, this->m_TextEnd);
        return static_cast<int>(Sub(xRecord, n, xRelative).length());
    }

    string_type PartStr(const CLW_Match<C>& xRecord, int n, bool xRelative) const {
        if (xRelative && n >= -2 && n <= 0) return xRecord.SubStr(n, this->m_TextEnd);
        return Sub(xRecord, n, xRelative).str();
    }

    /// Raw result n, or sub-expression n of the token's own pattern when relative.
    static const boost::sub_match<const C*>& Sub(const CLW_Match<C>& xRecord, int n, bool xRelative) {
        if (!xRelative) return xRecord.Result(n);
        return HasGroups(xRecord) && n >= 1 ? Group(xRecord, n) : Unmatched<C>();
    }

    static const boost::sub_match<const C*>& Group(const CLW_Match<C>& xRecord, int n) {
        return xRecord.Result(xRecord.m_GroupOffset + n);
    }

    CLW_Match<C> m_Current; ///< token last accepted
    CLW_Match<C> m_Next;    ///< look-ahead token
    CLW_Match<C> m_Spare;   ///< token found behind skipped text, else empty
};

} // namespace loom
