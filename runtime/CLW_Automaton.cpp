// The walks of a scanner automaton over its table: the longest match at a position, the
// leftmost of the longest in a search, and the memo of long walks.

#include "runtime/CLW_Automaton.h"

namespace loom {

namespace {

/// A walk this long consults and fills the memo (most tokens are shorter, and walking
/// them again costs less than looking them up) ...
constexpr std::size_t kMemoAfter = 64;
/// ... at every position this far apart, counted from the input end so that every walk
/// meets the same positions.
constexpr std::size_t kMemoDistance = 16;

} // namespace

RAutomatonMatch CLW_Automaton::SearchAhead(const char* xBegin, const char* xEnd, const char*& xStart,
                                           const RInputMemo* xMemo) const {
    const auto* begin = reinterpret_cast<const unsigned char*>(xBegin);
    const auto* end = reinterpret_cast<const unsigned char*>(xEnd);
    for (const unsigned char* at = begin;; ++at) {
        const AutomatonState state = Start(begin, at);
        if (m_Next[state + Column(at, end)] != 0) {
            const RAutomatonMatch match = Walk(state, at, end, xMemo);
            if (match.alternative >= 0) {
                xStart = reinterpret_cast<const char*>(at);
                return match;
            }
        }
        if (at == end) return {};
    }
}

RAutomatonMatch CLW_Automaton::Walk(AutomatonState xState, const unsigned char* xAt,
                                    const unsigned char* xEnd, const RInputMemo* xMemo) const {
    RWalk walk{xState, xAt};
    const auto length = static_cast<std::size_t>(xEnd - xAt);
    const bool memo = xMemo && length >= kMemoAfter && xMemo->input;
    if (Run(walk, memo ? xEnd - ((length - kMemoAfter) & ~(kMemoDistance - 1)) : xEnd)) {
        if (walk.at != xEnd) return WalkOn(walk, xAt, xEnd, *xMemo);
        AcceptAtEnd(walk);
    }
    const int alternative = m_Accept[walk.bestCell];
    if (alternative < 0) return {};
    return {static_cast<int>(walk.bestEnd - xAt), alternative};
}

/// Walks on up to xStop, noting every match on the way; false when the walk died.
inline bool CLW_Automaton::Run(RWalk& xWalk, const unsigned char* xStop) const {
    const std::uint32_t* const next = m_Next.data();
    for (; xWalk.at != xStop; ++xWalk.at) {
        const std::size_t cell = xWalk.state + m_ByteClass[*xWalk.at];
        const std::uint32_t entry = next[cell];
        if (entry & kAccepts) {
            xWalk.bestCell = cell;
            xWalk.bestEnd = xWalk.at;
        }
        xWalk.state = entry & ~kAccepts;
        if (xWalk.state == 0) return false;
    }
    return true;
}

void CLW_Automaton::AcceptAtEnd(RWalk& xWalk) const {
    const std::size_t cell = xWalk.state + m_EndColumn;
    if (!(m_Next[cell] & kAccepts)) return;
    xWalk.bestCell = cell;
    xWalk.bestEnd = xWalk.at;
}

/// Walks on from the first position where the memo is consulted, and fills it.
RAutomatonMatch CLW_Automaton::WalkOn(RWalk xWalk, const unsigned char* xBegin, const unsigned char* xEnd,
                                      const RInputMemo& xMemo) const {
    CLW_MatchMemo& memo = xMemo.memo;
    memo.UseInput(xMemo.input, xEnd);
    CLW_MatchMemo::RAnswer best;
    for (;;) {
        const auto back = static_cast<std::size_t>(xEnd - xWalk.at);
        if (memo.Find(xWalk.state, back, best)) break;
        memo.Pass(xWalk.state, back);
        if (!Run(xWalk, xWalk.at + kMemoDistance)) break;
        if (xWalk.at == xEnd) {
            AcceptAtEnd(xWalk);
            break;
        }
    }
    // A match the memo knows of ends behind any the walk found.
    if (best.alternative < 0 && m_Accept[xWalk.bestCell] >= 0)
        best = {static_cast<std::size_t>(xEnd - xWalk.bestEnd), m_Accept[xWalk.bestCell]};
    memo.Settle(best);
    if (best.alternative < 0) return {};
    return {static_cast<int>(xEnd - best.back - xBegin), best.alternative};
}

} // namespace loom
