#pragma once
/// The input-buffer interface a parse state forwards to: the text range being parsed,
/// the current token (last accepted), the next token (look-ahead) and the spare token
/// (found behind skipped text), with line counting and every query about them.
/// Part numbers of the sub-expression queries are those of CLW_Token.h; "relative"
/// reads n >= 1 as sub-expression n of the token's own pattern, otherwise n is a raw
/// result number of the search.

#include "runtime/CLW_Token.h"

#include <string>

namespace loom {

/// Interface of the input buffers; the order of the operations is part of it.
template <class C> class CLW_BufferAbs {
public:
    using string_type = std::basic_string<C>;

    virtual ~CLW_BufferAbs() = default;
    /// Hands this buffer's token list to the look-ahead state's buffer xLa.
    virtual void BeginLookAhead(CLW_BufferAbs* xLa) { (void)xLa; }
    /// Takes the token list back from xLa when the look-ahead state ends.
    virtual void EndLookAhead(CLW_BufferAbs* xLa) { (void)xLa; }
    /// Accepts the look-ahead token; false when it consumed nothing and is not the end.
    virtual bool Next() = 0;
    /// Accepts the look-ahead token only when it is the SKIP token xId (or ANY).
    virtual bool Accept(int xId) = 0;
    /// New text range; line and column start again at 0.
    virtual void SetInput(const C* xBegin, const C* xCursor, const C* xEnd) = 0;
    /// Parses a copy of xText.
    virtual void SetText(const string_type& xText) = 0;
    /// Moves the cursor to an offset within the text; line and column stay.
    virtual void SetPosition(int xOffset) = 0;
    /// Stores a scanned match as the look-ahead token; answers its id.
    virtual int StoreMatch(CLW_Match<C>& xMatch) = 0;
    /// Whether the current token holds a match.
    virtual bool Matched() = 0;
    /// Whether the next token holds a match.
    virtual bool NextMatched() = 0;
    /// Whether part n of the current token is matched.
    virtual bool SubMatched(int n, bool xRelative) = 0;
    /// Whether part n of the next token is matched.
    virtual bool NextSubMatched(int n, bool xRelative) = 0;
    /// Text of part n of the current token, read the buffer's default way.
    virtual string_type SubStrDefault(int n) = 0;
    /// Length of part n of the current token.
    virtual int SubLength(int n, bool xRelative) = 0;
    /// Length of part n of the next token.
    virtual int NextSubLength(int n, bool xRelative) = 0;
    /// Text of part n of the current token.
    virtual string_type SubStr(int n, bool xRelative) = 0;
    /// Text of part n of the next token.
    virtual string_type NextSubStr(int n, bool xRelative) = 0;
    /// Text of the current token.
    virtual string_type TokenStr() = 0;
    /// Text of the next token.
    virtual string_type NextTokenStr() = 0;
    /// Text from text begin + xOffset to the current token's end.
    virtual string_type TextFrom(int xOffset) = 0;
    /// Text from text begin + xFrom to text begin + xTo (cut at the text end).
    virtual string_type TextBetween(int xFrom, int xTo) = 0;
    /// Skipped text and current token.
    virtual string_type FullTokenStr() = 0;
    /// Skipped text and next token.
    virtual string_type NextFullTokenStr() = 0;
    /// Whether a look-ahead token is present or the current token begins at the text end.
    virtual bool HasNext() = 0;
    /// Id of the look-ahead token: symbol id, SKIP id, 1 at the text end, else -1.
    virtual int NextId() = 0;
    /// Symbol id of the current token, -1 without symbol.
    virtual int CurrentId() = 0;
    /// Symbol id of the next token, -1 without symbol.
    virtual int NextSymbolId() = 0;
    /// Symbol id of the spare token, -1 without symbol.
    virtual int SpareId() = 0;
    /// Whether the current and the next token's symbol ids differ.
    virtual bool IdChanged() = 0;
    /// Symbol of the current token, or null.
    virtual const symbol<C>* CurrentSymbol() = 0;
    /// Symbol of the next token, or null.
    virtual const symbol<C>* NextSymbol() = 0;
    /// Symbol of the spare token, or null.
    virtual const symbol<C>* SpareSymbol() = 0;
    /// 1-based line of the position counted up to.
    virtual int Line() = 0;
    /// 1-based column of the position counted up to.
    virtual int Column() = 0;
    /// Offset of the current token's end.
    virtual int EndOffset() = 0;
    /// Offset of the current token's scan start.
    virtual int ScanStartOffset() = 0;
    /// Offset of the current token's begin.
    virtual int BeginOffset() = 0;
    /// Offset of the next token's begin.
    virtual int NextBeginOffset() = 0;
    /// Offset of the spare token's begin.
    virtual int SpareBeginOffset() = 0;
    /// Offset of the next token's end.
    virtual int NextEndOffset() = 0;
    /// Whether the current token ends at the text end.
    virtual bool AtEnd() = 0;
    /// Sets the text begin only.
    virtual void SetBegin(const C* p) = 0;
    /// Sets the text end only.
    virtual void SetEnd(const C* p) = 0;
    /// The text end.
    virtual const C* GetEnd() = 0;
    /// The text begin.
    virtual const C* GetBegin() = 0;
    /// Scan start of the current token.
    virtual const C* ScanStart() = 0;
    /// Begin of the current token.
    virtual const C* TokenBegin() = 0;
    /// End of the current token.
    virtual const C* TokenEnd() = 0;
    /// Length of the next token.
    virtual int NextLength() = 0;
    /// Length of the current token.
    virtual int Length() = 0;
    /// Length of the spare token.
    virtual int SpareLength() = 0;
    /// Scan start of the next token.
    virtual const C* NextScanStart() = 0;
    /// Begin of the next token.
    virtual const C* NextBegin() = 0;
    /// End of the next token.
    virtual const C* NextEnd() = 0;
    /// Begin of the spare token.
    virtual const C* SpareBegin() = 0;
    /// Whether the current token begins at the text end.
    virtual bool IsEof() = 0;
    /// Symbol name of the current token; empty without symbol.
    virtual std::string SymbolName() = 0;
    /// Symbol name of the next token; empty without symbol.
    virtual std::string NextSymbolName() = 0;
    /// Symbol name of the spare token; empty without symbol.
    virtual std::string SpareSymbolName() = 0;
    /// Symbol name of the current token; null without symbol.
    virtual const char* SymbolNameC() = 0;
    /// Symbol name of the next token; null without symbol.
    virtual const char* NextSymbolNameC() = 0;
    /// Symbol name of the spare token; null without symbol.
    virtual const char* SpareSymbolNameC() = 0;
    /// Literal text or expression of the current token's symbol; null without symbol.
    virtual const C* SymbolText() = 0;
    /// Literal text or expression of the next token's symbol; null without symbol.
    virtual const C* NextSymbolText() = 0;
    /// Counts lines and columns up to the current token's end.
    virtual void CountLines() = 0;
    /// The current record, or null.
    virtual CLW_Token<C>* CurrentRecord() { return nullptr; }
    /// The next record, or null.
    virtual CLW_Token<C>* NextRecord() { return nullptr; }
    /// The spare record, or null.
    virtual CLW_Token<C>* SpareRecord() { return nullptr; }
};

} // namespace loom
