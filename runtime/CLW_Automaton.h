#pragma once
/// The deterministic automaton of one scanner expression: it decides which top-level
/// alternative matches at a position and how long the match is, exactly as Boost.Regex
/// decides it with POSIX matching (the longest match over all alternatives, the earlier
/// alternative on equal length), in time linear in the bytes it reads and without
/// recursion. It is built from the expression text itself (read by
/// runtime/CLW_ExpressionReader.h, which names the supported syntax); every set, class,
/// escape and case rule is asked of Boost.Regex, so the automaton and the library read the
/// same expression the same way. The construction is in CLW_AutomatonBuild.cpp, the walks
/// in CLW_Automaton.cpp, the sub-matches in CLW_AutomatonGroups.cpp.

#include "runtime/CLW_MatchMemo.h"
#include "runtime/CLW_Nfa.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace loom {

/// Outcome of a match: its length and top-level alternative (-1: no match).
struct RAutomatonMatch {
    int length = 0;
    int alternative = -1;
};

/// Where one capturing group lies in a match, in bytes from the match's begin; -1 for a
/// group that takes no part.
struct RGroupSpan {
    int begin = -1;
    int end = -1;
};

/// Which capturing groups take part in the matches of one top-level alternative.
struct RAlternativeGroups {
    std::vector<int> always; ///< groups that take part in every match of the alternative
    std::vector<int> any;    ///< every group that can take part
};

/// A compiled automaton; immutable, so one instance serves every scanner and thread.
class CLW_Automaton {
public:
    /// Builds the automaton of xPattern compiled with the library option word xOptions.
    /// Throws std::invalid_argument for syntax outside the supported subset or an
    /// automaton grown beyond a sane size.
    CLW_Automaton(const std::string& xPattern, int xOptions);

    /// The groups of each top-level alternative, in the order written.
    const std::vector<RAlternativeGroups>& Alternatives() const { return m_Alternatives; }

    /// Whether xByte counts as a word character for \w, \< and \>.
    bool IsWordByte(unsigned char xByte) const { return m_PrevKind[xByte] == pkWord; }

    /// Whether a match can begin only where the search begins (the expression opens with \A).
    bool IsAnchored() const { return m_Anchored; }

    /// Number of states, the dead state included.
    AutomatonState StateCount() const { return m_Accept.size() / m_RowWidth; }

    /// The longest match beginning at xAt, for a search that began at xSearchBegin (\A and
    /// the missing previous byte of the library refer to it). xMemo, when given, remembers for
    /// (state, position) pairs of long walks in its input where the longest match from there
    /// ends; xAt must lie in that input.
    RAutomatonMatch MatchAt(const char* xSearchBegin, const char* xAt, const char* xEnd,
                            const RInputMemo* xMemo) const {
        const auto* at = reinterpret_cast<const unsigned char*>(xAt);
        return Walk(Start(reinterpret_cast<const unsigned char*>(xSearchBegin), at), at,
                    reinterpret_cast<const unsigned char*>(xEnd), xMemo);
    }

    /// The leftmost of the longest matches from xBegin on; xStart receives where it begins.
    /// xMemo as for MatchAt.
    RAutomatonMatch Search(const char* xBegin, const char* xEnd, const char*& xStart,
                           const RInputMemo* xMemo) const {
        if (!m_Anchored) return SearchAhead(xBegin, xEnd, xStart, xMemo);
        xStart = xBegin;
        return Walk(m_Start[pkBegin], reinterpret_cast<const unsigned char*>(xBegin),
                    reinterpret_cast<const unsigned char*>(xEnd), xMemo);
    }

    /// The groups 1 to n of the match from xBegin, xLength long, of a search that began at
    /// xSearchBegin over an input ending at xEnd, as the library's POSIX matching places
    /// them: of all ways the match can be read, group 1 begins earliest, then is longest,
    /// then group 2, and so on; a group that takes part beats one that does not. Time
    /// linear in the match's length, no recursion.
    std::vector<RGroupSpan> Groups(const char* xSearchBegin, const char* xBegin, int xLength,
                                   const char* xEnd) const;

private:
    struct RBuilder;
    class CGroupPass;

    /// Marks an entry of m_Next whose state has a match that ends before the column's byte.
    static constexpr std::uint32_t kAccepts = 0x80000000u;

    /// A walk under way: the state it is in at a position, and where the longest match so
    /// far ends with the cell that accepted it (0 while none: the dead state accepts nothing).
    struct RWalk {
        AutomatonState state;
        const unsigned char* at;
        const unsigned char* bestEnd = nullptr;
        std::size_t bestCell = 0;
    };

    /// The state a walk from xAt begins in.
    AutomatonState Start(const unsigned char* xSearchBegin, const unsigned char* xAt) const {
        return m_Start[xAt == xSearchBegin ? static_cast<unsigned char>(pkBegin) : m_PrevKind[xAt[-1]]];
    }
    /// The column of the byte at xAt, or the end column at xEnd.
    std::size_t Column(const unsigned char* xAt, const unsigned char* xEnd) const {
        return xAt == xEnd ? m_EndColumn : m_ByteClass[*xAt];
    }
    RAutomatonMatch Walk(AutomatonState xState, const unsigned char* xAt, const unsigned char* xEnd,
                         const RInputMemo* xMemo) const;
    bool Run(RWalk& xWalk, const unsigned char* xStop) const;
    void AcceptAtEnd(RWalk& xWalk) const;
    RAutomatonMatch WalkOn(RWalk xWalk, const unsigned char* xBegin, const unsigned char* xEnd,
                           const RInputMemo& xMemo) const;
    RAutomatonMatch SearchAhead(const char* xBegin, const char* xEnd, const char*& xStart,
                                const RInputMemo* xMemo) const;
    int AlternativeAt(const unsigned char* xSearchBegin, const unsigned char* xBegin, int xLength,
                      const unsigned char* xEnd) const;

    // The phases of the construction.
    /// The Thompson automaton: a start, the leading assertions, one accepting state per
    /// top-level alternative; notes the alternatives' groups.
    void BuildNfa(RBuilder& xBuilder);
    /// The byte kinds of the assertions and the byte classes (the table's columns) of the
    /// sets xSets and the word bytes xWord; answers one byte of each class.
    std::vector<int> ClassifyBytes(const std::vector<std::bitset<256>>& xSets, const std::bitset<256>& xWord);
    /// The table, row by row, by the subset construction; xRepresentatives as ClassifyBytes gave them.
    void BuildTable(RBuilder& xBuilder, const std::vector<int>& xRepresentatives);
    /// The row of the state whose Thompson states are xKernel (with its previous byte's kind last).
    void AddRow(RBuilder& xBuilder, std::vector<int> xKernel, const std::vector<int>& xRepresentatives);
    /// Whether a match can begin only where the search begins.
    bool StartsOnlyAtSearchBegin() const;
    /// Per alternative, the Thompson states from which its match can be reached.
    void MarkUseful();

    std::array<unsigned char, 256> m_ByteClass{};
    std::array<unsigned char, 256> m_PrevKind{};
    std::array<unsigned char, 256> m_NextKind{};
    std::array<AutomatonState, kPrevKinds> m_Start{};
    std::size_t m_EndColumn = 0;        ///< the column after the byte classes: no byte follows
    std::size_t m_RowWidth = 0;         ///< byte classes and the end column
    std::vector<std::uint32_t> m_Next;  ///< state + column -> state (0 is dead, and stays so) | kAccepts
    std::vector<std::int16_t> m_Accept; ///< state + column -> alternative that ends before it, or -1
    std::vector<RAlternativeGroups> m_Alternatives;
    bool m_Anchored = false;
    RNfa m_Nfa;                              ///< kept for the sub-matches
    std::vector<int> m_OuterGroups;          ///< groups around the whole expression (not marked in m_Nfa)
    std::vector<std::vector<char>> m_Useful; ///< per alternative: states from which its match is reachable
};

} // namespace loom
