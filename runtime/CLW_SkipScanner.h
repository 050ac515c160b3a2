#pragma once
/// The skip scanner: searches ahead for the next of its tokens; the text before it
/// becomes a SKIP token and the token found waits behind it (see the buffers).

#include "runtime/CLW_PatternScanner.h"

#include <set>

namespace loom {

/// Finds the next of its tokens ahead of the cursor.
template <class C> class CLW_SkipScanner : public CLW_PatternScanner<C> {
public:
    using typename CLW_PatternScanner<C>::Results;

    CLW_SkipScanner(int xSkipId, int xOptions = SCANNER_OPTIONS, bool xOption = true, bool xRescan = false)
        : CLW_PatternScanner<C>(xOptions, xOption), m_SkipId(xSkipId), m_Rescan(xRescan) {}

    /// Id of the SKIP token this scanner produces.
    int SkipId() const { return m_SkipId; }
    /// Whether the scan driver rescans with this scanner over a token of another scanner.
    bool IsRescan() const { return m_Rescan; }
    /// Whether xId is one of this scanner's own tokens.
    bool HasToken(int xId) const { return m_TokenIds.count(xId) != 0; }
    /// Adds xId to the scanner's own tokens.
    void AddTokenId(int xId) { m_TokenIds.insert(xId); }

    /// Writes a kind-3 match for a token found behind at least one skipped character;
    /// m_Begin stays at the cursor. Never replaces a literal or expression token.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool) override {
        if (!xMatch.m_Matched) return ScanFresh(xMatch, xEnd);
        if (xMatch.m_Kind == tkLiteral || xMatch.m_Kind == tkRegex) return false;
        Results results;
        if (!this->Search(xMatch.m_Begin, xEnd, results)) return false;
        const int length = static_cast<int>(ResultAt(results, 0).length());
        if (xMatch.m_Length < length || xMatch.m_Kind >= tkSkipText) {
            const auto token = this->MatchedGroup(results);
            if (token.second && ResultAt(results, 0).first != xMatch.m_Begin) {
                this->SetPatternMatch(xMatch, token, results, tkSkipFound, m_SkipId);
                xMatch.m_Results.swap(results);
            }
        }
        return true;
    }

private:
    bool ScanFresh(CLW_Match<C>& xMatch, const C* xEnd) const {
        if (!this->Search(xMatch.m_Begin, xEnd, xMatch.m_Results)) return false;
        const auto token = this->MatchedGroup(xMatch.m_Results);
        this->RequireToken(token);
        if (ResultAt(xMatch.m_Results, 0).first == xMatch.m_Begin) return false;
        this->SetPatternMatch(xMatch, token, xMatch.m_Results, tkSkipFound, m_SkipId);
        return true;
    }

    int m_SkipId;
    bool m_Rescan;
    std::set<int> m_TokenIds; ///< own tokens; the set-up members fill none
};

} // namespace loom
