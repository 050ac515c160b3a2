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
    if (IsEof()) {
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
    if (HasNextToken()) return GetNextTokenId();
    if (IsStopped()) return 0;
    m_Status = 0;
    ScanAtCursor();
    if (m_Match.m_Matched) return SetLookaheadMatch();
    if (m_Match.m_Kind == 3) m_Status = 9;
    return 0;
}

template <class Plugin> bool CLW_ParseState<char, Plugin>::IsUnscannedEmptyInput() {
    CLW_BufferAbs<char>& buffer = Buffer();
    const CLW_Token<char>* current = buffer.CurrentRecord();
    const CLW_Token<char>* next = buffer.NextRecord();
    return buffer.GetBegin() == buffer.GetEnd() && current && next && current->m_Kind == tkNone &&
           next->m_Kind == tkNone;
}

template <class Plugin> int CLW_ParseState<char, Plugin>::SetLookaheadMatch() {
    if (m_Match.m_SkipId != -1) m_Status = 2;
    const int id = OnBuffer([&](auto& xBuffer) { return xBuffer.StoreMatch(m_Match); });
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
    CLW_DynamicScanner<char>* dynamic = m_pPlugin ? m_pPlugin->GetDynamicScanner() : nullptr;
    int inclusion = -1;
    DriverWalk walk{m_pScanner,
                    m_pSkipScanner,
                    m_pSkipScanner,
                    m_Mode,
                    m_RuleEndScannerStack.size(),
                    m_InclusionStack.size()};
    m_TriedScanners.clear();
    CLW_IdSet triedDynamic;
    CLW_IgnoreScanner<char>* lastIgnore = nullptr;
    m_Match.Reset(GetTokenEnd());
    eTokenKind kindToBeat = tkNone;
    while (walk.candidate || walk.mode != 0) {
        if (walk.candidate) {
            if (ScanCandidate(walk.candidate, inclusion, kindToBeat, lastIgnore, dynamic, triedDynamic)) {
                PushInclusion(inclusion, walk.candidate, walk.skip, walk.mode);
                return true;
            }
            kindToBeat = m_Match.m_Kind;
        }
        if (walk.mode == 0 || !ChooseEnclosingScanner(walk)) break;
    }
    if (m_Match.m_Kind == tkNone) {
        if (walk.skip) SkipSearch(walk.skip, walk.mode);
    } else if (walk.skip) {
        SkipRescan(walk.lastSkip, walk.mode);
    }
    return true;
}

template <class Plugin> bool CLW_ParseState<char, Plugin>::ChooseEnclosingScanner(DriverWalk& xWalk) {
    while (xWalk.ruleWalk > 0) {
        const prod_log& entry = m_RuleEndScannerStack[xWalk.ruleWalk - 1];
        xWalk.lastSkip = entry.skipScanner;
        if (!xWalk.skip) xWalk.skip = entry.skipScanner;
        m_TriedScanners.push_back(xWalk.candidate);
        bool chosen = false;
        if (entry.scanner) {
            if (entry.scanner != xWalk.candidate && !WasTried(entry.scanner)) {
                xWalk.candidate = entry.scanner;
                chosen = true;
            }
            xWalk.mode = entry.mode;
        } else if (xWalk.inclusionWalk > 0) {
            // A rule entered through an inclusion: the including scanner competes instead.
            const incl& entered = m_InclusionStack[--xWalk.inclusionWalk];
            xWalk.candidate = WasTried(entered.scanner) ? nullptr : entered.scanner;
            xWalk.skip = entered.skipScanner;
            xWalk.mode = entered.mode;
            chosen = true;
        }
        xWalk.ruleWalk = xWalk.mode != 0 ? xWalk.ruleWalk - 1 : 0;
        if (chosen) return true;
    }
    return false;
}

template <class Plugin> bool CLW_ParseState<char, Plugin>::WasTried(const CLW_Scanner<char>* xScanner) const {
    return std::find(m_TriedScanners.begin(), m_TriedScanners.end(), xScanner) != m_TriedScanners.end();
}

template <class Plugin>
bool CLW_ParseState<char, Plugin>::ScanCandidate(CLW_Scanner<char>* xScanner, int& xInclusion,
                                                 eTokenKind xBestKind, CLW_IgnoreScanner<char>*& xLastIgnore,
                                                 CLW_DynamicScanner<char>* xDynamic,
                                                 CLW_IdSet& xTriedDynamic) {
    const char* end = GetInputEnd();
    if (!m_Match.m_Matched) {
        const bool found =
            xScanner->Scan(m_Match, end, xInclusion, xBestKind, xLastIgnore, xDynamic, xTriedDynamic);
        return found && xInclusion >= 0;
    }
    m_TrialMatch.Reset(m_Match.m_Begin);
    const bool found =
        xScanner->Scan(m_TrialMatch, end, xInclusion, xBestKind, xLastIgnore, xDynamic, xTriedDynamic);
    if (found && xInclusion >= 0) {
        if (IsBetterMatch())
            m_Match.Swap(m_TrialMatch);
        else
            xInclusion = -1;
    }
    if (xInclusion >= 0) return true;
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
            xSkip->Scan(m_Match, end, false);
        } else {
            m_TrialMatch.Reset(m_Match.m_Begin);
            if (xSkip->Scan(m_TrialMatch, end, false) && IsBetterMatch()) m_Match.Swap(m_TrialMatch);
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
            xSkip->Scan(m_TrialMatch, end, false);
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
