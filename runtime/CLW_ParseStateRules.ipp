#pragma once
// The rule log, the inclusion stack and the success scope of CLW_ParseState; included by
// CLW_ParseState.h only.

namespace loom {

template <class Plugin>
void CLW_ParseState<char, Plugin>::EnterRule(CLW_Scanner<char>* xEndScanner, unsigned char xMode,
                                             CLW_SkipScanner<char>* xSkipScanner) {
    const char* lookaheadBegin = OnBuffer([&](auto& xBuffer) { return xBuffer.NextBegin(); });
    m_RuleEndScannerStack.push_back({xEndScanner, xSkipScanner, xMode,
                                     OnBuffer([&](auto& xBuffer) { return xBuffer.TokenEnd(); }),
                                     lookaheadBegin, lookaheadBegin});
}

template <class Plugin> void CLW_ParseState<char, Plugin>::LeaveRule() {
    if (m_RuleEndHit == 1) {
        ++m_InclusionStack.back().exitCount;
        return;
    }
    if (m_RuleEndScannerStack.empty()) throw CLW_Message("m_RuleEndScannerStack.empty()", 0);
    const prod_log top = m_RuleEndScannerStack.back();
    int count = 0;
    if (top.mode == 2) {
        if (m_InclusionStack.empty()) throw CLW_Message("m_InclusionStack.empty()", 0);
        count = m_InclusionStack.back().exitCount;
        m_InclusionStack.pop_back();
    }
    const char* tokenEnd = OnBuffer([&](auto& xBuffer) { return xBuffer.TokenEnd(); });
    m_LastRuleFullStart = top.fullStart;
    m_LastRuleStart = top.start;
    m_LastRuleEnd = tokenEnd > top.start ? tokenEnd : top.start;
    m_pScanner = top.scanner;
    m_pSkipScanner = top.skipScanner;
    m_RuleEndScannerStack.pop_back();
    for (; count > 0 && !m_RuleEndScannerStack.empty(); --count) {
        m_pScanner = m_RuleEndScannerStack.back().scanner;
        m_pSkipScanner = m_RuleEndScannerStack.back().skipScanner;
        m_RuleEndScannerStack.pop_back();
    }
}

template <class Plugin> int CLW_ParseState<char, Plugin>::GetInclusionTop() {
    return m_InclusionStack.empty() ? -1 : m_InclusionStack.back().index;
}

template <class Plugin> std::string CLW_ParseState<char, Plugin>::SuccessScopeStr() {
    if (!m_pPlugin) return std::string();
    if constexpr (std::is_base_of_v<CLW_ParseStatePlugin<char>, Plugin>) {
        const CLW_DynamicScanner<char>* dynamic = m_pPlugin->GetDynamicScanner();
        if (!dynamic) return std::string();
        const auto* level = &dynamic->FirstLevel();
        while (level->GetDeeper())
            level = level->GetDeeper();
        return level->FoundScope();
    } else {
        m_pPlugin->ThrowNotImplemented("SuccessScopeStr");
        return std::string();
    }
}

} // namespace loom
