#pragma once
/// The memo of an automaton over one input: (state, position) pairs from which no match
/// can follow. A later match that reaches such a pair stops there, so that scanning a
/// long run that ends in no match does not start over at every token (the e-mail
/// expression over "a.a.a..." would take quadratic time).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace loom {

/// Open-addressing set of (state, position) pairs, positions counted back from the input
/// end; it belongs to one input end and forgets everything when asked for another.
class CLW_DeadEnds {
public:
    /// Forgets every pair unless xEnd is the input end the pairs belong to.
    void UseInput(const void* xEnd) {
        if (xEnd == m_End) return;
        Forget();
        m_End = xEnd;
    }

    /// Forgets every pair (a new input begins).
    void Forget() {
        if (m_Count != 0) std::fill(m_Slots.begin(), m_Slots.end(), kEmpty);
        m_Count = 0;
        m_End = nullptr;
    }

    /// Whether the pair was remembered.
    bool Contains(int xState, std::size_t xBack) const {
        if (m_Count == 0) return false;
        const std::uint64_t key = Key(xState, xBack);
        for (std::size_t i = Hash(key);; i = (i + 1) & (m_Slots.size() - 1)) {
            if (m_Slots[i] == key) return true;
            if (m_Slots[i] == kEmpty) return false;
        }
    }

    /// Remembers the pair.
    void Insert(int xState, std::size_t xBack) {
        if ((m_Count + 1) * 2 > m_Slots.size()) Grow();
        Place(Key(xState, xBack));
    }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    static std::uint64_t Key(int xState, std::size_t xBack) {
        return (static_cast<std::uint64_t>(xState) << 40) ^ static_cast<std::uint64_t>(xBack);
    }

    std::size_t Hash(std::uint64_t xKey) const {
        return static_cast<std::size_t>((xKey * 0x9E3779B97F4A7C15ull) >> 20) & (m_Slots.size() - 1);
    }

    void Place(std::uint64_t xKey) {
        std::size_t i = Hash(xKey);
        while (m_Slots[i] != kEmpty && m_Slots[i] != xKey)
            i = (i + 1) & (m_Slots.size() - 1);
        if (m_Slots[i] == kEmpty) ++m_Count;
        m_Slots[i] = xKey;
    }

    void Grow() {
        std::vector<std::uint64_t> old(std::max<std::size_t>(m_Slots.size() * 2, 1024), kEmpty);
        old.swap(m_Slots);
        m_Count = 0;
        for (std::uint64_t key : old)
            if (key != kEmpty) Place(key);
    }

    std::vector<std::uint64_t> m_Slots;
    std::size_t m_Count = 0;
    const void* m_End = nullptr;
};

} // namespace loom
