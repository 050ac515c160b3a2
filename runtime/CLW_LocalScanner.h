#pragma once
/// The common base of the single scanners (literal, regular-expression, skip, ignore and
/// run-time scanners) and the scanner option word.

#include "runtime/CLW_Token.h"

namespace loom {

/// Default option word of a scanner: the expression library's no_bk_refs | no_perl_ex.
constexpr int SCANNER_OPTIONS = 0x300;
/// Bit of the option word that makes a scanner ignore case (the library's icase).
constexpr int SCANNER_ICASE = 0x100000;

/// Returns xOptions with the ignore-case bit set or cleared.
constexpr int WithIgnoreCase(int xOptions, bool xIgnoreCase) {
    return xIgnoreCase ? xOptions | SCANNER_ICASE : xOptions & ~SCANNER_ICASE;
}

/// A single scanner. Scan reads the input from xMatch.m_Begin up to xEnd and either
/// leaves xMatch unchanged or writes a better match into it; literal and run-time
/// scanners take xFlag as the word-boundary switch, the others ignore it.
template <class C> class CLW_LocalScanner {
public:
    virtual ~CLW_LocalScanner() = default;
    /// Scans at xMatch.m_Begin; the meaning of the answer is given by each scanner.
    virtual bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool xFlag) = 0;
};

} // namespace loom
