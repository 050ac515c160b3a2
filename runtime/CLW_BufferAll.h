#pragma once
/// The input buffer that keeps every token it stores, so that tokens read during a
/// look-ahead are replayed afterwards instead of being scanned again.

#include "runtime/CLW_BufferBase.h"

#include <deque>
#include <memory>
#include <stack>
#include <utility>

namespace loom {

/// All-tokens buffer. Its tokens are bare records without sub-matches; positions into
/// the token list are -1 when there is no such token.
template <class C> class CLW_BufferAll : public CLW_BufferBase<C> {
public:
    using typename CLW_BufferAbs<C>::string_type;

    CLW_BufferAll(const C* xBegin, const C* xCursor, const C* xEnd, int xLine = 0, int xColumn = 0)
        : CLW_BufferBase<C>(xBegin, xCursor, xEnd, xLine, xColumn) {}

    /// Lends this buffer's token list to the look-ahead buffer xLa; ignored unless xLa is
    /// an all-tokens buffer.
    void BeginLookAhead(CLW_BufferAbs<C>* xLa) override {
        auto* la = dynamic_cast<CLW_BufferAll*>(xLa);
        if (!la) return;
        m_SavedIndices.push(m_CurrentIndex);
        ++m_LookAheadDepth;
        Exchange(*la);
    }

    /// Takes the token list back; tokens scanned meanwhile stay behind the restored position.
    void EndLookAhead(CLW_BufferAbs<C>* xLa) override {
        auto* la = dynamic_cast<CLW_BufferAll*>(xLa);
        if (!la) return;
        Exchange(*la);
        --m_LookAheadDepth;
        m_CurrentIndex = -1;
        if (!m_SavedIndices.empty()) {
            m_CurrentIndex = m_SavedIndices.top();
            m_SavedIndices.pop();
        }
        RecomputePositions();
    }

    int StoreMatch(CLW_Match<C>& xMatch) override {
        CLW_Token<C>& token = Append(xMatch.WholeBegin());
        m_NextIndex = static_cast<int>(m_Tokens.size()) - 1;
        token.m_Matched = true;
        token.m_ScanStart = xMatch.m_ScanStart;
        token.m_Begin = xMatch.m_Begin;
        if (xMatch.m_SkipId != -1) return StoreSkip(token, xMatch);
        token.m_Kind = xMatch.m_Kind;
        token.m_Symbol = xMatch.m_Symbol;
        token.m_Length = xMatch.m_Length;
        token.m_GroupOffset = xMatch.m_GroupOffset;
        token.m_End = xMatch.StoredEnd();
        return token.SymbolId();
    }

    bool Next() override {
        if (this->IsEof() || m_NextIndex == -1) return true;
        const CLW_Token<C>* next = NextTok();
        const bool consumedNothing = m_CurrentIndex != -1 && Cur()->m_End == next->m_End;
        const bool ok = !consumedNothing || next->SymbolId() == ID_EOF;
        Advance();
        return ok;
    }

    bool Accept(int xId) override {
        if (this->IsEof() || m_NextIndex == -1) return true;
        const int skipId = NextTok()->m_SkipId;
        if (skipId != xId && skipId != ID_ANY) return false;
        Advance();
        return true;
    }

    bool Matched() override { return this->Length() > 0; }
    bool NextMatched() override { return this->NextLength() > 0; }
    bool SubMatched(int n, bool xRelative) override { return SubLength(n, xRelative) > 0; }
    bool NextSubMatched(int n, bool xRelative) override { return NextSubLength(n, xRelative) > 0; }

    string_type SubStrDefault(int n) override { return n == 0 ? this->TokenStr() : string_type(); }

    int SubLength(int n, bool xRelative) override {
        return xRelative && Cur() ? Cur()->SubLength(n, this->m_TextEnd) : 0;
    }
    int NextSubLength(int n, bool xRelative) override {
        return xRelative && NextTok() ? NextTok()->SubLength(n, this->m_TextEnd) : 0;
    }
    string_type SubStr(int n, bool xRelative) override {
        return xRelative && Cur() ? Cur()->SubStr(n, this->m_TextEnd) : string_type();
    }
    string_type NextSubStr(int n, bool xRelative) override {
        return xRelative && NextTok() ? NextTok()->SubStr(n, this->m_TextEnd) : string_type();
    }

    bool HasNext() override { return m_NextIndex != -1 || this->IsEof(); }

protected:
    const CLW_Token<C>* Cur() const override { return At(m_CurrentIndex); }
    const CLW_Token<C>* NextTok() const override { return At(m_NextIndex); }
    const CLW_Token<C>* SpareTok() const override { return At(m_SpareIndex); }

    /// Deletes every token; the look-ahead depth stays.
    void ResetRecords() override {
        m_Tokens.clear();
        m_SavedIndices = {};
        m_CurrentIndex = m_NextIndex = m_SpareIndex = -1;
    }

private:
    CLW_Token<C>& Append(const C* xPos) {
        m_Tokens.push_back(std::make_unique<CLW_Token<C>>());
        m_Tokens.back()->Reset(xPos);
        return *m_Tokens.back();
    }

    /// Makes xToken the SKIP token and appends the token found behind it as the spare.
    int StoreSkip(CLW_Token<C>& xToken, const CLW_Match<C>& xMatch) {
        SetSkipText(xToken, xMatch);
        CLW_Token<C>& found = Append(xMatch.WholeBegin());
        m_SpareIndex = static_cast<int>(m_Tokens.size()) - 1;
        found.m_Matched = true;
        found.m_End = xMatch.WholeEnd();
        found.m_Kind = tkSkipFound;
        found.m_Symbol = xMatch.m_Symbol;
        found.m_Length = xMatch.m_Length;
        found.m_GroupOffset = xMatch.m_GroupOffset;
        return xToken.m_SkipId;
    }

    /// Moves to the next token; outside a look-ahead the consumed token is deleted.
    void Advance() {
        if (m_LookAheadDepth > 0) {
            ++m_CurrentIndex;
        } else if (m_CurrentIndex == -1) {
            m_CurrentIndex = 0;
        } else {
            m_Tokens.pop_front();
        }
        RecomputePositions();
        if (m_LookAheadDepth == 0) this->CountLines();
    }

    void RecomputePositions() {
        const int size = static_cast<int>(m_Tokens.size());
        m_NextIndex = m_CurrentIndex + 1 < size ? m_CurrentIndex + 1 : -1;
        m_SpareIndex = m_CurrentIndex + 2 < size ? m_CurrentIndex + 2 : -1;
    }

    void Exchange(CLW_BufferAll& xOther) {
        std::swap(this->m_TextBegin, xOther.m_TextBegin);
        std::swap(this->m_Cursor, xOther.m_Cursor);
        std::swap(this->m_TextEnd, xOther.m_TextEnd);
        std::swap(this->m_Line, xOther.m_Line);
        std::swap(this->m_Column, xOther.m_Column);
        std::swap(m_CurrentIndex, xOther.m_CurrentIndex);
        std::swap(m_NextIndex, xOther.m_NextIndex);
        std::swap(m_SpareIndex, xOther.m_SpareIndex);
        std::swap(m_SavedIndices, xOther.m_SavedIndices);
        std::swap(m_Tokens, xOther.m_Tokens);
        std::swap(m_LookAheadDepth, xOther.m_LookAheadDepth);
    }

    const CLW_Token<C>* At(int xIndex) const {
        return xIndex >= 0 && xIndex < static_cast<int>(m_Tokens.size()) ? m_Tokens[xIndex].get() : nullptr;
    }

    std::deque<std::unique_ptr<CLW_Token<C>>> m_Tokens; ///< every stored token, owned
    int m_CurrentIndex = -1;
    int m_NextIndex = -1;
    int m_SpareIndex = -1;
    std::stack<int> m_SavedIndices; ///< current positions saved by BeginLookAhead
    int m_LookAheadDepth = 0;       ///< look-aheads running on this token list
};

} // namespace loom
