#pragma once
/// What both input buffers share: the text range, line and column counting, and every
/// query that only reads the current, next or spare record.

#include "runtime/CLW_BufferAbs.h"

#include <algorithm>
#include <string>

namespace loom {

/// Common part of the input buffers. A buffer without a record for one of the three
/// tokens answers neutral values for it: ids -1, no symbol, empty texts, length 0, and
/// the text begin as position.
template <class C> class CLW_BufferBase : public CLW_BufferAbs<C> {
public:
    using typename CLW_BufferAbs<C>::string_type;

    /// A buffer over a text range; a new parse counts from line 0 and column 0, a derived
    /// state from its parent's counts.
    CLW_BufferBase(const C* xBegin, const C* xCursor, const C* xEnd, int xLine, int xColumn)
        : m_TextBegin(xBegin), m_TextEnd(xEnd), m_Cursor(xCursor), m_Line(xLine), m_Column(xColumn) {}

    void SetInput(const C* xBegin, const C* xCursor, const C* xEnd) override {
        m_TextBegin = xBegin;
        m_Cursor = xCursor;
        m_TextEnd = xEnd;
        m_Line = 0;
        m_Column = 0;
        ResetRecords();
    }

    void SetText(const string_type& xText) override {
        if (&xText != &m_Text) m_Text = xText;
        SetInput(m_Text.data(), m_Text.data(), m_Text.data() + m_Text.size());
    }

    void SetPosition(int xOffset) override {
        m_Cursor = m_TextBegin + std::clamp(xOffset, 0, LengthOf(m_TextBegin, m_TextEnd));
        ResetRecords();
    }

    string_type TokenStr() override { return Tok(Cur()).Str(); }
    string_type NextTokenStr() override { return Tok(NextTok()).Str(); }
    string_type FullTokenStr() override { return Tok(Cur()).FullStr(); }
    string_type NextFullTokenStr() override { return Tok(NextTok()).FullStr(); }

    string_type TextFrom(int xOffset) override {
        if (xOffset < 0 || xOffset >= EndOffset()) return {};
        return TextOf(m_TextBegin + xOffset, TokenEnd());
    }

    string_type TextBetween(int xFrom, int xTo) override {
        const int length = LengthOf(m_TextBegin, m_TextEnd);
        if (xFrom < 0 || xFrom >= xTo || xFrom >= length) return {};
        return TextOf(m_TextBegin + xFrom, m_TextBegin + std::min(xTo, length));
    }

    int NextId() override { return LookAheadId(NextTok(), IsEof()); }

    int CurrentId() override { return Tok(Cur()).SymbolId(); }
    int NextSymbolId() override { return Tok(NextTok()).SymbolId(); }
    int SpareId() override { return Tok(SpareTok()).SymbolId(); }
    bool IdChanged() override { return CurrentId() != NextSymbolId(); }
    const symbol<C>* CurrentSymbol() override { return Tok(Cur()).m_Symbol; }
    const symbol<C>* NextSymbol() override { return Tok(NextTok()).m_Symbol; }
    const symbol<C>* SpareSymbol() override { return Tok(SpareTok()).m_Symbol; }

    int Line() override { return m_Line + 1; }
    int Column() override { return m_Column + 1; }

    int EndOffset() override { return Offset(TokenEnd()); }
    int ScanStartOffset() override { return Offset(ScanStart()); }
    int BeginOffset() override { return Offset(TokenBegin()); }
    int NextBeginOffset() override { return Offset(NextBegin()); }
    int SpareBeginOffset() override { return Offset(SpareBegin()); }
    int NextEndOffset() override { return Offset(NextEnd()); }
    bool AtEnd() override { return TokenEnd() == m_TextEnd; }
    bool IsEof() override { return TokenBegin() == m_TextEnd; }

    void SetBegin(const C* p) override { m_TextBegin = p; }
    void SetEnd(const C* p) override { m_TextEnd = p; }
    const C* GetEnd() override { return m_TextEnd; }
    const C* GetBegin() override { return m_TextBegin; }

    const C* ScanStart() override { return Pos(Cur(), &CLW_Token<C>::m_ScanStart); }
    const C* TokenBegin() override { return Pos(Cur(), &CLW_Token<C>::m_Begin); }
    const C* TokenEnd() override { return Pos(Cur(), &CLW_Token<C>::m_End); }
    const C* NextScanStart() override { return Pos(NextTok(), &CLW_Token<C>::m_ScanStart); }
    const C* NextBegin() override { return Pos(NextTok(), &CLW_Token<C>::m_Begin); }
    const C* NextEnd() override { return Pos(NextTok(), &CLW_Token<C>::m_End); }
    const C* SpareBegin() override { return Pos(SpareTok(), &CLW_Token<C>::m_Begin); }
    int Length() override { return LengthOf(TokenBegin(), TokenEnd()); }
    int NextLength() override { return LengthOf(NextBegin(), NextEnd()); }
    int SpareLength() override { return LengthOf(SpareBegin(), Pos(SpareTok(), &CLW_Token<C>::m_End)); }

    std::string SymbolName() override { return NameOf(CurrentSymbol()); }
    std::string NextSymbolName() override { return NameOf(NextSymbol()); }
    std::string SpareSymbolName() override { return NameOf(SpareSymbol()); }
    const char* SymbolNameC() override { return CurrentSymbol() ? CurrentSymbol()->name : nullptr; }
    const char* NextSymbolNameC() override { return NextSymbol() ? NextSymbol()->name : nullptr; }
    const char* SpareSymbolNameC() override { return SpareSymbol() ? SpareSymbol()->name : nullptr; }
    const C* SymbolText() override { return CurrentSymbol() ? CurrentSymbol()->text : nullptr; }
    const C* NextSymbolText() override { return NextSymbol() ? NextSymbol()->text : nullptr; }

    /// Counts forward only: a line feed starts a new line, a carriage return counts
    /// nothing, every other character (a tab too) is one column.
    void CountLines() override {
        const C* end = TokenEnd();
        if (!m_Cursor || !end || end <= m_Cursor) return;
        const C* lineStart = m_Cursor;
        for (const C* lf; (lf = Find(lineStart, end, C('\n'))) != nullptr; lineStart = lf + 1) {
            ++m_Line;
            m_Column = 0;
        }
        int returns = 0;
        for (const C* cr = lineStart; (cr = Find(cr, end, C('\r'))) != nullptr; ++cr)
            ++returns;
        m_Column += static_cast<int>(end - lineStart) - returns;
        m_Cursor = end;
    }

    CLW_Token<C>* CurrentRecord() override { return const_cast<CLW_Token<C>*>(Cur()); }
    CLW_Token<C>* NextRecord() override { return const_cast<CLW_Token<C>*>(NextTok()); }
    CLW_Token<C>* SpareRecord() override { return const_cast<CLW_Token<C>*>(SpareTok()); }

protected:
    /// Id of the look-ahead record xNext (may be null): symbol id, SKIP id, 1 at the text end
    /// (xEof), else -1.
    static int LookAheadId(const CLW_Token<C>* xNext, bool xEof) {
        if (xNext && xNext->m_Symbol) return xNext->m_Symbol->id;
        if (xNext && xNext->m_Kind == tkSkipText) return xNext->m_SkipId;
        return xEof ? ID_EOF : -1;
    }

    /// The current record, or null when there is none.
    virtual const CLW_Token<C>* Cur() const = 0;
    /// The next record, or null when there is none.
    virtual const CLW_Token<C>* NextTok() const = 0;
    /// The spare record, or null when there is none.
    virtual const CLW_Token<C>* SpareTok() const = 0;
    /// Starts the records over at m_Cursor after the text or position changed.
    virtual void ResetRecords() = 0;

    string_type m_Text;             ///< own copy of a text given to SetText
    const C* m_TextBegin = nullptr; ///< the range being parsed
    const C* m_TextEnd = nullptr;
    const C* m_Cursor = nullptr; ///< lines and columns are counted up to here
    int m_Line = 0;              ///< counted from 0
    int m_Column = 0;            ///< counted from 0

private:
    static const CLW_Token<C>& Tok(const CLW_Token<C>* xToken) {
        static const CLW_Token<C> empty;
        return xToken ? *xToken : empty;
    }

    const C* Pos(const CLW_Token<C>* xToken, const C* CLW_Token<C>::*xField) const {
        return xToken ? xToken->*xField : m_TextBegin;
    }

    /// The first xChar from xFrom to xEnd, or null.
    static const C* Find(const C* xFrom, const C* xEnd, C xChar) {
        return std::char_traits<C>::find(xFrom, static_cast<std::size_t>(xEnd - xFrom), xChar);
    }

    int Offset(const C* p) const { return p && m_TextBegin ? static_cast<int>(p - m_TextBegin) : 0; }

    static std::string NameOf(const symbol<C>* xSymbol) {
        return xSymbol && xSymbol->name ? std::string(xSymbol->name) : std::string();
    }
};

} // namespace loom
