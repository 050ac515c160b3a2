#pragma once
/// The ignore scanner: moves the cursor over ignorable text (a set of characters, or what
/// an expression matches) before a token is scanned.

#include "runtime/CLW_Expression.h"
#include "runtime/CLW_LocalScanner.h"

#include <bitset>
#include <memory>
#include <string>

namespace loom {

/// Skips ignorable text; always case-sensitive.
template <class C> class CLW_IgnoreScanner : public CLW_LocalScanner<C> {
public:
    /// Ignores what xPattern matches; the search is not anchored.
    void SetRegex(const std::basic_string<C>& xPattern) {
        m_Expression = CLW_Expression::Get(xPattern, SCANNER_OPTIONS);
    }

    /// Ignores exactly the characters of xChars.
    void SetChars(const std::basic_string<C>& xChars) {
        m_Chars.reset();
        for (C c : xChars)
            m_Chars.set(static_cast<unsigned char>(c));
    }

    /// Moves xMatch.m_Begin over ignorable text (m_ScanStart stays); answers whether it moved.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool) override {
        const C* start = xMatch.m_Begin;
        if (!start || start >= xEnd) return false;
        if (m_Expression) {
            const C* found = nullptr;
            const RAutomatonMatch match = m_Expression->Automaton().Search(start, xEnd, found, nullptr);
            if (match.alternative >= 0) xMatch.m_Begin = found + match.length;
        } else {
            while (xMatch.m_Begin != xEnd && m_Chars.test(static_cast<unsigned char>(*xMatch.m_Begin)))
                ++xMatch.m_Begin;
        }
        return xMatch.m_Begin != start;
    }

private:
    std::shared_ptr<const CLW_Expression> m_Expression; ///< null when the scanner works with characters
    std::bitset<256> m_Chars;
};

} // namespace loom
