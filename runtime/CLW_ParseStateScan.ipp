#pragma once
// The scan driver and token acceptance of CLW_ParseState; included by CLW_ParseState.h only.

#include <algorithm>

namespace loom {

namespace detail {

/// Length of result number xIndex of a record's match results; 0 when outside or unmatched.
inline int ResultLength(const CLW_Match<char>& xRecord, int xIndex) {
    const auto& sub = xRecord.Result(xIndex);
    return sub.matched ? static_cast<int>(sub.length()) : 0;
}

/// Number of sub-matches of a record's symbol, the whole match included; 0 without a symbol.
inline int GroupCount(const CLW_Match<char>& xRecord) {
    return xRecord.m_Symbol ? xRecord.m_Symbol->groups : 0;
}

} // namespace detail

template <class Plugin>
void CLW_ParseState<char, Plugin>::SetScanner(CLW_Scanner<char>* xScanner, unsigned char xMode,
                                              CLW_SkipScanner<char>* xSkipScanner) {
    m_pScanner = xScanner;
    m_Mode = xMode;
    m_pSkipScanner = xSkipScanner;
}

template <class Plugin> int CLW_ParseState<char, Plugin>::ScanToken(int xElementIndex) {
    if (xElementIndex != 0) m_ElementIndex = xElementIndex;
    return OnBuffer([&](auto& xBuffer) { return ScanTokenWith(xBuffer); });
}

template <class Plugin>
template <class OneBuffer>
int CLW_ParseState<char, Plugin>::ScanTokenWith(OneBuffer& xBuffer) {
    if (xBuffer.IsEof()) return ScanAtEnd();
    if (xBuffer.HasNext()) return xBuffer.NextId();
    if (IsStopped()) return 0;
    m_Status = 0;
    ScanBetween(xBuffer.TokenEnd(), xBuffer.GetEnd());
    if (m_Match.m_Matched) return StoreLookahead(xBuffer);
    if (m_Match.m_Kind == 3) m_Status = 9;
    return 0;
}

template <class Plugin> int CLW_ParseState<char, Plugin>::ScanAtEnd() {
    if (IsUnscannedEmptyInput()) {
        // The first scan of an empty input yields the end-of-input record, as any
        // other input's last scan does, so that errors name it.
        m_Match.Reset(GetTokenEnd());
        SetEofMatch(m_Match);
        OnBuffer([&](auto& xBuffer) { return xBuffer.StoreMatch(m_Match); });
    }
    if (!IsStopped()) m_Status = 4;
    return 1;
}

template <class Plugin> bool CLW_ParseState<char, Plugin>::IsUnscannedEmptyInput() {
    CLW_BufferAbs<char>& buffer = Buffer();
    const CLW_Token<char>* current = buffer.CurrentRecord();
    const CLW_Token<char>* next = buffer.NextRecord();
    return buffer.GetBegin() == buffer.GetEnd() && current && next && current->m_Kind == tkNone &&
           next->m_Kind == tkNone;
}

template <class Plugin> int CLW_ParseState<char, Plugin>::SetLookaheadMatch() {
    return OnBuffer([&](auto& xBuffer) { return StoreLookahead(xBuffer); });
}

template <class Plugin>
template <class OneBuffer>
int CLW_ParseState<char, Plugin>::StoreLookahead(OneBuffer& xBuffer) {
    if (m_Match.m_SkipId != -1) m_Status = 2;
    const int id = xBuffer.StoreMatch(m_Match);
    if (m_Status != 2) m_Status = id == 1 ? 4 : 1;
    return id;
}

template <class Plugin> bool CLW_ParseState<char, Plugin>::AcceptToken(bool xIsEps) {
    if (!xIsEps && !OnBuffer([&](auto& xBuffer) { return xBuffer.Next(); }) && GetNextTokenId() != 1)
        return false;
    m_Status = HasNextToken() ? 1 : 0;
    return true;
}

template <class Plugin> bool CLW_ParseState<char, Plugin>::AcceptTokenId(int xId) {
    if (!OnBuffer([&](auto& xBuffer) { return xBuffer.Accept(xId); }) && GetNextTokenId() != 1) return false;
    m_Status = 1;
    return true;
}

template <class Plugin> bool CLW_ParseState<char, Plugin>::ScanAtCursor() {
    OnBuffer([&](auto& xBuffer) { ScanBetween(xBuffer.TokenEnd(), xBuffer.GetEnd()); });
    return true;
}

template <class Plugin> void CLW_ParseState<char, Plugin>::ScanBetween(const char* xBegin, const char* xEnd) {
    Series series;
    series.input = m_InputId;
    if (m_pPlugin) {
        CLW_DynamicScanner<char>* dynamic = m_pPlugin->GetDynamicScanner();
        if (dynamic && dynamic->MayHoldTexts()) series.dynamic = dynamic;
    }
    CLW_Scanner<char>* candidate = m_pScanner;
    CLW_SkipScanner<char>* skip = m_pSkipScanner;
    CLW_SkipScanner<char>* lastSkip = m_pSkipScanner;
    unsigned char mode = m_Mode;
    const prod_log* const bottom = m_RuleEndScannerStack.data();
    const prod_log* rule = bottom + m_RuleEndScannerStack.size();
    std::size_t inclusionWalk = m_InclusionStack.size();
    RTried tried(m_MoreTried);
    tried.Add(candidate);
    m_Match.Reset(xBegin);
    eTokenKind kindToBeat = tkNone;
    for (;;) {
        if (candidate) {
            if (ScanCandidate(candidate, kindToBeat, series, xEnd)) {
                PushInclusion(series.inclusion, candidate, skip, mode);
                return;
            }
            kindToBeat = m_Match.m_Kind;
        }
        if (mode == 0) break;
        // The next enclosing rule's end scanner that was not tried yet, from the innermost rule out.
        bool chosen = false;
        while (!chosen && rule != bottom) {
            const prod_log& entry = *--rule;
            lastSkip = entry.skipScanner;
            if (!skip) skip = entry.skipScanner;
            if (entry.scanner) {
                chosen = entry.scanner != candidate && !tried.Contains(entry.scanner);
                if (chosen) candidate = entry.scanner;
                mode = entry.mode;
            } else if (inclusionWalk > 0) {
                // A rule entered through an inclusion: the including scanner competes instead.
                const incl& entered = m_InclusionStack[--inclusionWalk];
                candidate = tried.Contains(entered.scanner) ? nullptr : entered.scanner;
                skip = entered.skipScanner;
                mode = entered.mode;
                chosen = true;
            }
            if (mode == 0) rule = bottom;
        }
        if (!chosen) break;
        tried.Add(candidate);
    }
    if (m_Match.m_Kind == tkNone) {
        if (skip) SkipSearch(skip, mode);
    } else if (skip) {
        SkipRescan(lastSkip, mode);
    }
}

template <class Plugin>
bool CLW_ParseState<char, Plugin>::ScanCandidate(CLW_Scanner<char>* xScanner, eTokenKind xBestKind,
                                                 Series& xSeries, const char* xEnd) {
    if (!m_Match.m_Matched) {
        const bool found = xScanner->Scan(m_Match, xEnd, xBestKind, xSeries);
        return found && xSeries.inclusion >= 0;
    }
    m_TrialMatch.Reset(m_Match.m_Begin);
    const bool found = xScanner->Scan(m_TrialMatch, xEnd, xBestKind, xSeries);
    if (found && xSeries.inclusion >= 0) {
        if (IsBetterMatch())
            m_Match.Swap(m_TrialMatch);
        else
            xSeries.inclusion = -1;
    }
    if (xSeries.inclusion >= 0) return true;
    if (IsBetterMatch()) m_Match.Swap(m_TrialMatch);
    return false;
}

template <class Plugin>
void CLW_ParseState<char, Plugin>::PushInclusion(int xIndex, CLW_Scanner<char>* xScanner,
                                                 CLW_SkipScanner<char>* xSkip, unsigned char xMode) {
    m_RuleEndHit = xIndex == GetInclusionTop() && m_Mode == 1 ? -1 : 1;
    m_InclusionStack.push_back({xIndex, xScanner, xSkip, xMode, 0});
}

template <class Plugin>
CLW_SkipScanner<char>* CLW_ParseState<char, Plugin>::NextRuleSkip(std::size_t& xWalk,
                                                                  CLW_SkipScanner<char>* xSkip,
                                                                  bool xRescanOnly) const {
    while (xWalk > 0) {
        const prod_log& entry = m_RuleEndScannerStack[--xWalk];
        if (entry.mode == 0) break;
        CLW_SkipScanner<char>* other = entry.skipScanner;
        if (other && other != xSkip && (!xRescanOnly || other->IsRescan())) return other;
    }
    xWalk = 0;
    return nullptr;
}

template <class Plugin>
void CLW_ParseState<char, Plugin>::SkipSearch(CLW_SkipScanner<char>* xSkip, unsigned char xMode) {
    const char* end = GetInputEnd();
    std::size_t walk = m_RuleEndScannerStack.size();
    while (xSkip) {
        if (m_Match.m_Kind == 8) {
            xSkip->Scan(m_Match, end, m_InputId);
        } else {
            m_TrialMatch.Reset(m_Match.m_Begin);
            if (xSkip->Scan(m_TrialMatch, end, m_InputId) && IsBetterMatch()) m_Match.Swap(m_TrialMatch);
        }
        if (xMode == 0) return;
        xSkip = NextRuleSkip(walk, xSkip, false);
    }
}

template <class Plugin>
void CLW_ParseState<char, Plugin>::SkipRescan(CLW_SkipScanner<char>* xSkip, unsigned char xMode) {
    const char* end = GetInputEnd();
    std::size_t walk = m_RuleEndScannerStack.size();
    while (xSkip && m_Match.m_Symbol) {
        if (xSkip->IsRescan() && !xSkip->HasToken(m_Match.m_Symbol->id)) {
            m_TrialMatch.Reset(m_Match.m_Begin);
            xSkip->Scan(m_TrialMatch, end, m_InputId);
            if (m_TrialMatch.m_Matched) m_Match.Swap(m_TrialMatch);
        }
        if (xMode == 0) return;
        xSkip = NextRuleSkip(walk, xSkip, true);
    }
}

template <class Plugin> bool CLW_ParseState<char, Plugin>::IsBetterMatch() const {
    const CLW_Match<char>& trial = m_TrialMatch;
    const CLW_Match<char>& best = m_Match;
    if (!trial.m_Matched) return false;
    if (trial.m_Length != best.m_Length) return trial.m_Length > best.m_Length;
    if (trial.m_Kind != best.m_Kind) return trial.m_Kind < best.m_Kind;
    if (trial.m_Kind != 2) return false;
    // The same token over the same text has the same groups, whichever expression found it.
    if (trial.m_Symbol == best.m_Symbol && trial.m_Begin == best.m_Begin) return false;
    const int count = std::min(detail::GroupCount(trial), detail::GroupCount(best));
    for (int i = 1; i < count; ++i) {
        const int trialLength = detail::ResultLength(trial, trial.m_GroupOffset + i);
        const int bestLength = detail::ResultLength(best, best.m_GroupOffset + i);
        if (trialLength != bestLength) return trialLength > bestLength;
    }
    return false;
}

} // namespace loom
