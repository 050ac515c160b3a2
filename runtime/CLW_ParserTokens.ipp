#pragma once
// Token operations, guards and AtEnd of CLW_Parser; included by CLW_Parser.h only.

namespace loom {

template <class Plugin> void CLW_Parser<char, Plugin>::RestoreScanner(State& xState) {
    const incl* top = xState.GetInclusionTopEntry();
    if (top)
        xState.SetScanner(top->scanner, top->mode, top->skipScanner);
    else
        xState.SetScanner(nullptr, 0, nullptr);
}

template <class Plugin>
template <typename CLW_Parser<char, Plugin>::RuleEndHook Hook>
inline void CLW_Parser<char, Plugin>::RuleEndStep(State& xState, int xId, const char* xProduction,
                                                  const char* xSymbol, bool xRescan) {
    if (xState.GetRuleEndHit() != 0) RuleEnd(xState, Hook, xId, xProduction, xSymbol, xRescan);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::RuleEnd(State& xState, RuleEndHook xHook, int xId, const char* xProduction,
                                       const char* xSymbol, bool xRescan) {
    (this->*xHook)(xState, xId, xProduction, xSymbol);
    RestoreScanner(xState);
    if (xRescan) xState.ScanToken(0);
}

template <class Plugin>
template <typename CLW_Parser<char, Plugin>::RuleEndHook Hook,
          typename CLW_Parser<char, Plugin>::ErrorHook Standstill>
inline int CLW_Parser<char, Plugin>::ScanWith(State& xState, int xElementIndex, int xScannerIndex,
                                              int xSkipIndex, unsigned char xMode, const char* xProduction,
                                              const char* xSymbol) {
    RuleEndStep<Hook>(xState, 0, xProduction, xSymbol, false);
    if (xState.IsStopped()) return -1;
    xState.SetScanner(this->StateScanner(xScannerIndex), xMode, this->SkipScanner(xSkipIndex));
    const int id = xState.ScanToken(xElementIndex);
    if (id == 0 && xState.GetStatus() == 5) (this->*Standstill)(xState, xProduction, xSymbol);
    return id;
}

template <class Plugin>
int CLW_Parser<char, Plugin>::Scan(State& xState, int xElementIndex, int xScannerIndex, int xSkipIndex,
                                   unsigned char xMode, const char* xProduction, const char* xSymbol) {
    return ScanWith<&CLW_Parser::OnRuleEndToken, &CLW_Parser::ErrorStandstill>(
        xState, xElementIndex, xScannerIndex, xSkipIndex, xMode, xProduction, xSymbol);
}

template <class Plugin>
int CLW_Parser<char, Plugin>::Scan2(State& xState, int xElementIndex, int xScannerIndex, int xSkipIndex,
                                    unsigned char xMode, const char* xProduction, const char* xSymbol) {
    return ScanWith<&CLW_Parser::OnRuleEndToken2, &CLW_Parser::ErrorStandstill2>(
        xState, xElementIndex, xScannerIndex, xSkipIndex, xMode, xProduction, xSymbol);
}

template <class Plugin>
int CLW_Parser<char, Plugin>::Scan3(State& xState, int xElementIndex, int xScannerIndex, int xSkipIndex,
                                    unsigned char xMode, const char* xProduction, const char* xSymbol) {
    return ScanWith<&CLW_Parser::OnRuleEndToken3, &CLW_Parser::ErrorStandstill2>(
        xState, xElementIndex, xScannerIndex, xSkipIndex, xMode, xProduction, xSymbol);
}

template <class Plugin>
int CLW_Parser<char, Plugin>::ScanFirst(State& xState, int xScannerIndex, int xSkipIndex, int xElementIndex,
                                        const char* xProduction, const char* xSymbol) {
    return Scan(xState, xElementIndex, xScannerIndex, xSkipIndex, 0, xProduction, xSymbol);
}

template <class Plugin>
int CLW_Parser<char, Plugin>::ScanFirst2(State& xState, int xScannerIndex, int xSkipIndex, int xElementIndex,
                                         const char* xProduction, const char* xSymbol) {
    return Scan2(xState, xElementIndex, xScannerIndex, xSkipIndex, 0, xProduction, xSymbol);
}

template <class Plugin>
int CLW_Parser<char, Plugin>::ScanFirst3(State& xState, int xScannerIndex, int xSkipIndex, int xElementIndex,
                                         const char* xProduction, const char* xSymbol) {
    return Scan3(xState, xElementIndex, xScannerIndex, xSkipIndex, 0, xProduction, xSymbol);
}

template <class Plugin>
template <typename CLW_Parser<char, Plugin>::RuleEndHook Hook,
          typename CLW_Parser<char, Plugin>::StateHook OnMatched>
inline bool CLW_Parser<char, Plugin>::TryMatch(State& xState, int xId, const char* xProduction,
                                               const char* xSymbol) {
    RuleEndStep<Hook>(xState, xId, xProduction, xSymbol, true);
    if (xId != ID_ANY && xId != xState.GetNextTokenId()) return false;
    if (!xState.AcceptToken(xId == ID_EPS)) return false;
    if (!xState.IsNested()) (this->*OnMatched)(xState);
    return true;
}

template <class Plugin>
bool CLW_Parser<char, Plugin>::MatchToken(State& xState, int xId, const char* xProduction,
                                          const char* xSymbol) {
    if (TryMatch<&CLW_Parser::OnRuleEndToken, &CLW_Parser::OnMatch>(xState, xId, xProduction, xSymbol))
        return true;
    if (xId != ID_ANY) ErrorExpected(xState, xId, xProduction, xSymbol);
    return false;
}

template <class Plugin>
bool CLW_Parser<char, Plugin>::TestToken(State& xState, int xId, const char* xProduction,
                                         const char* xSymbol) {
    return TryMatch<&CLW_Parser::OnRuleEndToken3, &CLW_Parser::OnMatch2>(xState, xId, xProduction, xSymbol);
}

template <class Plugin>
bool CLW_Parser<char, Plugin>::MatchToken2(State& xState, int xId, const char* xProduction,
                                           const char* xSymbol) {
    if (TryMatch<&CLW_Parser::OnRuleEndToken2, &CLW_Parser::OnMatch2>(xState, xId, xProduction, xSymbol))
        return true;
    if (xId != ID_ANY && !xState.IsLookahead()) ErrorExpected2(xState, xId, xProduction, xSymbol);
    return false;
}

template <class Plugin>
int CLW_Parser<char, Plugin>::Match(State& xState, int xId, int xScannerIndex, int xSkipIndex,
                                    unsigned char xMode, const char* xProduction, const char* xSymbol) {
    if (!MatchToken(xState, xId, xProduction, xSymbol)) return 0;
    return Scan(xState, 0, xScannerIndex, xSkipIndex, xMode, xProduction, xSymbol);
}

template <class Plugin>
bool CLW_Parser<char, Plugin>::TestAndScan(State& xState, int xId, int xScannerIndex, int xSkipIndex,
                                           unsigned char xMode, const char* xProduction,
                                           const char* xSymbol) {
    return TestToken(xState, xId, xProduction, xSymbol) &&
           Scan3(xState, 0, xScannerIndex, xSkipIndex, xMode, xProduction, xSymbol) >= 0;
}

template <class Plugin>
int CLW_Parser<char, Plugin>::Match2(State& xState, int xId, int xScannerIndex, int xSkipIndex,
                                     unsigned char xMode, const char* xProduction, const char* xSymbol) {
    if (!MatchToken2(xState, xId, xProduction, xSymbol)) return 0;
    return Scan2(xState, 0, xScannerIndex, xSkipIndex, xMode, xProduction, xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::MatchSkipWith(State& xState, int xSkipId, const char* xProduction,
                                             const char* xSymbol, StateHook xOnMatch,
                                             void (CLW_Parser::*xError)(State&, int, const char*,
                                                                        const char*)) {
    if (xState.AcceptTokenId(xSkipId)) {
        if (!xState.IsNested()) (this->*xOnMatch)(xState);
    } else if (!xState.IsNested()) {
        (this->*xError)(xState, xSkipId, xProduction, xSymbol);
    }
}

template <class Plugin>
void CLW_Parser<char, Plugin>::MatchSkip(State& xState, int xSkipId, const char* xProduction,
                                         const char* xSymbol) {
    MatchSkipWith(xState, xSkipId, xProduction, xSymbol, &CLW_Parser::OnMatch,
                  &CLW_Parser::ErrorSkipExpected);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::MatchSkip2(State& xState, int xSkipId, const char* xProduction,
                                          const char* xSymbol) {
    MatchSkipWith(xState, xSkipId, xProduction, xSymbol, &CLW_Parser::OnMatch2,
                  &CLW_Parser::ErrorSkipExpected2);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::EnterRuleFor(State& xState, int xScannerIndex, int xSkipIndex,
                                            unsigned char xMode, int xProductionIndex) {
    if (xMode == 2)
        xState.EnterRule(nullptr, 2, nullptr);
    else
        xState.EnterRule(this->StateScanner(xScannerIndex), xMode, this->SkipScanner(xSkipIndex));
    xState.SetProductionIndex(xProductionIndex);
}

template <class Plugin>
typename CLW_Parser<char, Plugin>::Guard
CLW_Parser<char, Plugin>::OpenGuard(State& xState, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                                    int xProductionIndex, const char*) {
    EnterRuleFor(xState, xScannerIndex, xSkipIndex, xMode, xProductionIndex);
    Guard guard(&xState, this, nullptr);
    OnEnterProduction(xState);
    return guard;
}

template <class Plugin>
typename CLW_Parser<char, Plugin>::Guard
CLW_Parser<char, Plugin>::OpenGuard2(State& xState, int xScannerIndex, int xSkipIndex, unsigned char xMode,
                                     int xProductionIndex, const char*) {
    EnterRuleFor(xState, xScannerIndex, xSkipIndex, xMode, xProductionIndex);
    Guard guard(&xState, nullptr, this);
    OnEnterProduction2(xState);
    return guard;
}

template <class Plugin>
typename CLW_Parser<char, Plugin>::Guard
CLW_Parser<char, Plugin>::OpenGuardSilent(State& xState, int xScannerIndex, int xSkipIndex,
                                          unsigned char xMode, int xProductionIndex, const char*) {
    EnterRuleFor(xState, xScannerIndex, xSkipIndex, xMode, xProductionIndex);
    return Guard(&xState, nullptr, nullptr);
}

template <class Plugin> bool CLW_Parser<char, Plugin>::AtEnd(State& xState, int xIgnoreIndex) {
    RuleEndStep<&CLW_Parser::OnRuleEndToken2>(xState, 0, nullptr, nullptr, false);
    if (xIgnoreIndex < 0 || xIgnoreIndex >= static_cast<int>(this->m_IgnoreScanners.size()))
        return xState.AtEndOfInput();
    CLW_Match<char> rest;
    rest.Reset(xState.GetTokenEnd());
    this->m_IgnoreScanners[xIgnoreIndex]->Scan(rest, xState.GetInputEnd(), false);
    return rest.m_Begin == xState.GetInputEnd();
}

} // namespace loom
