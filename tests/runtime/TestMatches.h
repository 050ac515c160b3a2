#pragma once
// Hand-made match records for the buffer tests, filled as the scanners would fill them.

#include "runtime/CLW_Token.h"

#include <boost/regex.hpp>

#include <string>

namespace loom::test {

inline const symbol<char> kLetters{10, true, "LETTERS", "ab", 1};
inline const symbol<char> kWord{20, false, "WORD", "[a-z]+", 2};
inline const symbol<char> kEol{11, false, "EOL", "\\r?\\n", 2};
inline const symbol<char> kNoGroups{21, false, "NOGROUPS", "x", 0};

/// A literal match of xLength characters at xAt, as the literal scanner reports it.
inline CLW_Match<char> LiteralAt(const char* xAt, int xLength, const symbol<char>* xSymbol = &kLetters) {
    CLW_Match<char> m;
    m.Reset(xAt);
    m.m_Matched = true;
    m.m_Length = xLength;
    m.m_Kind = tkLiteral;
    m.m_Symbol = xSymbol;
    return m;
}

/// The end-of-input match at xAt.
inline CLW_Match<char> EofAt(const char* xAt) {
    CLW_Match<char> m = LiteralAt(xAt, 0, EofSymbol<char>());
    m.m_Kind = tkEof;
    return m;
}

/// A match of kind xKind from searching xPattern between xAt and xEnd.
inline CLW_Match<char> SearchAt(const char* xAt, const char* xEnd, const char* xPattern,
                                const symbol<char>* xSymbol, eTokenKind xKind, int xGroupOffset = 0) {
    CLW_Match<char> m;
    m.Reset(xAt);
    m.m_Matched = boost::regex_search(xAt, xEnd, m.m_Results, boost::regex(xPattern));
    m.m_Length = static_cast<int>(m.m_Results.length(0));
    m.m_Kind = xKind;
    m.m_Symbol = xSymbol;
    m.m_GroupOffset = xGroupOffset;
    return m;
}

/// A skip scanner's match: xPattern found ahead of xAt, the text before it skipped.
inline CLW_Match<char> SkipAt(const char* xAt, const char* xEnd, const char* xPattern, int xSkipId,
                              const symbol<char>* xSymbol = &kEol) {
    CLW_Match<char> m = SearchAt(xAt, xEnd, xPattern, xSymbol, tkSkipFound);
    m.m_SkipId = xSkipId;
    return m;
}

} // namespace loom::test
