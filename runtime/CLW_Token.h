#pragma once
/// Tokens and matches: one recognized piece of the input, and a token together with the
/// sub-matches of the expression that recognized it. Part numbers of a token, used by
/// every text query: -2 the rest of the input behind it, -1 the text skipped before it,
/// 0 the token itself.

#include "runtime/CLW_Expression.h"
#include "runtime/CLW_Message.h"
#include "runtime/symbol.h"

#include <boost/regex.hpp>

#include <string>
#include <utility>

namespace loom {

/// Kind of a token record; compared by value in the tie rules of the scanners.
enum eTokenKind : unsigned char {
    tkLiteral = 1,   ///< literal token, run-time tokens included
    tkRegex = 2,     ///< token of a regular-expression scanner
    tkSkipFound = 3, ///< token a skip scanner found behind skipped text
    tkSkipText = 4,  ///< the skipped text itself (the SKIP token)
    tkEof = 7,       ///< end of input
    tkNone = 8       ///< empty record
};

/// Text from xBegin to xEnd; empty for a null or reversed range, so that no query reads
/// outside the text.
template <class C> std::basic_string<C> TextOf(const C* xBegin, const C* xEnd) {
    if (!xBegin || !xEnd || xEnd <= xBegin) return {};
    return std::basic_string<C>(xBegin, xEnd);
}

/// Length of the range from xBegin to xEnd; 0 for a null or reversed range.
template <class C> int LengthOf(const C* xBegin, const C* xEnd) {
    if (!xBegin || !xEnd || xEnd <= xBegin) return 0;
    return static_cast<int>(xEnd - xBegin);
}

/// One recognized token: where scanning began, where it lies, and what it is.
template <class C> class CLW_Token {
public:
    virtual ~CLW_Token() = default;

    /// Puts every position at xPos and empties the record.
    void Reset(const C* xPos) {
        m_ScanStart = m_Begin = m_End = xPos;
        Clear();
    }

    /// Empties the record; positions stay.
    void Clear() {
        m_Matched = false;
        m_Length = 0;
        m_Kind = tkNone;
        m_Symbol = nullptr;
        m_SkipId = -1;
        m_GroupOffset = 0;
    }

    /// Whether part n (-2, -1 or 0) is not empty; other parts throw.
    bool SubMatched(int n, const C* xEnd) const { return SubLength(n, xEnd) > 0; }

    /// Length of part n (-2, -1 or 0); other parts throw.
    int SubLength(int n, const C* xEnd) const {
        const auto part = Part(n, xEnd);
        return LengthOf(part.first, part.second);
    }

    /// Text of part n (-2, -1 or 0); other parts throw.
    std::basic_string<C> SubStr(int n, const C* xEnd) const {
        const auto part = Part(n, xEnd);
        return TextOf(part.first, part.second);
    }

    /// The token text.
    std::basic_string<C> Str() const { return TextOf(m_Begin, m_End); }
    /// Skipped text and token.
    std::basic_string<C> FullStr() const { return TextOf(m_ScanStart, m_End); }
    /// Id of the token's record, -1 without one.
    int SymbolId() const { return m_Symbol ? m_Symbol->id : -1; }

    const C* m_ScanStart = nullptr; ///< where scanning began; up to m_Begin was skipped
    const C* m_Begin = nullptr;     ///< first character of the token
    const C* m_End = nullptr;       ///< behind the token; set by the buffer that stores it
    bool m_Matched = false;         ///< a scanner matched something
    int m_Length = 0;               ///< length the scanner reported
    eTokenKind m_Kind = tkNone;
    const symbol<C>* m_Symbol = nullptr; ///< null for skipped text and empty records
    int m_SkipId = -1;                   ///< SKIP token id of a skip match, else -1
    int m_GroupOffset = 0;               ///< group of the matched alternative; part n is group offset + n

private:
    std::pair<const C*, const C*> Part(int n, const C* xEnd) const {
        switch (n) {
        case -2:
            return {m_End, xEnd};
        case -1:
            return {m_ScanStart, m_Begin};
        case 0:
            return {m_Begin, m_End};
        default:
            throw CLW_Message("sub-expressions aren't accessible in LA buffer", 0);
        }
    }
};

/// An unmatched, empty sub-match.
template <class C> const boost::sub_match<const C*>& Unmatched() {
    static const boost::sub_match<const C*> none;
    return none;
}

/// The sub-match of result number n of xResults; unmatched and empty for empty results
/// or a number outside them.
template <class C>
const boost::sub_match<const C*>& ResultAt(const boost::match_results<const C*>& xResults, int n) {
    if (xResults.empty() || n < -2 || n >= static_cast<int>(xResults.size())) return Unmatched<C>();
    return xResults[n];
}

/// A token with the sub-matches of the search that produced it. An expression scanner
/// leaves where the match lies and which expression found it; the sub-matches are
/// worked out from the match's own text the first time they are asked for.
template <class C> class CLW_Match : public CLW_Token<C> {
public:
    /// Exchanges every token field and the results with x.
    void Swap(CLW_Match& x) {
        std::swap(static_cast<CLW_Token<C>&>(*this), static_cast<CLW_Token<C>&>(x));
        std::swap(m_Source, x.m_Source);
        // Most records never work out their results; two empty ones need no exchange.
        if (!m_Results.empty() || !x.m_Results.empty()) m_Results.swap(x.m_Results);
    }

    /// Takes every token field and the results of x; x is left with this record's old
    /// results, its other fields as they were.
    void TakeFrom(CLW_Match& x) {
        static_cast<CLW_Token<C>&>(*this) = x;
        m_Source = x.m_Source;
        if (!m_Results.empty() || !x.m_Results.empty()) m_Results.swap(x.m_Results);
    }

    /// Records that the expression xExpression found this match at xWholeBegin, in a search
    /// from xSearchBegin over an input ending at xInputEnd; earlier results are dropped.
    void SetSource(const CLW_Expression* xExpression, const C* xSearchBegin, const C* xWholeBegin,
                   const C* xInputEnd) {
        m_Source = {xExpression, xSearchBegin, xWholeBegin, xInputEnd};
        if (!m_Results.empty()) m_Results = boost::match_results<const C*>();
    }

    /// Result number n of this record's own search. Only records an expression scanner
    /// filled (kinds 2 and 3) own their results; any other record answers unmatched, so a
    /// reused record never shows the results of an earlier token.
    const boost::sub_match<const C*>& Result(int n) const {
        if (!OwnsResults()) return Unmatched<C>();
        if (m_Source.expression && m_Results.empty())
            m_Source.expression->SubMatches(m_Source.searchBegin, m_Source.wholeBegin, this->m_Length,
                                            m_Source.inputEnd, m_Results);
        return ResultAt(m_Results, n);
    }

    /// Start of the whole match: where the expression found it when the record owns its
    /// results, else m_Begin.
    const C* WholeBegin() const {
        if (OwnsResults() && m_Source.expression) return m_Source.wholeBegin;
        const auto& whole = Result(0);
        return whole.matched ? whole.first : this->m_Begin;
    }

    /// End of the whole match: its begin + m_Length when the record owns its results, else
    /// m_Begin + m_Length.
    const C* WholeEnd() const {
        if (OwnsResults() && m_Source.expression) return m_Source.wholeBegin + this->m_Length;
        const auto& whole = Result(0);
        return whole.matched ? whole.second : this->m_Begin + this->m_Length;
    }

    /// Where the token ends when a buffer stores it: begin + length for literals and the
    /// end of input (and kind 0), the end as given for kind 6 (both produced by no
    /// scanner), else the end of the whole match.
    const C* StoredEnd() const {
        switch (static_cast<int>(this->m_Kind)) {
        case 0:
        case tkLiteral:
        case tkEof:
            return this->m_Begin + this->m_Length;
        case 6:
            return this->m_End;
        default:
            return WholeEnd();
        }
    }

    /// Library numbering: 0 whole, -1 prefix, -2 suffix. Filled on first use for a match
    /// of an expression scanner; given directly otherwise.
    mutable boost::match_results<const C*> m_Results;

private:
    bool OwnsResults() const { return this->m_Kind == tkRegex || this->m_Kind == tkSkipFound; }

    /// Where an expression scanner found the match.
    struct RSource {
        const CLW_Expression* expression = nullptr; ///< shared for the process
        const C* searchBegin = nullptr;
        const C* wholeBegin = nullptr;
        const C* inputEnd = nullptr;
    } m_Source;
};

/// Makes xMatch the end-of-input record at its m_Begin.
template <class C> void SetEofMatch(CLW_Match<C>& xMatch) {
    xMatch.m_Matched = true;
    xMatch.m_Length = 0;
    xMatch.m_Kind = tkEof;
    xMatch.m_Symbol = EofSymbol<C>();
    xMatch.m_SkipId = -1;
}

/// Makes xToken the SKIP token of the skip scanner's match xFound: the text skipped from
/// xFound's begin up to the token found behind it, with xFound's SKIP id and no symbol.
template <class C> void SetSkipText(CLW_Token<C>& xToken, const CLW_Match<C>& xFound) {
    xToken.Clear();
    xToken.m_Matched = true;
    xToken.m_ScanStart = xFound.m_ScanStart;
    xToken.m_Begin = xFound.m_Begin;
    xToken.m_End = xFound.WholeBegin();
    xToken.m_Kind = tkSkipText;
    xToken.m_SkipId = xFound.m_SkipId;
    xToken.m_Length = LengthOf(xToken.m_Begin, xToken.m_End);
}

} // namespace loom
