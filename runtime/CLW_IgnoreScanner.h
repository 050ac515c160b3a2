#pragma once
/// The ignore scanner: moves the cursor over ignorable text (a set of characters, or what
/// an expression matches) before a token is scanned.

#include "runtime/CLW_LocalScanner.h"
#include "runtime/Cp1252Regex.h"

#include <memory>
#include <set>
#include <string>

namespace loom {

/// Skips ignorable text; always case-sensitive.
template <class C> class CLW_IgnoreScanner : public CLW_LocalScanner<C> {
public:
    /// Ignores what xPattern matches; the search is not anchored.
    void SetRegex(const std::basic_string<C>& xPattern) {
        m_Regex = CompileCp1252Regex(xPattern, SCANNER_OPTIONS);
    }

    /// Ignores exactly the characters of xChars.
    void SetChars(const std::basic_string<C>& xChars) { m_Chars = std::set<C>(xChars.begin(), xChars.end()); }

    /// Moves xMatch.m_Begin over ignorable text (m_ScanStart stays); answers whether it moved.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool) override {
        const C* start = xMatch.m_Begin;
        if (!start || start >= xEnd) return false;
        if (m_Regex) {
            boost::match_results<const C*> results;
            if (boost::regex_search(start, xEnd, results, *m_Regex)) xMatch.m_Begin = results[0].second;
        } else {
            while (xMatch.m_Begin != xEnd && m_Chars.count(*xMatch.m_Begin))
                ++xMatch.m_Begin;
        }
        return xMatch.m_Begin != start;
    }

private:
    std::unique_ptr<boost::regex> m_Regex; ///< null when the scanner works with characters
    std::set<C> m_Chars;
};

} // namespace loom
