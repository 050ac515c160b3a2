#pragma once
/// The regular-expression scanner: several expression tokens at the cursor, recognized
/// by one combined expression anchored with \A; the alternative that took part tells
/// which token it is.

#include "runtime/CLW_PatternScanner.h"

namespace loom {

/// Recognizes expression tokens at the cursor.
template <class C> class CLW_RegexScanner : public CLW_PatternScanner<C> {
public:
    using typename CLW_PatternScanner<C>::Results;

    explicit CLW_RegexScanner(int xOptions = SCANNER_OPTIONS, bool xOption = true)
        : CLW_PatternScanner<C>(xOptions, xOption) {}

    /// Writes the token found at the cursor unless xMatch holds a longer match, or one of
    /// equal length of kind 2 or lower; so a literal of the same length wins. Answers
    /// whether the expression was found. Throws "token not found" for an alternative
    /// without a pair or with the unrecognized record.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool) override {
        if (!xMatch.m_Matched) {
            if (!this->Search(xMatch.m_Begin, xEnd, xMatch.m_Results)) return false;
            Write(xMatch, xMatch.m_Results);
            return true;
        }
        Results results;
        if (!this->Search(xMatch.m_Begin, xEnd, results)) return false;
        const int length = static_cast<int>(ResultAt(results, 0).length());
        if (length < xMatch.m_Length || (length == xMatch.m_Length && xMatch.m_Kind <= tkRegex)) return true;
        Write(xMatch, results);
        xMatch.m_Results.swap(results);
        return true;
    }

private:
    void Write(CLW_Match<C>& xMatch, const Results& xResults) const {
        const auto token = this->MatchedGroup(xResults);
        this->RequireToken(token);
        if (token.second->id == 0) throw CLW_Message("token not found", 0);
        this->SetPatternMatch(xMatch, token, xResults, tkRegex, -1);
    }
};

} // namespace loom
