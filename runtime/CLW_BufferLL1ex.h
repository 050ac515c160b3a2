#pragma once
/// The input buffer with one token of look-ahead: three match records (current, next,
/// spare) whose roles rotate, so accepting a token copies and allocates nothing.

#include "runtime/CLW_BufferBase.h"

namespace loom {

/// One-token look-ahead buffer, used by every parse of the system.
template <class C> class CLW_BufferLL1ex final : public CLW_BufferBase<C> {
public:
    using typename CLW_BufferAbs<C>::string_type;

    CLW_BufferLL1ex(const C* xBegin, const C* xCursor, const C* xEnd, int xLine = 0, int xColumn = 0)
        : CLW_BufferBase<C>(xBegin, xCursor, xEnd, xLine, xColumn) {
        ResetRecords();
    }
    CLW_BufferLL1ex(const CLW_BufferLL1ex&) = delete;
    CLW_BufferLL1ex& operator=(const CLW_BufferLL1ex&) = delete;

    /// A skip scanner's match is split: the skipped text becomes the look-ahead (the SKIP
    /// token) and the token found behind it waits as the spare.
    int StoreMatch(CLW_Match<C>& xMatch) override {
        xMatch.m_ScanStart = this->TokenEnd();
        if (xMatch.m_SkipId == -1) return StoreOrdinary(xMatch);
        CLW_Match<C>& spare = Spare();
        spare.Swap(xMatch);
        SetSkipText(Following(), spare);
        spare.m_ScanStart = spare.m_Begin = spare.WholeBegin();
        spare.m_End = spare.WholeEnd();
        spare.m_SkipId = -1;
        return Following().m_SkipId;
    }

    /// Shifts even when it answers false (the look-ahead consumed nothing and is not the end).
    bool Next() override {
        if (IsEof()) return true;
        const bool ok = Current().m_End != Following().m_End || Following().SymbolId() == ID_EOF;
        Shift();
        return ok;
    }

    bool Accept(int xId) override {
        if (IsEof()) return true;
        if (Following().m_SkipId != xId && Following().m_SkipId != ID_ANY) return false;
        Shift();
        return true;
    }

    bool Matched() override { return RecordMatched(Current()); }
    bool NextMatched() override { return RecordMatched(Following()); }
    bool SubMatched(int n, bool) override { return PartMatched(Current(), n); }
    bool NextSubMatched(int n, bool) override { return PartMatched(Following(), n); }
    string_type SubStrDefault(int n) override { return SubStr(n, true); }
    int SubLength(int n, bool xRelative) override { return PartLength(Current(), n, xRelative); }
    int NextSubLength(int n, bool xRelative) override { return PartLength(Following(), n, xRelative); }
    string_type SubStr(int n, bool xRelative) override { return PartStr(Current(), n, xRelative); }
    string_type NextSubStr(int n, bool xRelative) override { return PartStr(Following(), n, xRelative); }
    bool HasNext() override { return Following().m_Kind != tkNone || IsEof(); }

    // The queries of every token, read from the records directly.
    bool IsEof() override { return Current().m_Begin == this->m_TextEnd; }
    const C* ScanStart() override { return Current().m_ScanStart; }
    const C* TokenBegin() override { return Current().m_Begin; }
    const C* TokenEnd() override { return Current().m_End; }
    int NextId() override { return this->LookAheadId(&Following(), IsEof()); }

    /// Lines and columns are counted when they are asked for, not at every token.
    int Line() override {
        this->CountLines();
        return this->m_Line + 1;
    }
    int Column() override {
        this->CountLines();
        return this->m_Column + 1;
    }
    void SetPosition(int xOffset) override {
        this->CountLines();
        CLW_BufferBase<C>::SetPosition(xOffset);
    }

protected:
    const CLW_Token<C>* Cur() const override { return &Current(); }
    const CLW_Token<C>* NextTok() const override { return &Following(); }
    const CLW_Token<C>* SpareTok() const override { return &Spare(); }

    void ResetRecords() override {
        for (CLW_Match<C>& record : m_Records)
            record.Reset(this->m_Cursor);
    }

private:
    int StoreOrdinary(CLW_Match<C>& xMatch) {
        const int id = xMatch.SymbolId();
        CLW_Match<C>& next = Following();
        next.TakeFrom(xMatch);
        next.m_End = next.StoredEnd();
        Spare().Reset(next.m_End);
        return id;
    }

    /// The next record becomes the current one, the spare the next, and the old current
    /// record the new, empty spare.
    void Shift() {
        CLW_Match<C>* const current = m_pCurrent;
        m_pCurrent = m_pNext;
        m_pNext = m_pSpare;
        m_pSpare = current;
        m_pSpare->Reset(m_pNext->m_End);
    }

    CLW_Match<C>& Current() { return *m_pCurrent; }
    CLW_Match<C>& Following() { return *m_pNext; }
    CLW_Match<C>& Spare() { return *m_pSpare; }
    const CLW_Match<C>& Current() const { return *m_pCurrent; }
    const CLW_Match<C>& Following() const { return *m_pNext; }
    const CLW_Match<C>& Spare() const { return *m_pSpare; }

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

    CLW_Match<C> m_Records[3];
    CLW_Match<C>* m_pCurrent = &m_Records[0]; ///< token last accepted
    CLW_Match<C>* m_pNext = &m_Records[1];    ///< look-ahead token
    CLW_Match<C>* m_pSpare = &m_Records[2];   ///< token found behind skipped text, else empty
};

} // namespace loom
