#pragma once
// Construction, buffer, marks, status, messages and names of CLW_ParseState; included by
// CLW_ParseState.h only.

namespace loom {

template <class Plugin>
CLW_ParseState<char, Plugin>::CLW_ParseState(const char* xTextBegin)
    : m_MarkFullStart(xTextBegin), m_MarkStart(xTextBegin), m_MarkEnd(xTextBegin),
      m_LastRuleFullStart(xTextBegin), m_LastRuleStart(xTextBegin), m_LastRuleEnd(xTextBegin) {
    m_Match.Reset(xTextBegin);
    m_TrialMatch.Reset(xTextBegin);
    // Room for the rules a look-ahead usually enters, so that they are not grown one by one.
    m_RuleEndScannerStack.reserve(16);
}

template <class Plugin>
void CLW_ParseState<char, Plugin>::InitBuffer(unsigned char xMode, const char* xBegin, const char* xCursor,
                                              const char* xEnd, int xLine, int xColumn) {
    m_pOneAhead = nullptr;
    m_pBuffer.reset();
    m_OneAhead.reset();
    m_BufferMode = xMode;
    if (xMode == 1)
        m_pBuffer = std::make_unique<CLW_BufferAll<char>>(xBegin, xCursor, xEnd, xLine, xColumn);
    else
        m_pOneAhead = &m_OneAhead.emplace(xBegin, xCursor, xEnd, xLine, xColumn);
    m_InputId = CLW_InputId::New();
}

template <class Plugin>
CLW_InputId CLW_ParseState<char, Plugin>::InputIdOf(const char* xBegin, const char* xEnd) {
    // Pointers into different texts compare only through std::less.
    const std::less<const char*> before;
    const bool within = !before(xBegin, GetInputBegin()) && !before(GetInputEnd(), xEnd);
    return within ? m_InputId : CLW_InputId::New();
}

template <class Plugin> CLW_BufferAbs<char>& CLW_ParseState<char, Plugin>::Buffer() {
    if (m_pOneAhead) return *m_pOneAhead;
    if (!m_pBuffer) throw CLW_Message("parse state has no input buffer", 0);
    return *m_pBuffer;
}

template <class Plugin>
void CLW_ParseState<char, Plugin>::InheritFrom(CLW_ParseState& xParent, const char* xBegin,
                                               const char* xCursor, const char* xEnd) {
    m_pPlugin = xParent.m_pPlugin;
    m_SymbolLookup = xParent.m_SymbolLookup;
    m_ProductionNames = xParent.m_ProductionNames;
    m_ElementNames = xParent.m_ElementNames;
    m_NestingBase = xParent.m_NestingBase;
    m_NestingDepth = xParent.m_NestingDepth + 1;
    if (xParent.m_BufferMode == 1)
        InitBuffer(1, xBegin, xCursor, xEnd, xParent.GetLine() - 1, xParent.GetColumn() - 1);
    else
        InitBuffer(xParent.m_BufferMode, xBegin, xCursor, xEnd, 0, 0);
}

template <class Plugin> void CLW_ParseState<char, Plugin>::BorrowTokens(CLW_ParseState& xParent) {
    if (m_BufferMode == 1) xParent.Buffer().BeginLookAhead(m_pBuffer.get());
}

template <class Plugin> void CLW_ParseState<char, Plugin>::ReturnTokens(CLW_ParseState& xParent) {
    if (m_BufferMode == 1) xParent.Buffer().EndLookAhead(m_pBuffer.get());
}

template <class Plugin>
void CLW_ParseState<char, Plugin>::Reset(const char* xBegin, const char* xCursor, const char* xEnd) {
    OnBuffer([&](auto& xBuffer) { return xBuffer.SetInput(xBegin, xCursor, xEnd); });
    m_InputId = CLW_InputId::New();
    m_pScanner = nullptr;
    m_pSkipScanner = nullptr;
    m_Break = false;
    m_RuleEndHit = 0;
    m_Status = 0;
    m_RuleEndScannerStack.clear();
    m_InclusionStack.clear();
}

template <class Plugin> int CLW_ParseState<char, Plugin>::SetPosition(int xOffset) {
    OnBuffer([&](auto& xBuffer) { return xBuffer.SetPosition(xOffset); });
    m_Status = 0;
    return ScanToken(0);
}

template <class Plugin> void CLW_ParseState<char, Plugin>::SetMark(const char* xEnd) {
    m_MarkFullStart = GetTokenEnd();
    m_MarkEnd = xEnd;
}

template <class Plugin> std::string CLW_ParseState<char, Plugin>::GetMarkedSubString(int xPart) {
    if (xPart == -1) return TextOf(m_MarkFullStart, m_MarkStart);
    return xPart == 0 ? GetMarkedText() : std::string();
}

template <class Plugin> std::string CLW_ParseState<char, Plugin>::GetLastRuleSubString(int xPart) {
    if (xPart == -1) return TextOf(m_LastRuleFullStart, m_LastRuleStart);
    return xPart == 0 ? GetLastRuleText() : std::string();
}

template <class Plugin> int CLW_ParseState<char, Plugin>::GetMarkedLength(int xPart) {
    if (xPart == -1) return LengthOf(m_MarkFullStart, m_MarkStart);
    return xPart == 0 ? LengthOf(m_MarkStart, m_MarkEnd) : 0;
}

template <class Plugin> int CLW_ParseState<char, Plugin>::GetLastRuleLength(int xPart) {
    if (xPart == -1) return LengthOf(m_LastRuleFullStart, m_LastRuleStart);
    return xPart == 0 ? LengthOf(m_LastRuleStart, m_LastRuleEnd) : 0;
}

template <class Plugin> bool CLW_ParseState<char, Plugin>::ConfirmStop() {
    if (!IsStopped()) return false;
    m_Status = 12;
    return true;
}

template <class Plugin>
void CLW_ParseState<char, Plugin>::ReportAtToken(const std::string& xText, unsigned char xKind) {
    ReportMessage(xText, GetStartPos(), GetEndPos(), GetProductionName(), GetElementName(), xKind, 0);
}

template <class Plugin>
void CLW_ParseState<char, Plugin>::AddParseError(const std::string& xText, signed char xCode) {
    if (IsStopped()) return;
    if (!m_pPlugin || UseExcept())
        throw CLW_ParseError(xText, GetStartPos(), GetEndPos(), GetProductionName(), GetElementName(), xCode);
    m_Status = 10;
    ReportAtToken(xText, 5);
}

template <class Plugin>
void CLW_ParseState<char, Plugin>::ReportMessage(const std::string& xText, int xStart, int xEnd,
                                                 const char* xProduction, const char* xElement,
                                                 unsigned char xKind, int xCode) {
    if (!m_pPlugin || (xKind == 5 && UseExcept())) {
        if (!IsStopped())
            throw CLW_ParseError(xText, GetStartPos(), GetEndPos(), xProduction, xElement, xCode);
        return;
    }
    switch (xKind) {
    case 0:
        AddMessage(CLW_Message(xText, xStart, xEnd, xProduction, xElement, 0, xCode));
        break;
    case 3:
        AddMessage(CLW_Warning(xText, xStart, xEnd, xProduction, xElement, xCode));
        break;
    case 4:
        AddMessage(CLW_Error(xText, xStart, xEnd, xProduction, xElement, xCode));
        break;
    case 5:
        m_Status = 10;
        AddMessage(CLW_ParseError(xText, xStart, xEnd, xProduction, xElement, xCode));
        break;
    default:
        break;
    }
}

template <class Plugin> const char* CLW_ParseState<char, Plugin>::GetTokenSymbolName() {
    if (!m_SymbolLookup) return "";
    const symbol<char>* record = m_SymbolLookup(GetTokenId());
    return record && record->name ? record->name : "";
}

template <class Plugin> std::string CLW_ParseState<char, Plugin>::TokenSymbolNameStr() {
    return m_SymbolLookup && GetTokenId() >= 0 ? GetTokenSymbolName() : "";
}

template <class Plugin> std::ostream& CLW_ParseState<char, Plugin>::out() {
    if (!m_pPlugin) throw CLW_Message("parse state has no plug-in for output", 0);
    return m_pPlugin->out();
}

} // namespace loom
