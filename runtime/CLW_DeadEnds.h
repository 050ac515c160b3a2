#pragma once
/// The memo of an automaton over one input: (state, position) pairs from which no match
/// can follow. A later match that reaches such a pair stops there, so that scanning a
/// long run that ends in no match does not start over at every token (the e-mail
/// expression over "a.a.a..." would take quadratic time).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace loom {

/// Open-addressing sets of (state, position) pairs, positions counted back from the input
/// end. A pair holds only for the input end it was found with, and a parse scans up to the
/// end of its input and to the ends of the parts its sub-parses take; so a few ends are kept
/// side by side, the one used longest ago giving way to a new one.
class CLW_DeadEnds {
public:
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

    /// Forgets every pair (a new input begins).
    void Forget() {
        for (RTable& table : m_Tables) {
            table.Clear();
            table.end = nullptr;
        }
        m_Current = nullptr;
    }

    /// Whether the pair was remembered for the current input end.
    bool Contains(int xState, std::size_t xBack) const {
        return m_Current && m_Current->Contains(Key(xState, xBack));
    }

    /// Remembers the pair for the current input end.
    void Insert(int xState, std::size_t xBack) {
        if (m_Current) m_Current->Insert(Key(xState, xBack));
    }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    static std::uint64_t Key(int xState, std::size_t xBack) {
        return (static_cast<std::uint64_t>(xState) << 40) ^ static_cast<std::uint64_t>(xBack);
    }

    struct RTable {
        const void* end = nullptr;
        std::uint64_t used = 0;
        std::vector<std::uint64_t> slots;
        std::size_t count = 0;

        std::size_t Hash(std::uint64_t xKey) const {
            return static_cast<std::size_t>((xKey * 0x9E3779B97F4A7C15ull) >> 20) & (slots.size() - 1);
        }

        bool Contains(std::uint64_t xKey) const {
            if (count == 0) return false;
            for (std::size_t i = Hash(xKey);; i = (i + 1) & (slots.size() - 1)) {
                if (slots[i] == xKey) return true;
                if (slots[i] == kEmpty) return false;
            }
        }

        void Insert(std::uint64_t xKey) {
            if ((count + 1) * 2 > slots.size()) Grow();
            Place(xKey);
        }

        void Place(std::uint64_t xKey) {
            std::size_t i = Hash(xKey);
            while (slots[i] != kEmpty && slots[i] != xKey)
                i = (i + 1) & (slots.size() - 1);
            if (slots[i] == kEmpty) ++count;
            slots[i] = xKey;
        }

        void Grow() {
            std::vector<std::uint64_t> old(std::max<std::size_t>(slots.size() * 2, 1024), kEmpty);
            old.swap(slots);
            count = 0;
            for (std::uint64_t key : old)
                if (key != kEmpty) Place(key);
        }

        void Clear() {
            if (count != 0) std::fill(slots.begin(), slots.end(), kEmpty);
            count = 0;
        }
    };

    std::array<RTable, 4> m_Tables;
    RTable* m_Current = nullptr;
    std::uint64_t m_Clock = 0;
};

} // namespace loom
