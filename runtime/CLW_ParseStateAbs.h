#pragma once
/// The interface of a parse state: everything that belongs to one parse run, reached by the
/// generated parsers only through these operations.

#include <ostream>
#include <string>

#include "runtime/CLW_Indent.h"
#include "runtime/CLW_Message.h"
#include "runtime/CLW_ParseStatePluginAbs.h"
#include "runtime/CLW_Scanner.h"
#include "runtime/CLW_SkipScanner.h"
#include "runtime/CLW_Token.h"

namespace loom {

template <class charT> class CLW_ParseStateAbs;

/// Abstract parse state. Text pointers point into the parsed text; offsets count characters
/// from its begin.
template <> class CLW_ParseStateAbs<char> {
public:
    /// Token id -> the parser's token record.
    using SymbolLookup = const symbol<char>* (*)(int);
    /// Production or element index -> its name.
    using NameFunction = const char* (*)(int);

    virtual ~CLW_ParseStateAbs() = default;
    /// Replaces the input buffer: mode 1 keeps every token, any other mode one token of look-ahead.
    virtual void InitBuffer(unsigned char xMode, const char* xBegin, const char* xCursor, const char* xEnd,
                            int xLine, int xColumn) = 0;

    // Token parts and texts. Part -2 is the rest of the input, -1 the skipped text, 0 the token,
    // n > 0 its sub-expression n (with xRelative cleared: the raw sub-match n).
    virtual bool IsTokenMatched() = 0;
    virtual bool IsNextTokenMatched() = 0;
    virtual bool IsSubMatched(int xPart, bool xRelative) = 0;
    virtual bool IsNextSubMatched(int xPart, bool xRelative) = 0;
    virtual int GetSubLength(int xPart, bool xRelative) = 0;
    virtual int GetNextSubLength(int xPart, bool xRelative) = 0;
    virtual std::string GetSubString(int xPart, bool xRelative) = 0;
    virtual std::string GetNextSubString(int xPart, bool xRelative) = 0;
    /// Text of the token last accepted.
    virtual std::string GetTokenText() = 0;
    /// Text of the look-ahead token.
    virtual std::string GetNextTokenText() = 0;

    // The mark range (what the last look-ahead covered) and the last-rule range. Part -1 is the
    // text skipped before the range, 0 its own text; other parts are empty.
    virtual const char* GetMarkStart() = 0;
    /// Mark full start := end of the current token, mark end := xEnd.
    virtual void SetMark(const char* xEnd) = 0;
    virtual std::string GetMarkedSubString(int xPart) = 0;
    virtual std::string GetLastRuleSubString(int xPart) = 0;
    virtual std::string GetMarkedText() = 0;
    virtual std::string GetLastRuleText() = 0;
    virtual std::string GetMarkedFullText() = 0;
    virtual std::string GetLastRuleFullText() = 0;
    virtual int GetMarkedLength(int xPart) = 0;
    virtual int GetLastRuleLength(int xPart) = 0;

    /// Text from offset xFrom to the end of the current token.
    virtual std::string GetTextFrom(int xFrom) = 0;
    /// Text between two offsets.
    virtual std::string GetText(int xFrom, int xTo) = 0;
    /// Skipped text and current token.
    virtual std::string GetFullTokenText() = 0;
    /// Skipped text and look-ahead token.
    virtual std::string GetNextFullTokenText() = 0;

    // Number conversions of token texts (0x... hexadecimal, 0... octal, else decimal).
    virtual int SubStringToInt(int xPart, bool xRelative) = 0;
    virtual int NextSubStringToInt(int xPart, bool xRelative) = 0;
    virtual int TokenTextToInt() = 0;
    virtual int NextTokenTextToInt() = 0;
    virtual double SubStringToDouble(int xPart, bool xRelative) = 0;
    virtual double NextSubStringToDouble(int xPart, bool xRelative) = 0;
    virtual double TokenTextToDouble() = 0;
    virtual double NextTokenTextToDouble() = 0;

    // Token identity.
    virtual bool HasNextToken() = 0;
    /// Id of the look-ahead token; the parser decides on it.
    virtual int GetNextTokenId() = 0;
    virtual int GetTokenId() = 0;
    virtual int GetNextSymbolId() = 0;
    virtual int GetSpareTokenId() = 0;
    virtual const symbol<char>* GetTokenSymbol() = 0;
    /// Record of the look-ahead token; names the found token in syntax errors.
    virtual const symbol<char>* GetNextTokenSymbol() = 0;
    virtual const symbol<char>* GetSpareTokenSymbol() = 0;

    // Positions.
    virtual int GetLine() = 0;
    virtual int GetColumn() = 0;
    /// Offset behind the current token (end position of messages).
    virtual int GetEndPos() = 0;
    virtual int GetScanStartPos() = 0;
    /// Offset of the current token's begin (start position of messages).
    virtual int GetStartPos() = 0;
    virtual int GetNextStartPos() = 0;
    virtual int GetSpareStartPos() = 0;
    virtual int GetNextEndPos() = 0;
    /// Whether the current token ends at the end of the text.
    virtual bool AtEndOfInput() = 0;

    // Kind of state.
    /// True in look-ahead and sub-parse states.
    virtual bool IsNested() = 0;
    /// True in look-ahead states only.
    virtual bool IsLookahead() = 0;
    /// Look-ahead depth: 0 outside look-aheads; the level of run-time tokens added here.
    virtual int GetLookaheadDepth() = 0;

    // Bounds and pointers.
    virtual void SetInputBegin(const char* xBegin) = 0;
    virtual void SetInputEnd(const char* xEnd) = 0;
    virtual const char* GetInputEnd() = 0;
    virtual const char* GetInputBegin() = 0;
    virtual const char* GetScanStart() = 0;
    virtual const char* GetTokenBegin() = 0;
    virtual const char* GetTokenEnd() = 0;
    virtual int GetNextTokenLength() = 0;
    virtual int GetTokenLength() = 0;
    virtual int GetSpareTokenLength() = 0;
    virtual const char* GetNextScanStart() = 0;
    virtual const char* GetNextTokenBegin() = 0;
    /// Whether the current token begins at the end of the text.
    virtual bool IsEof() = 0;

    // Scanning and acceptance.
    /// Accepts the look-ahead token; with xIsEps set without moving the input.
    virtual bool AcceptToken(bool xIsEps) = 0;
    /// Accepts the look-ahead token when its own (SKIP) id is xId or ANY.
    virtual bool AcceptTokenId(int xId) = 0;
    /// The look-ahead token's id, scanning one when none is pending; 0 when none was found or
    /// the state is stopped. A non-zero xElementIndex becomes the current element index.
    virtual int ScanToken(int xElementIndex) = 0;
    /// The scan driver: finds the best token at the cursor; always true.
    virtual bool ScanAtCursor() = 0;
    /// Restarts the state over new input; indexes, marks, names and plug-in stay.
    virtual void Reset(const char* xBegin, const char* xCursor, const char* xEnd) = 0;
    /// Hands the best match of the scan to the buffer as look-ahead token; its id.
    virtual int SetLookaheadMatch() = 0;

    // Plug-in.
    virtual bool HasPlugin() = 0;
    virtual CLW_ParseStatePluginAbs<char>* GetPlugin() = 0;

    // Run-time tokens and scopes, at the level of GetLookaheadDepth().
    virtual bool AddToken(const std::string& xText, const std::string& xName) = 0;
    virtual bool AddToken(const std::string& xText, const std::string& xName, const std::string& xScope) = 0;
    virtual void ClearTokens(const std::string& xScope) = 0;
    virtual void PushScope(const std::string& xScope) = 0;
    virtual void PopScope() = 0;
    /// Clears the scopes from level 0.
    virtual void ClearScopes() = 0;
    virtual std::string ScopeStr() = 0;
    /// Scope in which the last run-time scan at the deepest level found its token.
    virtual std::string SuccessScopeStr() = 0;

    // Exceptions, status and messages.
    /// The plug-in's exception flag; true without a plug-in.
    virtual bool UseExcept() = 0;
    virtual void SetUseExcept(bool xUseExcept) = 0;
    /// Status 5, 7, 8, 9 or 10.
    virtual bool IsStopped() = 0;
    /// Turns a stop into status 12; whether it was stopped.
    virtual bool ConfirmStop() = 0;
    virtual bool HasMessages() = 0;
    virtual void ClearMessages() = 0;
    /// Appends a copy of xMessage to the plug-in's list; nothing without a plug-in.
    virtual void AddMessage(const CLW_Message& xMessage) = 0;
    virtual void AddMessage(const std::string& xText) = 0;
    virtual void AddWarning(const std::string& xText) = 0;
    virtual void AddError(const std::string& xText) = 0;
    /// Throws or lists a parse error; nothing when stopped. A listed error carries code 0.
    virtual void AddParseError(const std::string& xText, signed char xCode) = 0;
    virtual unsigned char GetStatus() = 0;
    virtual void SetStatus(unsigned char xStatus) = 0;
    /// Status 6: the run should end without an error.
    virtual void SetExit() = 0;
    /// Neither stopped nor exit requested.
    virtual bool CanContinue() = 0;

    // Names for messages.
    virtual int GetProductionIndex() = 0;
    virtual int GetElementIndex() = 0;
    virtual void SetProductionIndex(int xIndex) = 0;
    virtual void SetElementIndex(int xIndex) = 0;
    virtual void SetSymbolLookup(SymbolLookup xLookup) = 0;
    virtual void SetProductionNames(NameFunction xNames) = 0;
    virtual void SetElementNames(NameFunction xNames) = 0;
    /// The token record of xId; null without a lookup.
    virtual const symbol<char>* GetSymbol(int xId) = 0;
    virtual const char* GetProductionName() = 0;
    virtual const char* GetElementName() = 0;
    virtual const char* GetTokenSymbolName() = 0;
    virtual std::string ProductionNameStr() = 0;
    virtual std::string ElementNameStr() = 0;
    virtual std::string TokenSymbolNameStr() = 0;

    virtual int GetTag() = 0;
    virtual void SetTag(int xTag) = 0;
    virtual void SetNestingBase(int xBase) = 0;
    virtual int GetNestingBase() = 0;
    virtual void SetNestingDepth(int xDepth) = 0;
    virtual int GetNestingDepth() = 0;

    // Names, roots and parameters kept by the plug-in.
    virtual std::string SourceName() = 0;
    virtual void SourceName(const std::string& xName, bool xLast) = 0;
    virtual std::string TargetName() = 0;
    virtual void TargetName(const std::string& xName) = 0;
    virtual bool IsLastFile() = 0;
    virtual std::string SourceRoot() = 0;
    virtual void SourceRoot(const std::string& xFolder) = 0;
    virtual std::string TargetRoot() = 0;
    virtual void TargetRoot(const std::string& xFolder) = 0;
    virtual std::string ConfigParam() = 0;
    virtual void ConfigParam(const std::string& xValue) = 0;
    virtual std::string ExtraParam() = 0;
    virtual void ExtraParam(const std::string& xValue) = 0;

    // Output and indentation, kept by the plug-in.
    /// Sends output to a file; for trusted callers only, never with a name from parsed text.
    virtual void RedirectOutput(const std::string& xFile, bool xAppend, bool xFlag) = 0;
    virtual void RedirectOutputBinary(const std::string& xFile, bool xAppend, bool xFlag) = 0;
    virtual void RedirectOutput() = 0;
    virtual void ReservedA() = 0;
    virtual void ReservedB() = 0;
    /// The plug-in's output stream; throws a CLW_Message without a plug-in.
    virtual std::ostream& out() = 0;
    virtual void SetIndenter(char xFill) = 0;
    virtual void PushIndent(int xWidth) = 0;
    virtual void IncrIndent(int xAmount) = 0;
    virtual void PopIndent() = 0;
    virtual void ClearIndents() = 0;
    virtual std::string IndentStr() = 0;
    /// The plug-in's indentation object; null without a plug-in.
    virtual CLW_Indent<char>* indent() = 0;

    /// Moves the cursor to offset xOffset and scans the look-ahead token there.
    virtual int SetPosition(int xOffset) = 0;
    /// Pushes a rule with the end scanner and skip scanner that apply behind it.
    virtual void EnterRule(CLW_Scanner<char>* xEndScanner, unsigned char xMode,
                           CLW_SkipScanner<char>* xSkipScanner) = 0;
    /// Pops the rule, restores the caller's scanners and records the last-rule range.
    virtual void LeaveRule() = 0;
    virtual void SetBreak(bool xBreak) = 0;
    virtual bool IsBreak() = 0;
    /// Sets the composite scanner, scan mode and skip scanner of the current look-ahead state.
    virtual void SetScanner(CLW_Scanner<char>* xScanner, unsigned char xMode,
                            CLW_SkipScanner<char>* xSkipScanner) = 0;
    /// 0, or 1 / -1 after a token was found through an included scanner.
    virtual int GetRuleEndHit() = 0;
    /// Index of the top inclusion entry; -1 when there is none.
    virtual int GetInclusionTop() = 0;
};

} // namespace loom
