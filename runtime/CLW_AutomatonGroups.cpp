// Sub-matches of a token on the Thompson automaton. The library's POSIX matching tries
// every way of reading the match and keeps the one whose groups, in order, begin earliest
// and then are longest; on long tokens whose parts can split in many places that takes
// quadratic time or more. Here each group is settled in turn by two forward passes over
// the match, each keeping per automaton state only the best value so far: its last
// opening (earliest wins), then, with that opening fixed, its last closing (latest wins).
// Two readings in the same state have the same futures, so the better one stays better.

#include "runtime/CLW_Automaton.h"

#include <algorithm>
#include <cstdint>

namespace loom {

namespace {

/// No position: a group not opened or closed yet.
constexpr int kNone = -1;
/// A rule's position for "anywhere"; any other negative one means "never".
constexpr int kAnywhere = -2;

/// What a settled (or half-settled) group allows: its last opening and closing.
struct RGroupRule {
    int openAt = kAnywhere;
    int closeAt = kAnywhere;
};

} // namespace

/// Forward passes over one match of one alternative.
class CLW_Automaton::CGroupPass {
public:
    CGroupPass(const CLW_Automaton& xAutomaton, const std::vector<char>& xUseful,
               const unsigned char* xSearchBegin, const unsigned char* xBegin, int xLength,
               const unsigned char* xEnd)
        : m_Nfa(xAutomaton.m_Nfa), m_Automaton(xAutomaton), m_Useful(xUseful), m_SearchBegin(xSearchBegin),
          m_Begin(xBegin), m_Length(xLength), m_End(xEnd), m_Slot(xAutomaton.m_Nfa.states.size(), -1) {}

    /// The best last opening (earliest) or, with xClosing, last closing (latest) of xGroup
    /// over the readings of the whole match that keep the rules xRules of the groups settled
    /// so far (by group number); kNone when no reading opens it.
    int Run(const std::vector<RGroupRule>& xRules, int xGroup, bool xClosing) {
        m_Group = xGroup;
        m_Closing = xClosing;
        std::vector<RThread> current{{0, 0, kNone}}, next;
        for (int at = 0;; ++at) {
            const std::uint64_t full = Close(xRules, current, at);
            if (at == m_Length) return BestAccepted(full);
            next.clear();
            const unsigned char byte = m_Begin[at];
            for (const REntry& entry : m_Entries) {
                const RNfa::RState& state = m_Nfa.states[entry.thread.state];
                if (entry.thread.mask != full || state.kind != RNfa::skBytes ||
                    !m_Nfa.sets[state.bytes][byte])
                    continue;
                Merge(next, {state.out[0], 0, entry.thread.tag});
            }
            current.swap(next);
        }
    }

private:
    struct RThread {
        int state;
        std::uint64_t mask; ///< the rules due at this position that the reading has met
        int tag;            ///< last opening or closing of the group being settled
    };
    struct REntry {
        RThread thread;
        int sameState; ///< next entry of the same state with another mask, or -1
    };

    bool Better(int xTag, int xThan) const {
        if (xThan == kNone) return xTag != kNone;
        if (xTag == kNone) return false;
        return m_Closing ? xTag > xThan : xTag < xThan;
    }

    void Merge(std::vector<RThread>& xThreads, const RThread& xThread) const {
        for (RThread& thread : xThreads) {
            if (thread.state != xThread.state) continue;
            if (Better(xThread.tag, thread.tag)) thread.tag = xThread.tag;
            return;
        }
        xThreads.push_back(xThread);
    }

    /// The empty moves at xAt from xThreads into m_Entries under xRules; answers the mask
    /// of every rule due at xAt, which a reading must have met before it moves on.
    std::uint64_t Close(const std::vector<RGroupRule>& xRules, const std::vector<RThread>& xThreads,
                        int xAt) {
        for (const REntry& entry : m_Entries)
            m_Slot[entry.thread.state] = -1;
        m_Entries.clear();
        m_Due.clear();
        for (std::size_t group = 1; group < xRules.size(); ++group) {
            if (xRules[group].openAt == xAt) m_Due.emplace_back(static_cast<int>(group), false);
            if (xRules[group].closeAt == xAt) m_Due.emplace_back(static_cast<int>(group), true);
        }
        const unsigned char* at = m_Begin + xAt;
        m_Prev = at == m_SearchBegin ? static_cast<int>(pkBegin) : m_Automaton.m_PrevKind[at[-1]];
        m_Next = at == m_End ? static_cast<int>(nkEnd) : m_Automaton.m_NextKind[*at];
        for (const RThread& thread : xThreads)
            Relax(thread);
        while (!m_Work.empty()) {
            const RThread thread = m_Entries[m_Work.back()].thread;
            m_Work.pop_back();
            Follow(xRules, thread, xAt);
        }
        return m_Due.size() >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m_Due.size()) - 1;
    }

    void Follow(const std::vector<RGroupRule>& xRules, const RThread& xThread, int xAt) {
        const RNfa::RState& state = m_Nfa.states[xThread.state];
        switch (state.kind) {
        case RNfa::skBytes:
        case RNfa::skMatch:
            return;
        case RNfa::skOpen:
        case RNfa::skClose:
            FollowMark(xRules[state.group], xThread, state, xAt);
            return;
        case RNfa::skAssert:
            if (!AssertionHolds(state.assertion, m_Prev, m_Next)) return;
            [[fallthrough]];
        case RNfa::skEmpty:
            for (int out : state.out)
                Relax({out, xThread.mask, xThread.tag});
            return;
        }
    }

    /// An opening or closing of a group with the rule xRule: allowed up to the settled
    /// position, which it marks as met.
    void FollowMark(const RGroupRule& xRule, const RThread& xThread, const RNfa::RState& xState, int xAt) {
        const bool closing = xState.kind == RNfa::skClose;
        const int allowed = closing ? xRule.closeAt : xRule.openAt;
        if (allowed != kAnywhere && xAt > allowed) return;
        RThread next = xThread;
        for (std::size_t i = 0; i < m_Due.size(); ++i)
            if (m_Due[i] == std::make_pair(xState.group, closing)) next.mask |= std::uint64_t{1} << i;
        if (xState.group == m_Group && closing == m_Closing) next.tag = xAt;
        for (int out : xState.out) {
            next.state = out;
            Relax(next);
        }
    }

    void Relax(const RThread& xThread) {
        if (!m_Useful[xThread.state]) return;
        int& slot = m_Slot[xThread.state];
        for (int i = slot; i != -1; i = m_Entries[i].sameState) {
            if (m_Entries[i].thread.mask != xThread.mask) continue;
            if (!Better(xThread.tag, m_Entries[i].thread.tag)) return;
            m_Entries[i].thread.tag = xThread.tag;
            m_Work.push_back(i);
            return;
        }
        m_Entries.push_back({xThread, slot});
        slot = static_cast<int>(m_Entries.size()) - 1;
        m_Work.push_back(slot);
    }

    int BestAccepted(std::uint64_t xFull) const {
        int best = kNone;
        bool accepted = false;
        for (const REntry& entry : m_Entries) {
            if (m_Nfa.states[entry.thread.state].kind != RNfa::skMatch || entry.thread.mask != xFull)
                continue;
            if (!accepted || Better(entry.thread.tag, best)) best = entry.thread.tag;
            accepted = true;
        }
        return best;
    }

    const RNfa& m_Nfa;
    const CLW_Automaton& m_Automaton;
    const std::vector<char>& m_Useful;
    const unsigned char* m_SearchBegin;
    const unsigned char* m_Begin;
    int m_Length;
    const unsigned char* m_End;
    int m_Group = 0;
    bool m_Closing = false;
    int m_Prev = pkBegin;
    int m_Next = nkEnd;
    std::vector<int> m_Slot; ///< per state: its first entry at this position, or -1
    std::vector<REntry> m_Entries;
    std::vector<int> m_Work;
    std::vector<std::pair<int, bool>> m_Due; ///< (group, closing) of the rules due here
};

std::vector<RGroupSpan> CLW_Automaton::Groups(const char* xSearchBegin, const char* xBegin, int xLength,
                                              const char* xEnd) const {
    const auto* searchBegin = reinterpret_cast<const unsigned char*>(xSearchBegin);
    const auto* begin = reinterpret_cast<const unsigned char*>(xBegin);
    const auto* end = reinterpret_cast<const unsigned char*>(xEnd);
    std::vector<RGroupSpan> spans(static_cast<std::size_t>(m_Nfa.groups));
    const int alternative = AlternativeAt(searchBegin, begin, xLength, end);
    if (alternative < 0) return spans;
    std::vector<int> groups = m_Alternatives[alternative].any;
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());

    // Groups around the whole expression hold the whole match; groups outside the
    // alternative take no part; the others are settled in order.
    std::vector<RGroupRule> rules(spans.size() + 1, RGroupRule{kNone, kNone});
    for (int group : groups)
        rules[group] = RGroupRule{};
    for (int group : m_OuterGroups)
        spans[group - 1] = {0, xLength};
    CGroupPass pass(*this, m_Useful[alternative], searchBegin, begin, xLength, end);
    for (int group : groups) {
        if (std::find(m_OuterGroups.begin(), m_OuterGroups.end(), group) != m_OuterGroups.end()) continue;
        const int open = pass.Run(rules, group, false);
        rules[group].openAt = open;
        rules[group].closeAt = open == kNone ? kNone : pass.Run(rules, group, true);
        if (open != kNone) spans[group - 1] = {open, rules[group].closeAt};
    }
    return spans;
}

int CLW_Automaton::AlternativeAt(const unsigned char* xSearchBegin, const unsigned char* xBegin, int xLength,
                                 const unsigned char* xEnd) const {
    AutomatonState state = Start(xSearchBegin, xBegin);
    for (int i = 0; i < xLength && state != 0; ++i)
        state = m_Next[state + m_ByteClass[xBegin[i]]] & ~kAccepts;
    return state == 0 ? -1 : m_Accept[state + Column(xBegin + xLength, xEnd)];
}

} // namespace loom
