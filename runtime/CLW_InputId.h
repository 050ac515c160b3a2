#pragma once
/// The identity of one input text while a parse reads it: a number the process gives to no
/// other input, so that what a scanner learned about one text is never taken for another that
/// later lies at the same address (a copy freed and another made in its place, or a buffer
/// filled again).

#include <atomic>
#include <cstdint>

namespace loom {

/// Names one input text; the empty identity names none.
class CLW_InputId {
public:
    /// No input: what a scanner is asked outside a parse, about which it remembers nothing.
    constexpr CLW_InputId() = default;

    /// An identity that no input of the process had before.
    static CLW_InputId New() {
        static std::atomic<std::uint64_t> s_Last{0};
        return CLW_InputId(s_Last.fetch_add(1, std::memory_order_relaxed) + 1);
    }

    /// Whether it names an input.
    explicit operator bool() const { return m_Number != 0; }
    bool operator==(const CLW_InputId&) const = default;

private:
    explicit constexpr CLW_InputId(std::uint64_t xNumber) : m_Number(xNumber) {}

    std::uint64_t m_Number = 0;
};

} // namespace loom
