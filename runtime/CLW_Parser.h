#pragma once
/// The base of every generated recursive-descent parser: token operations in three families
/// (ordinary parsing, family 2, look-ahead tests), guards around productions, syntax errors in
/// their fixed wording, message operations, hooks and forwarders to the plug-in. Everything of
/// one run lives in the parse state passed to each operation, so one parser serves any number
/// of runs, one after the other.

#include <string>

#include "runtime/CLW_Guard.h"
#include "runtime/CLW_ParseState.h"
#include "runtime/CLW_ScannerTables.h"
#include "runtime/CLW_SyntaxError.h"

namespace loom {

template <class C, class Plugin> class CLW_Parser;

/// Parser base for the plug-in type Plugin. A negative scanner or skip index means none; an
/// index beyond the tables throws a CLW_Message. An element index of 0 keeps the state's one.
template <class Plugin> class CLW_Parser<char, Plugin> : public CLW_ScannerTables<char> {
public:
    using State = CLW_ParseState<char, Plugin>;
    using Guard = CLW_Guard<char, Plugin>;

    CLW_Parser() = default;
    ~CLW_Parser() override = default;

    /// The look-ahead token's id, scanned with composite scanner xScannerIndex and skip scanner
    /// xSkipIndex in scan mode xMode; -1 when the state is stopped, 0 when nothing was found.
    virtual int Scan(State& xState, int xElementIndex, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                     const char* xProduction, const char* xSymbol);
    /// Scan of family 2.
    virtual int Scan2(State& xState, int xElementIndex, int xScannerIndex, int xSkipIndex,
                      unsigned char xMode, const char* xProduction, const char* xSymbol);
    /// Scan of family 3 (look-ahead tests).
    virtual int Scan3(State& xState, int xElementIndex, int xScannerIndex, int xSkipIndex,
                      unsigned char xMode, const char* xProduction, const char* xSymbol);
    /// The first scan of a run: Scan in scan mode 0.
    virtual int ScanFirst(State& xState, int xScannerIndex, int xSkipIndex, int xElementIndex,
                          const char* xProduction, const char* xSymbol);
    /// ScanFirst of family 2.
    virtual int ScanFirst2(State& xState, int xScannerIndex, int xSkipIndex, int xElementIndex,
                           const char* xProduction, const char* xSymbol);
    /// ScanFirst of family 3.
    virtual int ScanFirst3(State& xState, int xScannerIndex, int xSkipIndex, int xElementIndex,
                           const char* xProduction, const char* xSymbol);
    /// MatchToken, then Scan of the token that follows; 0 when the token did not match.
    virtual int Match(State& xState, int xId, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                      const char* xProduction, const char* xSymbol);
    /// TestToken, then Scan3; false when the token did not match or the state is stopped.
    virtual bool TestAndScan(State& xState, int xId, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                             const char* xProduction, const char* xSymbol);
    /// Match of family 2.
    virtual int Match2(State& xState, int xId, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                       const char* xProduction, const char* xSymbol);
    /// Accepts the look-ahead token when its id is xId (ANY accepts any, EPS moves nothing);
    /// otherwise reports ErrorExpected, except for ANY.
    virtual bool MatchToken(State& xState, int xId, const char* xProduction, const char* xSymbol);
    /// MatchToken of look-ahead tests: it only answers.
    virtual bool TestToken(State& xState, int xId, const char* xProduction, const char* xSymbol);
    /// MatchToken of family 2; no error in a look-ahead state.
    virtual bool MatchToken2(State& xState, int xId, const char* xProduction, const char* xSymbol);
    /// Accepts the look-ahead token as the SKIP token xSkipId; reports a mismatch unless nested.
    virtual void MatchSkip(State& xState, int xSkipId, const char* xProduction, const char* xSymbol);
    /// MatchSkip of family 2.
    virtual void MatchSkip2(State& xState, int xSkipId, const char* xProduction, const char* xSymbol);
    /// Hook: a token was found through an included scanner (family 1).
    virtual int OnRuleEndToken(State&, int, const char*, const char*) { return 0; }
    /// Hook of family 2.
    virtual int OnRuleEndToken2(State&, int, const char*, const char*) { return 0; }
    /// Hook of family 3.
    virtual int OnRuleEndToken3(State&, int, const char*, const char*) { return 0; }
    /// Enters the production's rule with the end and skip scanners that apply behind it (none in
    /// mode 2) and names it in messages; the guard's end leaves it and calls OnExitProduction.
    virtual Guard OpenGuard(State& xState, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                            int xProductionIndex, const char* xProduction);
    /// OpenGuard of family 2.
    virtual Guard OpenGuard2(State& xState, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                             int xProductionIndex, const char* xProduction);
    /// OpenGuard without hooks, for look-ahead productions.
    virtual Guard OpenGuardSilent(State& xState, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                                  int xProductionIndex, const char* xProduction);

    /// "<found> found; <expected> expected"; status 7.
    virtual void ErrorExpected(State& xState, int xId, const char* xProduction, const char* xSymbol);
    /// ErrorExpected of family 2 (hook OnError2).
    virtual void ErrorExpected2(State& xState, int xId, const char* xProduction, const char* xSymbol);
    /// "<found> found; SKIP<id> expected"; status 7.
    virtual void ErrorSkipExpected(State& xState, int xSkipId, const char* xProduction, const char* xSymbol);
    /// ErrorSkipExpected of family 2.
    virtual void ErrorSkipExpected2(State& xState, int xSkipId, const char* xProduction, const char* xSymbol);
    /// "<found> found; unexpected token"; status 8.
    virtual void ErrorUnexpected(State& xState, const char* xProduction, const char* xSymbol);
    /// ErrorUnexpected of family 2.
    virtual void ErrorUnexpected2(State& xState, const char* xProduction, const char* xSymbol);
    /// "no progress"; status 5.
    virtual void ErrorStandstill(State& xState, const char* xProduction, const char* xSymbol);
    /// ErrorStandstill of family 2.
    virtual void ErrorStandstill2(State& xState, const char* xProduction, const char* xSymbol);
    /// Input is left over: writes the banner to a good output stream, sets status 11, and then
    /// throws CLW_ErrorIncomplete "incomplete" (listed with exceptions off) unless OnError moved
    /// the status to one that is neither 11 nor a stop.
    virtual void ErrorIncomplete(State& xState, const char* xProduction, const char* xSymbol);
    /// ErrorIncomplete of family 2.
    virtual void ErrorIncomplete2(State& xState, const char* xProduction, const char* xSymbol);

    /// Lists a plain message at the current token.
    virtual void AddMessage(State& xState, const std::string& xText);
    /// Lists a warning at the current token.
    virtual void AddWarning(State& xState, const std::string& xText);
    /// Lists an error at the current token.
    virtual void AddError(State& xState, const std::string& xText);
    /// Throws or lists a parse error (code 0 thrown); nothing when stopped.
    virtual void AddParseError(State& xState, const std::string& xText);
    /// Kind 5 with exceptions on throws; kinds 1, 5, 6 list a parse error (code 5 or 6) and set
    /// status 10; 0, 2, 7 a plain message; 3 a warning; 4 an error; other kinds nothing.
    virtual void ReportMessage(State& xState, const std::string& xText, int xStart, int xEnd,
                               const char* xProduction, const char* xSymbol, int xKind);

    /// Sets the plug-in's source name and last-file flag.
    virtual void SourceName(const std::string& xName, bool xLast) {
        if (m_pPlugin) m_pPlugin->SourceName(xName, xLast);
    }
    /// Sets the plug-in's target name.
    virtual void TargetName(const std::string& xName) {
        if (m_pPlugin) m_pPlugin->TargetName(xName);
    }
    /// Sets the plug-in's source root.
    virtual void SourceRoot(const std::string& xFolder) {
        if (m_pPlugin) m_pPlugin->SourceRoot(xFolder);
    }
    /// Sets the plug-in's target root.
    virtual void TargetRoot(const std::string& xFolder) {
        if (m_pPlugin) m_pPlugin->TargetRoot(xFolder);
    }
    /// Hook for adding the parser's run-time tokens to a newly set plug-in; empty here.
    virtual void AddDynamicTokens(Plugin*) {}
    /// Hook: a token was matched (family 1).
    virtual void OnMatch(State&) {}
    /// Hook: a token was matched (families 2 and 3).
    virtual void OnMatch2(State&) {}
    /// Hook: a syntax error was noted (family 1); may clear the stop with SetStatus.
    virtual void OnError(State&) {}
    /// Hook of family 2.
    virtual void OnError2(State&) {}
    /// Hook: a guard of OpenGuard was opened.
    virtual void OnEnterProduction(State&) {}
    /// Hook: a guard of OpenGuard2 was opened.
    virtual void OnEnterProduction2(State&) {}
    /// Hook: a guard of OpenGuard ended.
    virtual void OnExitProduction(State&) {}
    /// Hook: a guard of OpenGuard2 ended.
    virtual void OnExitProduction2(State&) {}
    /// Whether only ignorable text (by ignore scanner xIgnoreIndex; none for an index outside
    /// the list) follows the last accepted token.
    virtual bool AtEnd(State& xState, int xIgnoreIndex);
    /// The plug-in's source name; empty without a plug-in.
    virtual std::string SourceName() { return m_pPlugin ? m_pPlugin->SourceName() : ""; }
    /// The plug-in's target name.
    virtual std::string TargetName() { return m_pPlugin ? m_pPlugin->TargetName() : ""; }
    /// The plug-in's last-file flag; true without a plug-in.
    virtual bool IsLastFile() { return m_pPlugin ? m_pPlugin->IsLastFile() : true; }
    /// The plug-in's source root.
    virtual std::string SourceRoot() { return m_pPlugin ? m_pPlugin->SourceRoot() : ""; }
    /// The plug-in's target root.
    virtual std::string TargetRoot() { return m_pPlugin ? m_pPlugin->TargetRoot() : ""; }
    /// Sends output to a file; for trusted callers only, never with a name from parsed text.
    virtual void RedirectOutput(const std::string& xFile, bool xAppend, bool xFlag) {
        if (m_pPlugin) m_pPlugin->RedirectOutput(xFile, xAppend, xFlag, 0);
    }
    /// RedirectOutput with the file in binary mode.
    virtual void RedirectOutputBinary(const std::string& xFile, bool xAppend, bool xFlag) {
        if (m_pPlugin) m_pPlugin->RedirectOutputBinary(xFile, xAppend, xFlag, 0);
    }
    /// Ends a redirection.
    virtual void RedirectOutput() {
        if (m_pPlugin) m_pPlugin->RedirectOutput();
    }
    /// Makes xScope the innermost scope of level 0.
    virtual void PushScope(const std::string& xScope) {
        if (m_pPlugin) m_pPlugin->PushScope(xScope, 0);
    }
    /// Removes the innermost scope of level 0.
    virtual void PopScope() {
        if (m_pPlugin) m_pPlugin->PopScope(0);
    }
    /// Removes every scope.
    virtual void ClearScopes() {
        if (m_pPlugin) m_pPlugin->ClearScopes();
    }
    /// The innermost scope name.
    virtual std::string ScopeStr() { return m_pPlugin ? m_pPlugin->ScopeStr() : ""; }
    /// Pushes an absolute indentation width.
    virtual void PushIndent(int xWidth) {
        if (m_pPlugin) m_pPlugin->PushIndent(xWidth);
    }
    /// Pushes the current width plus xAmount.
    virtual void IncrIndent(int xAmount) {
        if (m_pPlugin) m_pPlugin->IncrIndent(xAmount);
    }
    /// Returns to the width before the last push.
    virtual void PopIndent() {
        if (m_pPlugin) m_pPlugin->PopIndent();
    }
    /// Removes every width.
    virtual void ClearIndents() {
        if (m_pPlugin) m_pPlugin->ClearIndents();
    }
    /// As many blanks as the current indentation width.
    virtual std::string IndentStr() { return m_pPlugin ? m_pPlugin->IndentStr() : ""; }

    /// Sets the state's scanners to those of its top inclusion entry, or to none.
    void RestoreScanner(State& xState);

protected:
    Plugin* m_pPlugin = nullptr; ///< not owned; stored by the generated parser's plug-in setter

private:
    using RuleEndHook = int (CLW_Parser::*)(State&, int, const char*, const char*);
    using StateHook = void (CLW_Parser::*)(State&);
    using ErrorHook = void (CLW_Parser::*)(State&, const char*, const char*);

    /// After a rule-end hit: calls Hook and restores the scanner; xRescan scans again.
    template <RuleEndHook Hook>
    void RuleEndStep(State& xState, int xId, const char* xProduction, const char* xSymbol, bool xRescan);
    /// The rule-end hit itself, out of the way of every token's path.
    void RuleEnd(State& xState, RuleEndHook xHook, int xId, const char* xProduction, const char* xSymbol,
                 bool xRescan);
    /// Scan with the hooks of one family.
    template <RuleEndHook Hook, ErrorHook Standstill>
    int ScanWith(State& xState, int xElementIndex, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                 const char* xProduction, const char* xSymbol);
    /// Accepts the look-ahead token when it is xId (or xId is ANY); calls OnMatched unless nested.
    template <RuleEndHook Hook, StateHook OnMatched>
    bool TryMatch(State& xState, int xId, const char* xProduction, const char* xSymbol);
    /// MatchSkip with the hook and error of one family.
    void MatchSkipWith(State& xState, int xSkipId, const char* xProduction, const char* xSymbol,
                       StateHook xOnMatch, void (CLW_Parser::*xError)(State&, int, const char*, const char*));
    /// Enters the rule and names the production; the guard is made by the caller.
    void EnterRuleFor(State& xState, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                      int xProductionIndex);
    /// The flow shared by the expected, skip, unexpected and standstill errors.
    template <class Error, class TextFn>
    void RaiseError(State& xState, unsigned char xStatus, StateHook xOnError, TextFn xText,
                    const char* xProduction, const char* xSymbol);
    /// The flow of the incomplete-input error.
    void RaiseIncomplete(State& xState, StateHook xOnError, const char* xProduction, const char* xSymbol);
    /// Throws Error with code 0 when exceptions are on; lists a CLW_ParseError with code 5.
    template <class Error>
    void Deliver(State& xState, const std::string& xText, const char* xProduction, const char* xSymbol);
    /// Writes the banner when the state's plug-in hands out a good output stream.
    static void WriteBanner(State& xState);
};

} // namespace loom

#include "runtime/CLW_ParserErrors.ipp"
#include "runtime/CLW_ParserTokens.ipp"
