#pragma once
/// What the regular-expression and skip scanners share: the option word, the compiled
/// expression, and the group-to-token pairs that tell which token a match is.

#include "runtime/CLW_LocalScanner.h"
#include "runtime/Cp1252Regex.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace loom {

/// Base of the expression scanners. Searches run from the cursor to the input end with
/// the default match flags; with no_perl_ex the library takes the longest match of all
/// alternatives, the earlier alternative on equal length.
template <class C> class CLW_PatternScanner : public CLW_LocalScanner<C> {
public:
    using Results = boost::match_results<const C*>;
    /// The token of a match: (group number, record), or (0, null) for none.
    using GroupToken = std::pair<int, const symbol<C>*>;

    CLW_PatternScanner(int xOptions, bool xOption) : m_Options(xOptions), m_Option(xOption) {}

    /// The option word the expression is compiled with.
    int Options() const { return m_Options; }
    /// The option flag given by the set-up; no scanning step consults it.
    bool Option() const { return m_Option; }

    /// Compiles xPattern with the option word; throws the library's exception when it fails.
    void SetRegex(const std::basic_string<C>& xPattern) { m_Regex = CompileCp1252Regex(xPattern, m_Options); }

    /// Appends a pair: a match in which group xGroup took part is the token xSymbol.
    void AddGroupToken(int xGroup, const symbol<C>* xSymbol) { m_Pairs.emplace_back(xGroup, xSymbol); }

    /// The first pair whose group took part in xResults.
    GroupToken MatchedGroup(const Results& xResults) const {
        for (const GroupToken& pair : m_Pairs) {
            if (ResultAt(xResults, pair.first).matched) return pair;
        }
        return {0, nullptr};
    }

protected:
    /// Searches from xBegin to xEnd into xResults; false without an expression.
    bool Search(const C* xBegin, const C* xEnd, Results& xResults) const {
        return m_Regex && xBegin && xBegin <= xEnd && boost::regex_search(xBegin, xEnd, xResults, *m_Regex);
    }

    /// Writes the token of xResults into xMatch: kind xKind, length of the whole match.
    static void SetPatternMatch(CLW_Match<C>& xMatch, const GroupToken& xToken, const Results& xResults,
                                eTokenKind xKind, int xSkipId) {
        xMatch.m_Matched = true;
        xMatch.m_Length = static_cast<int>(ResultAt(xResults, 0).length());
        xMatch.m_Kind = xKind;
        xMatch.m_Symbol = xToken.second;
        xMatch.m_GroupOffset = xToken.first;
        xMatch.m_SkipId = xSkipId;
    }

    /// Throws "token not found" for a match that no pair names.
    static void RequireToken(const GroupToken& xToken) {
        if (!xToken.second) throw CLW_Message("token not found", 0);
    }

private:
    int m_Options;
    bool m_Option;
    std::vector<GroupToken> m_Pairs;       ///< in the order given
    std::unique_ptr<boost::regex> m_Regex; ///< null until SetRegex
};

} // namespace loom
