#pragma once
/// The state of one parse run: the input buffer with the current and look-ahead tokens, the
/// scan driver, the rule stacks, the status through which syntax errors stop the run, the
/// text marks, the name functions for messages and the forwarding to the plug-in.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/CLW_BufferAll.h"
#include "runtime/CLW_BufferLL1ex.h"
#include "runtime/CLW_ParseStateAbs.h"
#include "runtime/CLW_ParseStatePlugin.h"
#include "runtime/CLW_RuleLog.h"
#include "support/text/number.h"

namespace loom {

template <class charT, class Plugin> class CLW_ParseState;

/// The concrete parse state for the plug-in type Plugin. Plug-ins derived from the standard
/// plug-in get its success scope; any other plug-in refuses SuccessScopeStr through its own
/// ThrowNotImplemented.
template <class Plugin> class CLW_ParseState<char, Plugin> : public CLW_ParseStateAbs<char> {
public:
    /// A new state over a text beginning at xTextBegin: no buffer, no plug-in, status 0.
    explicit CLW_ParseState(const char* xTextBegin = nullptr);
    ~CLW_ParseState() override = default;
    CLW_ParseState(const CLW_ParseState&) = delete;
    CLW_ParseState& operator=(const CLW_ParseState&) = delete;

    void InitBuffer(unsigned char xMode, const char* xBegin, const char* xCursor, const char* xEnd, int xLine,
                    int xColumn) override;

    bool IsTokenMatched() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.Matched(); });
    }
    bool IsNextTokenMatched() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextMatched(); });
    }
    bool IsSubMatched(int xPart, bool xRel) override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.SubMatched(xPart, xRel); });
    }
    bool IsNextSubMatched(int xPart, bool xRel) override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextSubMatched(xPart, xRel); });
    }
    int GetSubLength(int xPart, bool xRel) override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.SubLength(xPart, xRel); });
    }
    int GetNextSubLength(int xPart, bool xRel) override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextSubLength(xPart, xRel); });
    }
    std::string GetSubString(int xPart, bool xRel) final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.SubStr(xPart, xRel); });
    }
    std::string GetNextSubString(int xPart, bool xRel) override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextSubStr(xPart, xRel); });
    }
    std::string GetTokenText() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.TokenStr(); });
    }
    std::string GetNextTokenText() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextTokenStr(); });
    }

    const char* GetMarkStart() override { return m_MarkStart; }
    void SetMark(const char* xEnd) override;
    /// Mark start := xStart.
    void SetMarkStart(const char* xStart) { m_MarkStart = xStart; }
    std::string GetMarkedSubString(int xPart) override;
    std::string GetLastRuleSubString(int xPart) override;
    std::string GetMarkedText() final { return TextOf(m_MarkStart, m_MarkEnd); }
    std::string GetLastRuleText() final { return TextOf(m_LastRuleStart, m_LastRuleEnd); }
    /// The marked text and the text of the rule left last, read in place.
    std::string_view MarkedView() const { return ViewOf(m_MarkStart, m_MarkEnd); }
    std::string_view LastRuleView() const { return ViewOf(m_LastRuleStart, m_LastRuleEnd); }
    /// The current token's text, and with the skipped text before it, read in place.
    std::string_view TokenView() { return ViewOf(GetTokenBegin(), GetTokenEnd()); }
    std::string_view FullTokenView() { return ViewOf(GetScanStart(), GetTokenEnd()); }
    std::string GetMarkedFullText() override { return TextOf(m_MarkFullStart, m_MarkEnd); }
    std::string GetLastRuleFullText() override { return TextOf(m_LastRuleFullStart, m_LastRuleEnd); }
    int GetMarkedLength(int xPart) override;
    int GetLastRuleLength(int xPart) override;

    std::string GetTextFrom(int xFrom) override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.TextFrom(xFrom); });
    }
    std::string GetText(int xFrom, int xTo) final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.TextBetween(xFrom, xTo); });
    }
    std::string GetFullTokenText() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.FullTokenStr(); });
    }
    std::string GetNextFullTokenText() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextFullTokenStr(); });
    }

    int SubStringToInt(int xPart, bool xRel) override { return StringToInt(GetSubString(xPart, xRel)); }
    int NextSubStringToInt(int xPart, bool xRel) override {
        return StringToInt(GetNextSubString(xPart, xRel));
    }
    int TokenTextToInt() override { return StringToInt(GetTokenText()); }
    int NextTokenTextToInt() override { return StringToInt(GetNextTokenText()); }
    double SubStringToDouble(int xPart, bool xRel) override {
        return StringToDouble(GetSubString(xPart, xRel));
    }
    double NextSubStringToDouble(int xPart, bool xRel) override {
        return StringToDouble(GetNextSubString(xPart, xRel));
    }
    double TokenTextToDouble() override { return StringToDouble(GetTokenText()); }
    double NextTokenTextToDouble() override { return StringToDouble(GetNextTokenText()); }

    bool HasNextToken() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.HasNext(); });
    }
    int GetNextTokenId() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextId(); });
    }
    int GetTokenId() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.CurrentId(); });
    }
    int GetNextSymbolId() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextSymbolId(); });
    }
    int GetSpareTokenId() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.SpareId(); });
    }
    const symbol<char>* GetTokenSymbol() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.CurrentSymbol(); });
    }
    const symbol<char>* GetNextTokenSymbol() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextSymbol(); });
    }
    const symbol<char>* GetSpareTokenSymbol() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.SpareSymbol(); });
    }

    int GetLine() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.Line(); });
    }
    int GetColumn() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.Column(); });
    }
    int GetEndPos() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.EndOffset(); });
    }
    int GetScanStartPos() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.ScanStartOffset(); });
    }
    int GetStartPos() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.BeginOffset(); });
    }
    int GetNextStartPos() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextBeginOffset(); });
    }
    int GetSpareStartPos() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.SpareBeginOffset(); });
    }
    int GetNextEndPos() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextEndOffset(); });
    }
    bool AtEndOfInput() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.AtEnd(); });
    }

    bool IsNested() override { return false; }
    bool IsLookahead() override { return false; }
    int GetLookaheadDepth() override { return 0; }

    void SetInputBegin(const char* xBegin) override {
        OnBuffer([&](auto& xBuffer) { return xBuffer.SetBegin(xBegin); });
        m_InputId = CLW_InputId::New();
    }
    void SetInputEnd(const char* xEnd) override {
        OnBuffer([&](auto& xBuffer) { return xBuffer.SetEnd(xEnd); });
        m_InputId = CLW_InputId::New();
    }
    /// The identity of the text this state reads, under which the scanners remember what they
    /// learned about it: a new one whenever the state is given a text or its bounds move, as
    /// the text may be another one at the same place.
    CLW_InputId InputId() const { return m_InputId; }
    /// The identity of the text from xBegin to xEnd: this state's own when it lies within this
    /// state's input (the same text, which stays while the state reads it), else a new one.
    CLW_InputId InputIdOf(const char* xBegin, const char* xEnd);
    const char* GetInputEnd() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.GetEnd(); });
    }
    const char* GetInputBegin() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.GetBegin(); });
    }
    const char* GetScanStart() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.ScanStart(); });
    }
    const char* GetTokenBegin() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.TokenBegin(); });
    }
    const char* GetTokenEnd() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.TokenEnd(); });
    }
    int GetNextTokenLength() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextLength(); });
    }
    int GetTokenLength() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.Length(); });
    }
    int GetSpareTokenLength() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.SpareLength(); });
    }
    const char* GetNextScanStart() override {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextScanStart(); });
    }
    const char* GetNextTokenBegin() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.NextBegin(); });
    }
    bool IsEof() final {
        return OnBuffer([&](auto& xBuffer) { return xBuffer.IsEof(); });
    }

    bool AcceptToken(bool xIsEps) final;
    bool AcceptTokenId(int xId) final;
    int ScanToken(int xElementIndex) final;
    bool ScanAtCursor() final;
    void Reset(const char* xBegin, const char* xCursor, const char* xEnd) override;
    int SetLookaheadMatch() final;
    /// Whether m_TrialMatch beats m_Match: longer wins; on equal length the lower kind; for two
    /// regular-expression tokens the first longer sub-expression; else the earlier record stays.
    bool IsBetterMatch() const;

    bool HasPlugin() override { return m_pPlugin != nullptr; }
    Plugin* GetPlugin() override { return m_pPlugin; }
    /// Sets the plug-in; the parse entry calls it right after handing the plug-in to the parser.
    void SetPlugin(Plugin* xPlugin) { m_pPlugin = xPlugin; }

    bool AddToken(const std::string& xText, const std::string& xName) override {
        return m_pPlugin && m_pPlugin->AddToken(xText, xName, GetLookaheadDepth());
    }
    bool AddToken(const std::string& xText, const std::string& xName, const std::string& xScope) override {
        return m_pPlugin && m_pPlugin->AddToken(xText, xName, xScope, GetLookaheadDepth());
    }
    void ClearTokens(const std::string& xScope) override {
        if (m_pPlugin) m_pPlugin->ClearTokens(xScope, GetLookaheadDepth());
    }
    void PushScope(const std::string& xScope) override {
        if (m_pPlugin) m_pPlugin->PushScope(xScope, GetLookaheadDepth());
    }
    void PopScope() override {
        if (m_pPlugin) m_pPlugin->PopScope(GetLookaheadDepth());
    }
    void ClearScopes() override {
        if (m_pPlugin) m_pPlugin->ClearScopes();
    }
    std::string ScopeStr() override { return m_pPlugin ? m_pPlugin->ScopeStr() : std::string(); }
    std::string SuccessScopeStr() override;

    bool UseExcept() final { return m_pPlugin ? m_pPlugin->UseExcept() : true; }
    void SetUseExcept(bool xUseExcept) override {
        if (m_pPlugin) m_pPlugin->UseExcept(xUseExcept);
    }
    /// Whether a syntax error stopped the run: status 5, 7, 8, 9 or 10.
    bool IsStopped() final { return m_Status <= 10 && ((1u << m_Status) & 0x7A0u) != 0; }
    bool ConfirmStop() override;
    bool HasMessages() override { return m_pPlugin && m_pPlugin->HasMessages(); }
    void ClearMessages() override {
        if (m_pPlugin) m_pPlugin->ClearMessages();
    }
    void AddMessage(const CLW_Message& xMessage) override {
        if (m_pPlugin) m_pPlugin->AddMessage(xMessage);
    }
    void AddMessage(const std::string& xText) override { ReportAtToken(xText, 0); }
    void AddWarning(const std::string& xText) override { ReportAtToken(xText, 3); }
    void AddError(const std::string& xText) override { ReportAtToken(xText, 4); }
    void AddParseError(const std::string& xText, signed char xCode) override;
    /// Throws a CLW_ParseError at the current token without a plug-in, or for kind 5 when
    /// exceptions are on (nothing when stopped); otherwise lists a message of kind 0, 3, 4 or 5.
    void ReportMessage(const std::string& xText, int xStart, int xEnd, const char* xProduction,
                       const char* xElement, unsigned char xKind, int xCode);
    unsigned char GetStatus() final { return m_Status; }
    void SetStatus(unsigned char xStatus) final { m_Status = xStatus; }
    void SetExit() override { m_Status = 6; }
    bool CanContinue() final { return !IsStopped() && m_Status != 6; }

    int GetProductionIndex() override { return m_ProductionIndex; }
    int GetElementIndex() override { return m_ElementIndex; }
    void SetProductionIndex(int xIndex) final { m_ProductionIndex = xIndex; }
    void SetElementIndex(int xIndex) final { m_ElementIndex = xIndex; }
    void SetSymbolLookup(SymbolLookup xLookup) override { m_SymbolLookup = xLookup; }
    void SetProductionNames(NameFunction xNames) override { m_ProductionNames = xNames; }
    void SetElementNames(NameFunction xNames) override { m_ElementNames = xNames; }
    const symbol<char>* GetSymbol(int xId) override { return m_SymbolLookup ? m_SymbolLookup(xId) : nullptr; }
    const char* GetProductionName() override {
        return m_ProductionNames ? m_ProductionNames(m_ProductionIndex) : nullptr;
    }
    const char* GetElementName() override {
        return m_ElementNames ? m_ElementNames(m_ElementIndex) : nullptr;
    }
    const char* GetTokenSymbolName() override;
    std::string ProductionNameStr() override { return SafeString(GetProductionName()); }
    std::string ElementNameStr() override { return SafeString(GetElementName()); }
    std::string TokenSymbolNameStr() override;

    int GetTag() override { return m_Tag; }
    void SetTag(int xTag) override { m_Tag = xTag; }
    void SetNestingBase(int xBase) override { m_NestingBase = xBase; }
    int GetNestingBase() override { return m_NestingBase; }
    void SetNestingDepth(int xDepth) override { m_NestingDepth = xDepth; }
    int GetNestingDepth() override { return m_NestingDepth; }

    std::string SourceName() override { return m_pPlugin ? m_pPlugin->SourceName() : ""; }
    void SourceName(const std::string& xName, bool xLast) override {
        if (m_pPlugin) m_pPlugin->SourceName(xName, xLast);
    }
    std::string TargetName() override { return m_pPlugin ? m_pPlugin->TargetName() : ""; }
    void TargetName(const std::string& xName) override {
        if (m_pPlugin) m_pPlugin->TargetName(xName);
    }
    bool IsLastFile() override { return m_pPlugin ? m_pPlugin->IsLastFile() : true; }
    std::string SourceRoot() override { return m_pPlugin ? m_pPlugin->SourceRoot() : ""; }
    void SourceRoot(const std::string& xFolder) override {
        if (m_pPlugin) m_pPlugin->SourceRoot(xFolder);
    }
    std::string TargetRoot() override { return m_pPlugin ? m_pPlugin->TargetRoot() : ""; }
    void TargetRoot(const std::string& xFolder) override {
        if (m_pPlugin) m_pPlugin->TargetRoot(xFolder);
    }
    std::string ConfigParam() override { return m_pPlugin ? m_pPlugin->ConfigParam() : ""; }
    void ConfigParam(const std::string& xValue) override {
        if (m_pPlugin) m_pPlugin->ConfigParam(xValue);
    }
    std::string ExtraParam() override { return m_pPlugin ? m_pPlugin->ExtraParam() : ""; }
    void ExtraParam(const std::string& xValue) override {
        if (m_pPlugin) m_pPlugin->ExtraParam(xValue);
    }

    void RedirectOutput(const std::string& xFile, bool xAppend, bool xFlag) override {
        if (m_pPlugin) m_pPlugin->RedirectOutput(xFile, xAppend, xFlag, 0);
    }
    void RedirectOutputBinary(const std::string& xFile, bool xAppend, bool xFlag) override {
        if (m_pPlugin) m_pPlugin->RedirectOutputBinary(xFile, xAppend, xFlag, 0);
    }
    void RedirectOutput() override {
        if (m_pPlugin) m_pPlugin->RedirectOutput();
    }
    void ReservedA() override {}
    void ReservedB() override {}
    std::ostream& out() final;
    void SetIndenter(char xFill) override {
        if (m_pPlugin) m_pPlugin->SetIndenter(xFill);
    }
    void PushIndent(int xWidth) override {
        if (m_pPlugin) m_pPlugin->PushIndent(xWidth);
    }
    void IncrIndent(int xAmount) override {
        if (m_pPlugin) m_pPlugin->IncrIndent(xAmount);
    }
    void PopIndent() override {
        if (m_pPlugin) m_pPlugin->PopIndent();
    }
    void ClearIndents() override {
        if (m_pPlugin) m_pPlugin->ClearIndents();
    }
    std::string IndentStr() override { return m_pPlugin ? m_pPlugin->IndentStr() : ""; }
    CLW_Indent<char>* indent() final { return m_pPlugin ? &m_pPlugin->indent() : nullptr; }

    int SetPosition(int xOffset) override;
    void EnterRule(CLW_Scanner<char>* xEndScanner, unsigned char xMode,
                   CLW_SkipScanner<char>* xSkipScanner) final;
    void LeaveRule() final;
    void SetBreak(bool xBreak) final { m_Break = xBreak; }
    bool IsBreak() final { return m_Break; }
    void SetScanner(CLW_Scanner<char>* xScanner, unsigned char xMode,
                    CLW_SkipScanner<char>* xSkipScanner) final;
    int GetRuleEndHit() final { return m_RuleEndHit; }
    int GetInclusionTop() final;
    /// The top inclusion entry; null when the inclusion stack is empty.
    const incl* GetInclusionTopEntry() const {
        return m_InclusionStack.empty() ? nullptr : &m_InclusionStack.back();
    }

protected:
    /// Takes over what a derived state shares with its parent xParent (buffer mode, plug-in,
    /// name functions, nesting one deeper) and builds its buffer over xBegin..xEnd from xCursor.
    /// The all-tokens buffer counts lines and columns on from the parent's position; the
    /// one-token buffer counts from line 1, column 1, and the derived state adds the parent's
    /// position when it is asked (most derived states never are).
    void InheritFrom(CLW_ParseState& xParent, const char* xBegin, const char* xCursor, const char* xEnd);
    /// In the all-tokens mode, lends the parent's recorded tokens to this state's buffer.
    void BorrowTokens(CLW_ParseState& xParent);
    /// In the all-tokens mode, gives the borrowed tokens back to the parent's buffer.
    void ReturnTokens(CLW_ParseState& xParent);
    /// The buffer; throws a CLW_Message before InitBuffer.
    CLW_BufferAbs<char>& Buffer();
    /// xCall(buffer): called on the one-token buffer by its own type, so that the calls of
    /// every token are direct, or else on Buffer().
    template <class Call> decltype(auto) OnBuffer(Call xCall) {
        if (m_pOneAhead) return xCall(*m_pOneAhead);
        return xCall(Buffer());
    }

    CLW_Match<char> m_Match;      ///< best token of the running scan
    CLW_Match<char> m_TrialMatch; ///< record of the scanner being tried
    CLW_InputId m_InputId;        ///< the text the buffer reads (see InputId)
    unsigned char m_BufferMode = 0;
    std::unique_ptr<CLW_BufferAbs<char>> m_pBuffer; ///< the all-tokens buffer
    std::optional<CLW_BufferLL1ex<char>> m_OneAhead;
    CLW_BufferLL1ex<char>* m_pOneAhead = nullptr;      ///< m_OneAhead while it is the buffer
    Plugin* m_pPlugin = nullptr;                       ///< not owned
    std::vector<prod_log> m_RuleEndScannerStack;       ///< one entry per entered rule; top at the back
    std::vector<incl> m_InclusionStack;                ///< top at the back
    CLW_Scanner<char>* m_pScanner = nullptr;           ///< composite scanner of the look-ahead state
    std::vector<const CLW_Scanner<char>*> m_MoreTried; ///< a walk's candidates beyond the first few
    CLW_SkipScanner<char>* m_pSkipScanner = nullptr;
    unsigned char m_Mode = 0; ///< 0 current scanner only; 1, 2 enclosing end scanners compete
    bool m_Break = false;
    int m_RuleEndHit = 0;
    unsigned char m_Status = 0;
    int m_ProductionIndex = 0;
    int m_ElementIndex = 0;
    const char* m_MarkFullStart;
    const char* m_MarkStart;
    const char* m_MarkEnd;
    const char* m_LastRuleFullStart;
    const char* m_LastRuleStart;
    const char* m_LastRuleEnd;
    int m_NestingBase = 0;
    int m_NestingDepth = 0;
    SymbolLookup m_SymbolLookup = nullptr;
    NameFunction m_ProductionNames = nullptr;
    NameFunction m_ElementNames = nullptr;
    int m_Tag = 0;

private:
    static std::string SafeString(const char* xText) { return xText ? xText : ""; }
    static std::string_view ViewOf(const char* xBegin, const char* xEnd) {
        return std::string_view(xBegin, static_cast<std::size_t>(LengthOf(xBegin, xEnd)));
    }
    /// ReportMessage at the current token with the current names.
    void ReportAtToken(const std::string& xText, unsigned char xKind);
    using Series = typename CLW_Scanner<char>::RSeries;
    /// The composite scanners a walk has chosen: the first few in place, more in the state's
    /// list xMore, which the walk empties.
    class RTried {
    public:
        explicit RTried(std::vector<const CLW_Scanner<char>*>& xMore) : m_More(xMore) { m_More.clear(); }
        bool Contains(const CLW_Scanner<char>* xScanner) const {
            const std::size_t inPlace = std::min(m_Count, m_First.size());
            for (std::size_t i = 0; i < inPlace; ++i)
                if (m_First[i] == xScanner) return true;
            return m_Count > inPlace && std::find(m_More.begin(), m_More.end(), xScanner) != m_More.end();
        }
        /// Adds xScanner; null is not kept.
        void Add(const CLW_Scanner<char>* xScanner) {
            if (!xScanner) return;
            if (m_Count < m_First.size())
                m_First[m_Count] = xScanner;
            else
                m_More.push_back(xScanner);
            ++m_Count;
        }

    private:
        std::array<const CLW_Scanner<char>*, 8> m_First;
        std::size_t m_Count = 0;
        std::vector<const CLW_Scanner<char>*>& m_More;
    };
    /// Whether the input is empty and nothing was scanned from it yet.
    bool IsUnscannedEmptyInput();
    /// ScanToken on the buffer by its own type.
    template <class OneBuffer> int ScanTokenWith(OneBuffer& xBuffer);
    /// ScanToken at the end of the input.
    int ScanAtEnd();
    /// SetLookaheadMatch on the buffer by its own type.
    template <class OneBuffer> int StoreLookahead(OneBuffer& xBuffer);
    /// The scan driver: the best token from xBegin on, in m_Match.
    void ScanBetween(const char* xBegin, const char* xEnd);
    /// Runs the composite scanner xScanner into the best or the trial record; whether it
    /// reported an inclusion that stands.
    bool ScanCandidate(CLW_Scanner<char>* xScanner, eTokenKind xBestKind, Series& xSeries, const char* xEnd);
    /// Pushes the inclusion entry of a token found through an included scanner.
    void PushInclusion(int xIndex, CLW_Scanner<char>* xScanner, CLW_SkipScanner<char>* xSkip,
                       unsigned char xMode);
    /// Fallback when nothing was found: the skip scanners of the enclosing rules search ahead.
    void SkipSearch(CLW_SkipScanner<char>* xSkip, unsigned char xMode);
    /// Rescan by skip scanners with the rescan option over a found token.
    void SkipRescan(CLW_SkipScanner<char>* xSkip, unsigned char xMode);
    /// Next skip scanner of the rule log below xWalk for the skip phase; null at a rule of mode 0
    /// or at the bottom. xRescanOnly admits only scanners with the rescan option.
    CLW_SkipScanner<char>* NextRuleSkip(std::size_t& xWalk, CLW_SkipScanner<char>* xSkip,
                                        bool xRescanOnly) const;
};

} // namespace loom

#include "runtime/CLW_ParseStateBasics.ipp"
#include "runtime/CLW_ParseStateRules.ipp"
#include "runtime/CLW_ParseStateScan.ipp"
