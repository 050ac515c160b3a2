#pragma once
/// The memo of an automaton over one input: for (state, position) pairs that a long walk
/// passed, where the longest match from there ends, or that none follows. A later walk
/// that reaches such a pair takes the answer instead of walking on, so a scanner asked at
/// every position of a long run walks the run about once, whether the run ends in a match
/// (a line of dashes up to its end) or in none (the e-mail expression over "a.a.a...").

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace loom {

/// Open-addressing maps of (state, position) pairs to answers, positions counted back from
/// the input end. An answer holds only for the input end it was found with, and a parse
/// scans up to the end of its input and to the ends of the parts its sub-parses take; so a
/// few ends are kept side by side, the one used longest ago giving way to a new one.
class CLW_MatchMemo {
public:
    /// Where the longest match from a pair ends, counted back from the input end, and its
    /// alternative; alternative -1: no match follows.
    struct RAnswer {
        std::size_t back = 0;
        int alternative = -1;
    };

    /// Makes xEnd the input end the next questions are about.
    void UseInput(const void* xEnd) {
        ++m_Clock;
        if (m_Current && m_Current->end == xEnd) {
            m_Current->used = m_Clock;
            return;
        }
        RTable* oldest = &m_Tables[0];
        for (RTable& table : m_Tables) {
            if (table.end == xEnd) {
                oldest = &table;
                break;
            }
            if (table.used < oldest->used) oldest = &table;
        }
        if (oldest->end != xEnd) {
            oldest->Clear();
            oldest->end = xEnd;
        }
        oldest->used = m_Clock;
        m_Current = oldest;
    }

    /// Forgets every answer (a new input begins).
    void Forget() {
        for (RTable& table : m_Tables) {
            table.Clear();
            table.end = nullptr;
        }
        m_Current = nullptr;
    }

    /// The answer remembered for the pair at the current input end, if any.
    bool Find(int xState, std::size_t xBack, RAnswer& xAnswer) const {
        if (!m_Current) return false;
        const std::uint64_t* value = m_Current->Find(Key(xState, xBack));
        if (!value) return false;
        xAnswer.back = static_cast<std::size_t>(*value & kBackMask);
        xAnswer.alternative = static_cast<int>(*value >> kAlternativeShift) - 1;
        return true;
    }

    /// Notes a pair the walk under way passed; Settle gives it its answer.
    void Pass(int xState, std::size_t xBack) { m_Passed.emplace_back(xState, xBack); }

    /// Remembers the answers of the pairs passed since the last call: the walk's longest
    /// match (xAnswer) where it ends at or behind the pair, else none.
    void Settle(const RAnswer& xAnswer) {
        if (m_Current) {
            for (const auto& [state, back] : m_Passed) {
                const bool ahead = xAnswer.alternative >= 0 && xAnswer.back <= back;
                const std::uint64_t alternative =
                    ahead ? static_cast<std::uint64_t>(xAnswer.alternative + 1) : 0;
                m_Current->Insert(Key(state, back),
                                  (alternative << kAlternativeShift) | (ahead ? xAnswer.back : 0));
            }
        }
        m_Passed.clear();
    }

private:
    static constexpr int kAlternativeShift = 48;
    static constexpr std::uint64_t kBackMask = (std::uint64_t{1} << kAlternativeShift) - 1;

    static std::uint64_t Key(int xState, std::size_t xBack) {
        return (static_cast<std::uint64_t>(xState) << 40) ^ static_cast<std::uint64_t>(xBack);
    }

    /// A table forgets by moving to a new generation: a slot of an older one is empty.
    struct RTable {
        struct RSlot {
            std::uint64_t key = 0;
            std::uint64_t answer = 0;
            std::uint32_t generation = 0;
        };

        const void* end = nullptr;
        std::uint64_t used = 0;
        std::vector<RSlot> slots;
        std::size_t count = 0;
        std::uint32_t generation = 1;

        std::size_t Hash(std::uint64_t xKey) const {
            return static_cast<std::size_t>((xKey * 0x9E3779B97F4A7C15ull) >> 20) & (slots.size() - 1);
        }

        const std::uint64_t* Find(std::uint64_t xKey) const {
            if (count == 0) return nullptr;
            for (std::size_t i = Hash(xKey); slots[i].generation == generation;
                 i = (i + 1) & (slots.size() - 1))
                if (slots[i].key == xKey) return &slots[i].answer;
            return nullptr;
        }

        void Insert(std::uint64_t xKey, std::uint64_t xAnswer) {
            if ((count + 1) * 2 > slots.size()) Grow();
            Place(xKey, xAnswer);
        }

        void Place(std::uint64_t xKey, std::uint64_t xAnswer) {
            std::size_t i = Hash(xKey);
            while (slots[i].generation == generation && slots[i].key != xKey)
                i = (i + 1) & (slots.size() - 1);
            if (slots[i].generation != generation) ++count;
            slots[i] = {xKey, xAnswer, generation};
        }

        void Grow() {
            std::vector<RSlot> old(std::max<std::size_t>(slots.size() * 2, 1024));
            old.swap(slots);
            const std::uint32_t live = generation;
            generation = 1;
            count = 0;
            for (const RSlot& slot : old)
                if (slot.generation == live) Place(slot.key, slot.answer);
        }

        void Clear() {
            if (count == 0) return;
            count = 0;
            if (++generation != 0) return;
            std::fill(slots.begin(), slots.end(), RSlot{});
            generation = 1;
        }
    };

    std::array<RTable, 4> m_Tables;
    RTable* m_Current = nullptr;
    std::uint64_t m_Clock = 0;
    std::vector<std::pair<int, std::size_t>> m_Passed; ///< pairs the walk under way passed
};

} // namespace loom
