#pragma once
/// The regular-expression scanner: several expression tokens at the cursor, recognized
/// by one combined expression anchored with \A; the alternative that took part tells
/// which token it is.

#include "runtime/CLW_PatternScanner.h"

namespace loom {

/// Recognizes expression tokens at the cursor.
template <class C> class CLW_RegexScanner : public CLW_PatternScanner<C> {
public:
    using typename CLW_PatternScanner<C>::RFound;

    explicit CLW_RegexScanner(int xOptions = SCANNER_OPTIONS, bool xOption = true)
        : CLW_PatternScanner<C>(xOptions, xOption) {}

    /// Writes the token found at the cursor unless xMatch holds a longer match, or one of
    /// equal length of kind 2 or lower; so a literal of the same length wins. Answers
    /// whether the expression was found. Throws "token not found" for an alternative
    /// without a pair or with the unrecognized record. Outside a parse: in no named input.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool) override {
        return Scan(xMatch, xEnd, CLW_InputId());
    }

    /// Scan in the input xInput, whose long runs the scanner remembers.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, CLW_InputId xInput) {
        RFound found;
        if (!this->Search(xMatch.m_Begin, xEnd, xInput, found)) return false;
        if (xMatch.m_Matched &&
            (found.length < xMatch.m_Length || (found.length == xMatch.m_Length && xMatch.m_Kind <= tkRegex)))
            return true;
        this->RequireToken(found.token);
        if (found.token.second->id == 0) throw CLW_Message("token not found", 0);
        this->SetPatternMatch(xMatch, found, xMatch.m_Begin, xEnd, tkRegex, -1);
        return true;
    }
};

} // namespace loom
