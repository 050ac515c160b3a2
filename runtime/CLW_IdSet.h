#pragma once
/// A set of token ids as a fixed bit set: the scanners and the scan driver test and fill
/// such sets for every token, so they neither allocate nor search.

#include "runtime/CLW_Message.h"

#include <bitset>
#include <initializer_list>

namespace loom {

/// Token ids 0 to kCapacity - 1.
class CLW_IdSet {
public:
    static constexpr int kCapacity = 256;

    CLW_IdSet() = default;
    /// The set of xIds.
    CLW_IdSet(std::initializer_list<int> xIds) {
        for (int id : xIds)
            Insert(id);
    }

    /// Adds xId; throws for an id outside the set's range.
    void Insert(int xId) {
        if (xId < 0 || xId >= kCapacity) throw CLW_Message("token id out of range", 0);
        m_Bits.set(static_cast<std::size_t>(xId));
    }
    /// Whether xId is in the set.
    bool Contains(int xId) const {
        return xId >= 0 && xId < kCapacity && m_Bits.test(static_cast<std::size_t>(xId));
    }
    /// Whether the set is empty.
    bool Empty() const { return m_Bits.none(); }
    /// Empties the set.
    void Clear() { m_Bits.reset(); }
    /// Adds every id of x.
    void InsertAll(const CLW_IdSet& x) { m_Bits |= x.m_Bits; }
    /// The ids of this set that x lacks.
    CLW_IdSet Without(const CLW_IdSet& x) const {
        CLW_IdSet result;
        result.m_Bits = m_Bits & ~x.m_Bits;
        return result;
    }

    friend bool operator==(const CLW_IdSet& a, const CLW_IdSet& b) { return a.m_Bits == b.m_Bits; }

private:
    std::bitset<kCapacity> m_Bits;
};

} // namespace loom
