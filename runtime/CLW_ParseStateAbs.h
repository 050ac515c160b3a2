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

    /// Deletes the buffer; the plug-in is left alone.
    virtual ~CLW_ParseStateAbs() = default;
    /// Replaces the input buffer: mode 1 keeps every token, any other mode one token of look-ahead.
    virtual void InitBuffer(unsigned char xMode, const char* xBegin, const char* xCursor, const char* xEnd,
                            int xLine, int xColumn) = 0;

    // Token parts and texts. Part -2 is the rest of the input, -1 the skipped text, 0 the token,
    // n > 0 its sub-expression n (with xRelative cleared: the raw sub-match n).
    /// Whether the current token holds a match.
    virtual bool IsTokenMatched() = 0;
    /// Whether the look-ahead token holds a match.
    virtual bool IsNextTokenMatched() = 0;
    /// Whether part xPart of the current token is matched.
    virtual bool IsSubMatched(int xPart, bool xRelative) = 0;
    /// Whether part xPart of the look-ahead token is matched.
    virtual bool IsNextSubMatched(int xPart, bool xRelative) = 0;
    /// Length of part xPart of the current token.
    virtual int GetSubLength(int xPart, bool xRelative) = 0;
    /// Length of part xPart of the look-ahead token.
    virtual int GetNextSubLength(int xPart, bool xRelative) = 0;
    /// Text of part xPart of the current token.
    virtual std::string GetSubString(int xPart, bool xRelative) = 0;
    /// Text of part xPart of the look-ahead token.
    virtual std::string GetNextSubString(int xPart, bool xRelative) = 0;
    /// Text of the token last accepted.
    virtual std::string GetTokenText() = 0;
    /// Text of the look-ahead token.
    virtual std::string GetNextTokenText() = 0;

    // The mark range (what the last look-ahead covered) and the last-rule range. Part -1 is the
    // text skipped before the range, 0 its own text; other parts are empty.
    /// Start of the mark range.
    virtual const char* GetMarkStart() = 0;
    /// Mark full start := end of the current token, mark end := xEnd.
    virtual void SetMark(const char* xEnd) = 0;
    /// Part xPart of the mark range.
    virtual std::string GetMarkedSubString(int xPart) = 0;
    /// Part xPart of the last-rule range.
    virtual std::string GetLastRuleSubString(int xPart) = 0;
    /// Text of the mark range.
    virtual std::string GetMarkedText() = 0;
    /// Text of the rule last left, from its first to its last token.
    virtual std::string GetLastRuleText() = 0;
    /// Mark range with the text skipped before it.
    virtual std::string GetMarkedFullText() = 0;
    /// Last-rule range with the text skipped before it.
    virtual std::string GetLastRuleFullText() = 0;
    /// Length of part xPart of the mark range.
    virtual int GetMarkedLength(int xPart) = 0;
    /// Length of part xPart of the last-rule range.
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
    /// Part xPart of the current token as int.
    virtual int SubStringToInt(int xPart, bool xRelative) = 0;
    /// Part xPart of the look-ahead token as int.
    virtual int NextSubStringToInt(int xPart, bool xRelative) = 0;
    /// The current token as int.
    virtual int TokenTextToInt() = 0;
    /// The look-ahead token as int.
    virtual int NextTokenTextToInt() = 0;
    /// Part xPart of the current token as double ("C" notation).
    virtual double SubStringToDouble(int xPart, bool xRelative) = 0;
    /// Part xPart of the look-ahead token as double.
    virtual double NextSubStringToDouble(int xPart, bool xRelative) = 0;
    /// The current token as double.
    virtual double TokenTextToDouble() = 0;
    /// The look-ahead token as double.
    virtual double NextTokenTextToDouble() = 0;

    // Token identity.
    /// Whether a look-ahead token is pending (or the input is at its end).
    virtual bool HasNextToken() = 0;
    /// Id of the look-ahead token; the parser decides on it.
    virtual int GetNextTokenId() = 0;
    /// Id of the current token; -1 without a record.
    virtual int GetTokenId() = 0;
    /// Record id of the look-ahead token; -1 without a record.
    virtual int GetNextSymbolId() = 0;
    /// Id of the token found behind skipped text; -1 without one.
    virtual int GetSpareTokenId() = 0;
    /// Record of the current token.
    virtual const symbol<char>* GetTokenSymbol() = 0;
    /// Record of the look-ahead token; names the found token in syntax errors.
    virtual const symbol<char>* GetNextTokenSymbol() = 0;
    /// Record of the token found behind skipped text.
    virtual const symbol<char>* GetSpareTokenSymbol() = 0;

    // Positions.
    /// Line behind the current token, from 1.
    virtual int GetLine() = 0;
    /// Column behind the current token, from 1.
    virtual int GetColumn() = 0;
    /// Offset behind the current token (end position of messages).
    virtual int GetEndPos() = 0;
    /// Offset where the current token's scan began.
    virtual int GetScanStartPos() = 0;
    /// Offset of the current token's begin (start position of messages).
    virtual int GetStartPos() = 0;
    /// Offset of the look-ahead token's begin.
    virtual int GetNextStartPos() = 0;
    /// Offset of the spare token's begin.
    virtual int GetSpareStartPos() = 0;
    /// Offset behind the look-ahead token.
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
    /// Moves the begin of the text.
    virtual void SetInputBegin(const char* xBegin) = 0;
    /// Moves the end of the text.
    virtual void SetInputEnd(const char* xEnd) = 0;
    /// End of the text.
    virtual const char* GetInputEnd() = 0;
    /// Begin of the text.
    virtual const char* GetInputBegin() = 0;
    /// Where the current token's scan began.
    virtual const char* GetScanStart() = 0;
    /// Begin of the current token.
    virtual const char* GetTokenBegin() = 0;
    /// End of the current token: the cursor of the next scan.
    virtual const char* GetTokenEnd() = 0;
    /// Length of the look-ahead token.
    virtual int GetNextTokenLength() = 0;
    /// Length of the current token.
    virtual int GetTokenLength() = 0;
    /// Length of the spare token.
    virtual int GetSpareTokenLength() = 0;
    /// Where the look-ahead token's scan began.
    virtual const char* GetNextScanStart() = 0;
    /// Begin of the look-ahead token.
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
    /// Whether a plug-in is set.
    virtual bool HasPlugin() = 0;
    /// The plug-in; null without one.
    virtual CLW_ParseStatePluginAbs<char>* GetPlugin() = 0;

    // Run-time tokens and scopes, at the level of GetLookaheadDepth().
    /// Adds xText as a literal of the placeholder token xName.
    virtual bool AddToken(const std::string& xText, const std::string& xName) = 0;
    /// Adds xText for xName, visible while scope xScope is on the list.
    virtual bool AddToken(const std::string& xText, const std::string& xName, const std::string& xScope) = 0;
    /// Forgets the texts of xScope (empty: every text of the level).
    virtual void ClearTokens(const std::string& xScope) = 0;
    /// Makes xScope the innermost scope.
    virtual void PushScope(const std::string& xScope) = 0;
    /// Removes the innermost scope.
    virtual void PopScope() = 0;
    /// Clears the scopes from level 0.
    virtual void ClearScopes() = 0;
    /// The innermost scope of the deepest level.
    virtual std::string ScopeStr() = 0;
    /// Scope in which the last run-time scan at the deepest level found its token.
    virtual std::string SuccessScopeStr() = 0;

    // Exceptions, status and messages.
    /// The plug-in's exception flag; true without a plug-in.
    virtual bool UseExcept() = 0;
    /// Sets the plug-in's exception flag.
    virtual void SetUseExcept(bool xUseExcept) = 0;
    /// Status 5, 7, 8, 9 or 10.
    virtual bool IsStopped() = 0;
    /// Turns a stop into status 12; whether it was stopped.
    virtual bool ConfirmStop() = 0;
    /// Whether the plug-in holds messages.
    virtual bool HasMessages() = 0;
    /// Empties the plug-in's message list.
    virtual void ClearMessages() = 0;
    /// Appends a copy of xMessage to the plug-in's list; nothing without a plug-in.
    virtual void AddMessage(const CLW_Message& xMessage) = 0;
    /// A plain message at the current token.
    virtual void AddMessage(const std::string& xText) = 0;
    /// A warning at the current token.
    virtual void AddWarning(const std::string& xText) = 0;
    /// An error at the current token.
    virtual void AddError(const std::string& xText) = 0;
    /// Throws or lists a parse error; nothing when stopped. A listed error carries code 0.
    virtual void AddParseError(const std::string& xText, signed char xCode) = 0;
    /// The status byte.
    virtual unsigned char GetStatus() = 0;
    /// Sets the status byte without any check.
    virtual void SetStatus(unsigned char xStatus) = 0;
    /// Status 6: the run should end without an error.
    virtual void SetExit() = 0;
    /// Neither stopped nor exit requested.
    virtual bool CanContinue() = 0;

    // Names for messages.
    /// Index of the current production.
    virtual int GetProductionIndex() = 0;
    /// Index of the current element.
    virtual int GetElementIndex() = 0;
    /// Names the current production.
    virtual void SetProductionIndex(int xIndex) = 0;
    /// Names the current element.
    virtual void SetElementIndex(int xIndex) = 0;
    /// Installs the token-table lookup.
    virtual void SetSymbolLookup(SymbolLookup xLookup) = 0;
    /// Installs the production names.
    virtual void SetProductionNames(NameFunction xNames) = 0;
    /// Installs the element names.
    virtual void SetElementNames(NameFunction xNames) = 0;
    /// The token record of xId; null without a lookup.
    virtual const symbol<char>* GetSymbol(int xId) = 0;
    /// Name of the current production; null without names.
    virtual const char* GetProductionName() = 0;
    /// Name of the current element; null without names.
    virtual const char* GetElementName() = 0;
    /// Name of the current token's record; empty without a lookup.
    virtual const char* GetTokenSymbolName() = 0;
    /// GetProductionName as a string.
    virtual std::string ProductionNameStr() = 0;
    /// GetElementName as a string.
    virtual std::string ElementNameStr() = 0;
    /// GetTokenSymbolName as a string.
    virtual std::string TokenSymbolNameStr() = 0;

    /// A free number.
    virtual int GetTag() = 0;
    /// Sets the free number.
    virtual void SetTag(int xTag) = 0;
    /// Sets the nesting base carried to derived states.
    virtual void SetNestingBase(int xBase) = 0;
    /// The nesting base.
    virtual int GetNestingBase() = 0;
    /// Sets the nesting depth.
    virtual void SetNestingDepth(int xDepth) = 0;
    /// Derived states are one deeper than their parent.
    virtual int GetNestingDepth() = 0;

    // Names, roots and parameters kept by the plug-in.
    /// Name of the source being read.
    virtual std::string SourceName() = 0;
    /// Sets the source name and the last-file flag.
    virtual void SourceName(const std::string& xName, bool xLast) = 0;
    /// Name of the target being written.
    virtual std::string TargetName() = 0;
    /// Sets the target name.
    virtual void TargetName(const std::string& xName) = 0;
    /// The last-file flag; true without a plug-in.
    virtual bool IsLastFile() = 0;
    /// Root folder of the sources.
    virtual std::string SourceRoot() = 0;
    /// Sets the root folder of the sources.
    virtual void SourceRoot(const std::string& xFolder) = 0;
    /// Root folder of the targets.
    virtual std::string TargetRoot() = 0;
    /// Sets the root folder of the targets.
    virtual void TargetRoot(const std::string& xFolder) = 0;
    /// The plug-in's configuration parameter.
    virtual std::string ConfigParam() = 0;
    /// Sets the configuration parameter.
    virtual void ConfigParam(const std::string& xValue) = 0;
    /// The plug-in's extra parameter.
    virtual std::string ExtraParam() = 0;
    /// Sets the extra parameter.
    virtual void ExtraParam(const std::string& xValue) = 0;

    // Output and indentation, kept by the plug-in.
    /// Sends output to a file; for trusted callers only, never with a name from parsed text.
    virtual void RedirectOutput(const std::string& xFile, bool xAppend, bool xFlag) = 0;
    /// RedirectOutput with the file in binary mode.
    virtual void RedirectOutputBinary(const std::string& xFile, bool xAppend, bool xFlag) = 0;
    /// Ends a redirection.
    virtual void RedirectOutput() = 0;
    /// Does nothing.
    virtual void ReservedA() = 0;
    /// Does nothing.
    virtual void ReservedB() = 0;
    /// The plug-in's output stream; throws a CLW_Message without a plug-in.
    virtual std::ostream& out() = 0;
    /// Sets the fill character of the indentation.
    virtual void SetIndenter(char xFill) = 0;
    /// Pushes an absolute indentation width.
    virtual void PushIndent(int xWidth) = 0;
    /// Pushes the current width plus xAmount.
    virtual void IncrIndent(int xAmount) = 0;
    /// Returns to the width before the last push.
    virtual void PopIndent() = 0;
    /// Removes every width.
    virtual void ClearIndents() = 0;
    /// As many blanks as the current width.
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
    /// Sets the break flag that ends generated repetitions.
    virtual void SetBreak(bool xBreak) = 0;
    /// The break flag.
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
