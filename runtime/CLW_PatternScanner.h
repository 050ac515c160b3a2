#pragma once
/// What the regular-expression and skip scanners share: the option word, the compiled
/// expression, and the group-to-token pairs that tell which token a match is.

#include "runtime/CLW_Expression.h"
#include "runtime/CLW_LocalScanner.h"
#include "runtime/CLW_MatchMemo.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace loom {

/// Base of the expression scanners. Searches run from the cursor to the input end; the
/// expression's automaton finds the leftmost match, the longest of all alternatives there,
/// the earlier alternative on equal length, as the library does with no_perl_ex.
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

    /// Compiles xPattern with the option word (shared with every scanner of the same
    /// expression); throws the library's exception when it fails.
    void SetRegex(const std::basic_string<C>& xPattern) {
        m_Expression = CLW_Expression::Get(xPattern, m_Options);
        // The memo's answers are states of the automaton before.
        m_Memo.Forget();
        MapAlternatives();
    }

    /// Appends a pair: a match in which group xGroup took part is the token xSymbol.
    void AddGroupToken(int xGroup, const symbol<C>* xSymbol) {
        m_Pairs.emplace_back(xGroup, xSymbol);
        MapAlternatives();
    }

    /// The first pair whose group took part in xResults.
    GroupToken MatchedGroup(const Results& xResults) const {
        for (const GroupToken& pair : m_Pairs) {
            if (ResultAt(xResults, pair.first).matched) return pair;
        }
        return {0, nullptr};
    }

    /// The compiled expression; null before SetRegex.
    const CLW_Expression* Expression() const { return m_Expression.get(); }

protected:
    /// A match: where it begins, its length and its token.
    struct RFound {
        const C* begin = nullptr;
        int length = 0;
        GroupToken token{0, nullptr};
    };

    /// Searches from xBegin to xEnd in the input xInput (the memo serves only a named input);
    /// false without an expression or match.
    bool Search(const C* xBegin, const C* xEnd, CLW_InputId xInput, RFound& xFound) const {
        if (!m_Expression || !xBegin || xBegin > xEnd) return false;
        const RInputMemo memo{m_Memo, xInput};
        const RAutomatonMatch match = m_Expression->Automaton().Search(xBegin, xEnd, xFound.begin, &memo);
        if (match.alternative < 0) return false;
        xFound.length = match.length;
        const RAlternativeToken& token = m_Tokens[match.alternative];
        xFound.token = token.fromGroups ? TokenFromGroups(xBegin, xFound, xEnd) : token.token;
        return true;
    }

    /// Writes the match xFound of a search from xBegin to xEnd into xMatch: kind xKind,
    /// length of the whole match; the sub-matches follow when asked.
    void SetPatternMatch(CLW_Match<C>& xMatch, const RFound& xFound, const C* xBegin, const C* xEnd,
                         eTokenKind xKind, int xSkipId) const {
        xMatch.m_Matched = true;
        xMatch.m_Length = xFound.length;
        xMatch.m_Kind = xKind;
        xMatch.m_Symbol = xFound.token.second;
        xMatch.m_GroupOffset = xFound.token.first;
        xMatch.m_SkipId = xSkipId;
        xMatch.SetSource(m_Expression.get(), xBegin, xFound.begin, xEnd);
    }

    /// Throws "token not found" for a match that no pair names.
    static void RequireToken(const GroupToken& xToken) {
        if (!xToken.second) throw CLW_Message("token not found", 0);
    }

private:
    /// The token of one alternative: the first pair whose group takes part in each of its
    /// matches; or, when a pair's group takes part only in some, found from the groups.
    struct RAlternativeToken {
        GroupToken token{0, nullptr};
        bool fromGroups = false;
    };

    void MapAlternatives() {
        m_Tokens.clear();
        if (!m_Expression) return;
        for (const RAlternativeGroups& groups : m_Expression->Automaton().Alternatives()) {
            RAlternativeToken token;
            for (const GroupToken& pair : m_Pairs) {
                if (pair.first == 0 || Contains(groups.always, pair.first)) {
                    token.token = pair;
                    break;
                }
                if (Contains(groups.any, pair.first)) {
                    token.fromGroups = true;
                    break;
                }
            }
            m_Tokens.push_back(token);
        }
    }

    /// The token of a match whose alternative does not tell it: the groups that took part do.
    GroupToken TokenFromGroups(const C* xBegin, const RFound& xFound, const C* xEnd) const {
        Results results;
        m_Expression->SubMatches(xBegin, xFound.begin, xFound.length, xEnd, results);
        return MatchedGroup(results);
    }

    static bool Contains(const std::vector<int>& xGroups, int xGroup) {
        return std::find(xGroups.begin(), xGroups.end(), xGroup) != xGroups.end();
    }

    int m_Options;
    bool m_Option;
    std::vector<GroupToken> m_Pairs;                    ///< in the order given
    std::shared_ptr<const CLW_Expression> m_Expression; ///< null until SetRegex
    std::vector<RAlternativeToken> m_Tokens;            ///< one per alternative of the expression
    mutable CLW_MatchMemo m_Memo;                       ///< of the inputs scanned last
};

} // namespace loom
