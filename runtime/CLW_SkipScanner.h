#pragma once
/// The skip scanner: searches ahead for the next of its tokens; the text before it
/// becomes a SKIP token and the token found waits behind it (see the buffers).

#include "runtime/CLW_IdSet.h"
#include "runtime/CLW_PatternScanner.h"

namespace loom {

/// Finds the next of its tokens ahead of the cursor.
template <class C> class CLW_SkipScanner : public CLW_PatternScanner<C> {
public:
    using typename CLW_PatternScanner<C>::RFound;

    CLW_SkipScanner(int xSkipId, int xOptions = SCANNER_OPTIONS, bool xOption = true, bool xRescan = false)
        : CLW_PatternScanner<C>(xOptions, xOption), m_SkipId(xSkipId), m_Rescan(xRescan) {}

    /// Id of the SKIP token this scanner produces.
    int SkipId() const { return m_SkipId; }
    /// Whether the scan driver rescans with this scanner over a token of another scanner.
    bool IsRescan() const { return m_Rescan; }
    /// Whether xId is one of this scanner's own tokens.
    bool HasToken(int xId) const { return m_TokenIds.Contains(xId); }
    /// Adds xId to the scanner's own tokens.
    void AddTokenId(int xId) { m_TokenIds.Insert(xId); }

    /// Writes a kind-3 match for a token found behind at least one skipped character;
    /// m_Begin stays at the cursor. Never replaces a literal or expression token. Outside a
    /// parse: in no named input.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool) override {
        return Scan(xMatch, xEnd, CLW_InputId());
    }

    /// Scan in the input xInput, whose long runs the scanner remembers.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, CLW_InputId xInput) {
        if (!xMatch.m_Matched) return ScanFresh(xMatch, xEnd, xInput);
        if (xMatch.m_Kind == tkLiteral || xMatch.m_Kind == tkRegex) return false;
        RFound found;
        if (!this->Search(xMatch.m_Begin, xEnd, xInput, found)) return false;
        if (xMatch.m_Length < found.length || xMatch.m_Kind >= tkSkipText) {
            if (found.token.second && found.begin != xMatch.m_Begin)
                this->SetPatternMatch(xMatch, found, xMatch.m_Begin, xEnd, tkSkipFound, m_SkipId);
        }
        return true;
    }

private:
    bool ScanFresh(CLW_Match<C>& xMatch, const C* xEnd, CLW_InputId xInput) const {
        RFound found;
        if (!this->Search(xMatch.m_Begin, xEnd, xInput, found)) return false;
        this->RequireToken(found.token);
        if (found.begin == xMatch.m_Begin) return false;
        this->SetPatternMatch(xMatch, found, xMatch.m_Begin, xEnd, tkSkipFound, m_SkipId);
        return true;
    }

    int m_SkipId;
    bool m_Rescan;
    CLW_IdSet m_TokenIds; ///< own tokens; the set-up members fill none
};

} // namespace loom
