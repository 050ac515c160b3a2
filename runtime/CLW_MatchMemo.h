#pragma once
/// The memo of an automaton over one input: for (state, position) pairs that a long walk
/// passed, where the longest match from there ends, or that none follows. A later walk
/// that reaches such a pair takes the answer instead of walking on, so a scanner asked at
/// every position of a long run walks the run about once, whether the run ends in a match
/// (a line of dashes up to its end) or in none (the e-mail expression over "a.a.a...").

#include "runtime/CLW_InputId.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace loom {

/// A state of a scanner automaton: the offset of its row in the automaton's table (the state's
/// number times the row width); 0 is the dead state.
using AutomatonState = std::size_t;

/// Maps of (state, position) pairs to answers, positions counted back from the input end. An
/// answer holds only for the input and the input end it was found with, and a parse scans up
/// to the end of its input and to the ends of the parts its sub-parses take; so a few (input,
/// end) pairs are kept side by side, the one used longest ago giving way to a new one. The
/// input is named by its identity, never by its address: another text at the same place meets
/// none of these answers.
class CLW_MatchMemo {
public:
    /// Where the longest match from a pair ends, counted back from the input end, and its
    /// alternative; alternative -1: no match follows.
    struct RAnswer {
        std::size_t back = 0;
        int alternative = -1;
    };

    /// Makes the input xInput, read up to xEnd, the one the next questions are about.
    void UseInput(CLW_InputId xInput, const void* xEnd) {
        ++m_Clock;
        if (m_Current && m_Current->Holds(xInput, xEnd)) {
            m_Current->used = m_Clock;
            return;
        }
        RTable* oldest = &m_Tables[0];
        for (RTable& table : m_Tables) {
            if (table.Holds(xInput, xEnd)) {
                oldest = &table;
                break;
            }
            if (table.used < oldest->used) oldest = &table;
        }
        if (!oldest->Holds(xInput, xEnd)) {
            oldest->Clear();
            oldest->input = xInput;
            oldest->end = xEnd;
        }
        oldest->used = m_Clock;
        m_Current = oldest;
    }

    /// Forgets every answer (the automaton the states belong to changes).
    void Forget() {
        for (RTable& table : m_Tables) {
            table.Clear();
            table.input = CLW_InputId();
            table.end = nullptr;
        }
        m_Current = nullptr;
    }

    /// The answer remembered for the pair at the current input and end, if any.
    bool Find(AutomatonState xState, std::size_t xBack, RAnswer& xAnswer) const {
        if (!m_Current) return false;
        const std::uint64_t* value = m_Current->Find(xState, xBack);
        if (!value) return false;
        xAnswer.back = static_cast<std::size_t>(*value & kBackMask);
        xAnswer.alternative = static_cast<int>(*value >> kAlternativeShift) - 1;
        return true;
    }

    /// Notes a pair the walk under way passed; Settle gives it its answer.
    void Pass(AutomatonState xState, std::size_t xBack) { m_Passed.emplace_back(xState, xBack); }

    /// Remembers the answers of the pairs passed since the last call: the walk's longest
    /// match (xAnswer) where it ends at or behind the pair, else none.
    void Settle(const RAnswer& xAnswer) {
        if (m_Current) {
            for (const auto& [state, back] : m_Passed) {
                const bool ahead = xAnswer.alternative >= 0 && xAnswer.back <= back;
                const std::uint64_t alternative =
                    ahead ? static_cast<std::uint64_t>(xAnswer.alternative + 1) : 0;
                m_Current->Insert(state, back,
                                  (alternative << kAlternativeShift) | (ahead ? xAnswer.back : 0));
            }
        }
        m_Passed.clear();
    }

private:
    static constexpr int kAlternativeShift = 48;
    static constexpr std::uint64_t kBackMask = (std::uint64_t{1} << kAlternativeShift) - 1;

    /// The answers of one input and end, found by position: a walk passes positions in order and
    /// kStep apart, so a position's chain is found by index and a walk's notes and look-ups go
    /// through memory in order (a hash of the pair sent them all over a table that, on a long
    /// run, no longer fits the cache). The index lies in pages of one cache line, made only
    /// where walks note something: on real text notes lie about a kilobyte apart, and an
    /// index over the whole input for every scanner cost more than the long runs saved. A
    /// table forgets by emptying its pool: an index entry that does not point at a node of its
    /// own position is empty.
    struct RTable {
        static constexpr std::size_t kStep = 16;
        static constexpr std::size_t kPageBits = 4;
        static constexpr std::size_t kPageMask = (std::size_t{1} << kPageBits) - 1;
        static constexpr std::uint32_t kNone = ~std::uint32_t{0};

        struct RNode {
            std::size_t back;
            std::uint64_t answer;
            AutomatonState state;
            std::uint32_t next; ///< the next node of the same position, or kNone
        };

        CLW_InputId input;
        const void* end = nullptr;
        std::uint64_t used = 0;
        std::vector<std::uint32_t> pageAt;  ///< by position / kStep / page size: where in entries
        std::vector<std::uint32_t> entries; ///< pages of index entries, by position / kStep
        std::vector<RNode> nodes;

        bool Holds(CLW_InputId xInput, const void* xEnd) const { return input == xInput && end == xEnd; }

        const std::uint64_t* Find(AutomatonState xState, std::size_t xBack) const {
            const std::uint32_t i = Node(xState, xBack);
            return i == kNone ? nullptr : &nodes[i].answer;
        }

        void Insert(AutomatonState xState, std::size_t xBack, std::uint64_t xAnswer) {
            if (const std::uint32_t i = Node(xState, xBack); i != kNone) {
                nodes[i].answer = xAnswer;
                return;
            }
            const std::size_t slot = xBack / kStep;
            const std::uint32_t head = First(slot);
            Entry(slot) = static_cast<std::uint32_t>(nodes.size());
            nodes.push_back({xBack, xAnswer, xState, head});
        }

        void Clear() { nodes.clear(); }

    private:
        /// The node of the pair; kNone when there is none.
        std::uint32_t Node(AutomatonState xState, std::size_t xBack) const {
            for (std::uint32_t i = First(xBack / kStep); i != kNone; i = nodes[i].next)
                if (nodes[i].state == xState && nodes[i].back == xBack) return i;
            return kNone;
        }

        /// The newest node of the slot; kNone when it has none.
        std::uint32_t First(std::size_t xSlot) const {
            const std::size_t page = xSlot >> kPageBits;
            if (page >= pageAt.size() || pageAt[page] == kNone) return kNone;
            const std::uint32_t i = entries[pageAt[page] + (xSlot & kPageMask)];
            // A node of another slot is a left-over of an emptied pool: the slot has had no
            // node since then, or the entry would point at it.
            return i < nodes.size() && nodes[i].back / kStep == xSlot ? i : kNone;
        }

        /// The slot's index entry, its page made if need be.
        std::uint32_t& Entry(std::size_t xSlot) {
            const std::size_t page = xSlot >> kPageBits;
            if (page >= pageAt.size()) pageAt.resize(page + 1, kNone);
            if (pageAt[page] == kNone) {
                pageAt[page] = static_cast<std::uint32_t>(entries.size());
                entries.resize(entries.size() + kPageMask + 1, kNone);
            }
            return entries[pageAt[page] + (xSlot & kPageMask)];
        }
    };

    std::array<RTable, 4> m_Tables;
    RTable* m_Current = nullptr;
    std::uint64_t m_Clock = 0;
    std::vector<std::pair<AutomatonState, std::size_t>> m_Passed; ///< pairs the walk under way passed
};

/// The memo a walk consults, with the input the walk reads: the answers it finds and leaves are
/// that input's. A walk in no named input consults none.
struct RInputMemo {
    CLW_MatchMemo& memo;
    CLW_InputId input;
};

} // namespace loom
