// The construction of a scanner automaton, in its phases: the expression read into a tree
// (runtime/CLW_ExpressionReader.h), the tree into a Thompson automaton with one accepting
// state per top-level alternative, the bytes into classes, the classes into the columns of
// a table whose rows the subset construction makes, and last the states from which each
// alternative's match can be reached, for the sub-matches.

#include "runtime/CLW_Automaton.h"

#include "runtime/CLW_ExpressionReader.h"

#include <algorithm>
#include <unordered_map>

namespace loom {

namespace {

/// More states than any expression of the grammars needs by far.
constexpr std::size_t kMaxStates = 50000;

/// Numbers the distinct values of xKey in the order of the first byte that has each;
/// answers those first bytes.
std::vector<int> Renumber(std::array<int, 256>& xKey) {
    std::array<int, 512> number;
    number.fill(-1);
    std::vector<int> first;
    for (int c = 0; c < 256; ++c) {
        int& n = number[static_cast<std::size_t>(xKey[c])];
        if (n < 0) {
            n = static_cast<int>(first.size());
            first.push_back(c);
        }
        xKey[c] = n;
    }
    return first;
}

struct RKernelHash {
    std::size_t operator()(const std::vector<int>& xKernel) const {
        std::size_t hash = xKernel.size();
        for (int s : xKernel)
            hash = (hash ^ static_cast<std::size_t>(s)) * 0x100000001B3ull;
        return hash;
    }
};

/// The empty moves from one set of Thompson states before a next byte of each kind, and
/// the lowest alternative that ends there (-1: none).
struct RClosures {
    std::array<std::vector<int>, kNextKinds> states;
    std::array<std::int16_t, kNextKinds> accepts;
};

} // namespace

/// Everything the construction needs; discarded once the tables stand.
struct CLW_Automaton::RBuilder {
    const std::string& pattern;
    RSyntaxTree tree;
    RNfa nfa;
    std::size_t rowWidth = 0;
    /// The subset construction's states: each one's Thompson states, its previous byte's
    /// kind appended; the table's rows are made in this order.
    std::vector<std::vector<int>> kernels;
    std::unordered_map<std::vector<int>, AutomatonState, RKernelHash> states;

    RBuilder(const std::string& xPattern, int xOptions)
        : pattern(xPattern), tree(ReadExpression(xPattern, xOptions)) {
        nfa.sets = std::move(tree.sets);
        nfa.groups = tree.groups;
    }

    /// Builds xNode between the new states it returns: (entry, exit).
    std::pair<int, int> Build(int xNode) {
        const RSyntaxNode node = tree.nodes[xNode];
        switch (node.kind) {
        case RSyntaxNode::nkBytes:
        case RSyntaxNode::nkAssert: {
            const int entry = nfa.Add(node.kind == RSyntaxNode::nkBytes ? RNfa::skBytes : RNfa::skAssert);
            nfa.states[entry].bytes = node.bytes;
            nfa.states[entry].assertion = node.assertion;
            const int exit = nfa.Add(RNfa::skEmpty);
            nfa.states[entry].out.push_back(exit);
            return {entry, exit};
        }
        case RSyntaxNode::nkGroup: {
            const int open = nfa.Add(RNfa::skOpen), close = nfa.Add(RNfa::skClose);
            nfa.states[open].group = nfa.states[close].group = node.group;
            auto [entry, exit] = Build(node.kids[0]);
            nfa.states[open].out.push_back(entry);
            nfa.states[exit].out.push_back(close);
            return {open, close};
        }
        case RSyntaxNode::nkConcat: {
            if (node.kids.empty()) {
                const int empty = nfa.Add(RNfa::skEmpty);
                return {empty, empty};
            }
            auto [entry, exit] = Build(node.kids[0]);
            for (std::size_t i = 1; i < node.kids.size(); ++i) {
                auto [next, nextExit] = Build(node.kids[i]);
                nfa.states[exit].out.push_back(next);
                exit = nextExit;
            }
            return {entry, exit};
        }
        case RSyntaxNode::nkAlt: {
            const int entry = nfa.Add(RNfa::skEmpty), exit = nfa.Add(RNfa::skEmpty);
            for (int kid : node.kids) {
                auto [kidEntry, kidExit] = Build(kid);
                nfa.states[entry].out.push_back(kidEntry);
                nfa.states[kidExit].out.push_back(exit);
            }
            return {entry, exit};
        }
        case RSyntaxNode::nkRepeat:
            return Repeat(node);
        }
        return {-1, -1};
    }

    std::pair<int, int> Repeat(const RSyntaxNode& xNode) {
        const int entry = nfa.Add(RNfa::skEmpty);
        int exit = entry;
        for (int i = 0; i < xNode.min; ++i) {
            auto [kidEntry, kidExit] = Build(xNode.kids[0]);
            nfa.states[exit].out.push_back(kidEntry);
            exit = kidExit;
        }
        if (xNode.max == -1) {
            auto [kidEntry, kidExit] = Build(xNode.kids[0]);
            const int loopExit = nfa.Add(RNfa::skEmpty);
            nfa.states[exit].out.push_back(kidEntry);
            nfa.states[exit].out.push_back(loopExit);
            nfa.states[kidExit].out.push_back(kidEntry);
            nfa.states[kidExit].out.push_back(loopExit);
            return {entry, loopExit};
        }
        const int optionalExit = nfa.Add(RNfa::skEmpty);
        for (int i = xNode.min; i < xNode.max; ++i) {
            auto [kidEntry, kidExit] = Build(xNode.kids[0]);
            nfa.states[exit].out.push_back(kidEntry);
            nfa.states[exit].out.push_back(optionalExit);
            exit = kidExit;
        }
        nfa.states[exit].out.push_back(optionalExit);
        return {entry, optionalExit};
    }

    /// Every group inside xNode.
    void Groups(int xNode, std::vector<int>& xGroups) const {
        const RSyntaxNode& node = tree.nodes[xNode];
        if (node.kind == RSyntaxNode::nkGroup) xGroups.push_back(node.group);
        for (int kid : node.kids)
            Groups(kid, xGroups);
    }

    /// Splits the expression into its top-level alternatives: below leading assertions and
    /// groups around the whole, the alternation (or the whole as one alternative). Groups
    /// on the way take part in every match.
    std::vector<int> TopAlternatives(std::vector<int>& xPrefix, std::vector<int>& xAlways) const {
        int node = tree.root;
        for (;;) {
            const RSyntaxNode& n = tree.nodes[node];
            if (n.kind == RSyntaxNode::nkGroup) {
                xAlways.push_back(n.group);
                node = n.kids[0];
            } else if (n.kind == RSyntaxNode::nkConcat && !n.kids.empty() &&
                       std::all_of(n.kids.begin(), n.kids.end() - 1,
                                   [&](int kid) { return tree.nodes[kid].kind == RSyntaxNode::nkAssert; })) {
                xPrefix.insert(xPrefix.end(), n.kids.begin(), n.kids.end() - 1);
                node = n.kids.back();
            } else {
                break;
            }
        }
        const RSyntaxNode& top = tree.nodes[node];
        return top.kind == RSyntaxNode::nkAlt ? top.kids : std::vector<int>{node};
    }

    /// The groups that take part in every match of xBranch: groups wrapping it whole.
    std::vector<int> WrappingGroups(int xBranch) const {
        std::vector<int> groups;
        for (int node = xBranch; tree.nodes[node].kind == RSyntaxNode::nkGroup;
             node = tree.nodes[node].kids[0])
            groups.push_back(tree.nodes[node].group);
        return groups;
    }

    /// Empty moves from the states of xKernel whose assertions hold between xPrev and xNext;
    /// xAsserted is set when an assertion was met on the way.
    std::vector<int> Closure(const std::vector<int>& xKernel, int xPrev, int xNext, bool& xAsserted) const {
        std::vector<char> seen(nfa.states.size(), 0);
        std::vector<int> stack(xKernel.rbegin(), xKernel.rend()), result;
        while (!stack.empty()) {
            const int s = stack.back();
            stack.pop_back();
            if (seen[s]) continue;
            seen[s] = 1;
            const RNfa::RState& state = nfa.states[s];
            if (state.kind == RNfa::skBytes || state.kind == RNfa::skMatch) result.push_back(s);
            if (state.kind == RNfa::skAssert) {
                xAsserted = true;
                if (!AssertionHolds(state.assertion, xPrev, xNext)) continue;
            }
            if (state.kind == RNfa::skBytes) continue;
            for (auto it = state.out.rbegin(); it != state.out.rend(); ++it)
                stack.push_back(*it);
        }
        return result;
    }

    /// The closures of xKernel, entered by a byte of kind xPrev, before each kind of next byte.
    RClosures Closures(const std::vector<int>& xKernel, int xPrev) const {
        RClosures closures;
        bool asserted = false;
        for (int next = 0; next < kNextKinds; ++next) {
            // Without an assertion on the way, the next byte's kind changes nothing.
            closures.states[next] =
                next == 0 || asserted ? Closure(xKernel, xPrev, next, asserted) : closures.states[0];
            int alternative = -1;
            for (int s : closures.states[next])
                if (nfa.states[s].kind == RNfa::skMatch)
                    alternative = alternative == -1 ? nfa.states[s].alternative
                                                    : std::min(alternative, nfa.states[s].alternative);
            closures.accepts[next] = static_cast<std::int16_t>(alternative);
        }
        return closures;
    }

    /// Into xTargets: the states the byte xByte leads to from the states of xClosure.
    void Targets(const std::vector<int>& xClosure, int xByte, std::vector<int>& xTargets) const {
        xTargets.clear();
        for (int s : xClosure) {
            const RNfa::RState& state = nfa.states[s];
            if (state.kind == RNfa::skBytes && nfa.sets[state.bytes][xByte])
                xTargets.insert(xTargets.end(), state.out.begin(), state.out.end());
        }
    }

    /// The state of the Thompson states xKernel (in any order, repeats allowed) entered by a
    /// byte of kind xPrev; a state not met before is queued for its row. The dead state for
    /// none. Refuses an automaton grown beyond kMaxStates.
    AutomatonState StateOf(std::vector<int>& xKernel, int xPrev) {
        if (xKernel.empty()) return 0;
        std::sort(xKernel.begin(), xKernel.end());
        xKernel.erase(std::unique(xKernel.begin(), xKernel.end()), xKernel.end());
        xKernel.push_back(xPrev);
        const auto found = states.find(xKernel);
        if (found != states.end()) return found->second;
        if (kernels.size() > kMaxStates) RefuseExpression(pattern, "an automaton this large");
        const AutomatonState state = kernels.size() * rowWidth;
        states.emplace(xKernel, state);
        kernels.push_back(xKernel);
        return state;
    }
};

CLW_Automaton::CLW_Automaton(const std::string& xPattern, int xOptions) {
    RBuilder builder(xPattern, xOptions);
    BuildNfa(builder);
    const std::vector<int> representatives = ClassifyBytes(builder.nfa.sets, AtomBytes("\\w", xOptions));
    BuildTable(builder, representatives);
    m_Anchored = StartsOnlyAtSearchBegin();
    m_Nfa = std::move(builder.nfa);
    MarkUseful();
}

void CLW_Automaton::BuildNfa(RBuilder& xBuilder) {
    RNfa& nfa = xBuilder.nfa;
    std::vector<int> prefix, always;
    const std::vector<int> branches = xBuilder.TopAlternatives(prefix, always);
    m_OuterGroups = always;

    // Start (state 0), the leading assertions, then one accepting state per alternative.
    int exit = nfa.Add(RNfa::skEmpty);
    for (int assertion : prefix) {
        auto [entry, next] = xBuilder.Build(assertion);
        nfa.states[exit].out.push_back(entry);
        exit = next;
    }
    for (std::size_t i = 0; i < branches.size(); ++i) {
        auto [entry, branchExit] = xBuilder.Build(branches[i]);
        nfa.states[exit].out.push_back(entry);
        const int match = nfa.Add(RNfa::skMatch);
        nfa.states[match].alternative = static_cast<int>(i);
        nfa.states[branchExit].out.push_back(match);
        RAlternativeGroups groups{always, always};
        const std::vector<int> wrapping = xBuilder.WrappingGroups(branches[i]);
        groups.always.insert(groups.always.end(), wrapping.begin(), wrapping.end());
        xBuilder.Groups(branches[i], groups.any);
        m_Alternatives.push_back(std::move(groups));
    }
}

std::vector<int> CLW_Automaton::ClassifyBytes(const std::vector<std::bitset<256>>& xSets,
                                              const std::bitset<256>& xWord) {
    // Byte kinds for the assertions, and byte classes: bytes that no set, assertion or
    // kind tells apart share a column.
    for (int c = 0; c < 256; ++c) {
        const bool word = xWord[c];
        m_PrevKind[c] = word ? pkWord : c == '\r' ? pkCr : pkOther;
        m_NextKind[c] = word ? nkWord : c == '\n' ? nkLf : (c == '\r' || c == '\f') ? nkCrFf : nkOther;
    }
    std::array<int, 256> key{};
    for (int c = 0; c < 256; ++c)
        key[c] = m_PrevKind[c] * kNextKinds + m_NextKind[c];
    std::vector<int> representatives = Renumber(key);
    for (const std::bitset<256>& set : xSets) {
        for (int c = 0; c < 256; ++c)
            key[c] = key[c] * 2 + (set[c] ? 1 : 0);
        representatives = Renumber(key);
    }
    for (int c = 0; c < 256; ++c)
        m_ByteClass[c] = static_cast<unsigned char>(key[c]);
    m_EndColumn = representatives.size();
    m_RowWidth = m_EndColumn + 1;
    return representatives;
}

void CLW_Automaton::BuildTable(RBuilder& xBuilder, const std::vector<int>& xRepresentatives) {
    // Subset construction: a state is the set of states entered by the last byte (before
    // the empty moves, which depend on the next byte) and the kind of that byte.
    xBuilder.rowWidth = m_RowWidth;
    xBuilder.kernels.push_back({pkOther}); // the dead state
    for (int prev = 0; prev < kPrevKinds; ++prev) {
        std::vector<int> kernel{0};
        m_Start[prev] = xBuilder.StateOf(kernel, prev);
    }
    // States found while the rows are made queue rows of their own.
    for (std::size_t row = 0; row < xBuilder.kernels.size(); ++row)
        AddRow(xBuilder, xBuilder.kernels[row], xRepresentatives);
}

void CLW_Automaton::AddRow(RBuilder& xBuilder, std::vector<int> xKernel,
                           const std::vector<int>& xRepresentatives) {
    // Each column holds the next state and the alternative that ends before the column's
    // byte, which the byte's kind decides.
    const int prev = xKernel.back();
    xKernel.pop_back();
    const RClosures closures = xBuilder.Closures(xKernel, prev);
    std::vector<int> targets;
    for (int c : xRepresentatives) {
        xBuilder.Targets(closures.states[m_NextKind[c]], c, targets);
        const std::int16_t accept = closures.accepts[m_NextKind[c]];
        const auto next = static_cast<std::uint32_t>(xBuilder.StateOf(targets, m_PrevKind[c]));
        m_Next.push_back(next | (accept >= 0 ? kAccepts : 0));
        m_Accept.push_back(accept);
    }
    m_Next.push_back(closures.accepts[nkEnd] >= 0 ? kAccepts : 0);
    m_Accept.push_back(closures.accepts[nkEnd]);
}

bool CLW_Automaton::StartsOnlyAtSearchBegin() const {
    // Every start state but the one where the search begins is dead.
    return std::all_of(m_Start.begin() + 1, m_Start.end(), [&](AutomatonState xStart) {
        return std::all_of(m_Next.begin() + xStart, m_Next.begin() + xStart + m_RowWidth,
                           [](std::uint32_t xNext) { return xNext == 0; });
    });
}

void CLW_Automaton::MarkUseful() {
    std::vector<std::vector<int>> into(m_Nfa.states.size());
    for (std::size_t s = 0; s < m_Nfa.states.size(); ++s)
        for (int out : m_Nfa.states[s].out)
            into[out].push_back(static_cast<int>(s));
    m_Useful.assign(m_Alternatives.size(), std::vector<char>(m_Nfa.states.size(), 0));
    for (std::size_t s = 0; s < m_Nfa.states.size(); ++s) {
        if (m_Nfa.states[s].kind != RNfa::skMatch) continue;
        std::vector<char>& useful = m_Useful[m_Nfa.states[s].alternative];
        std::vector<int> work{static_cast<int>(s)};
        useful[s] = 1;
        while (!work.empty()) {
            const int state = work.back();
            work.pop_back();
            for (int from : into[state])
                if (!useful[from]) {
                    useful[from] = 1;
                    work.push_back(from);
                }
        }
    }
}

} // namespace loom
