#include "runtime/CLW_Automaton.h"

#include "runtime/CLW_MatchMemo.h"
#include "runtime/Cp1252Regex.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace loom {

namespace {

using ByteSet = std::bitset<256>;

/// A walk this long consults and fills the memo (most tokens are shorter, and walking
/// them again costs less than looking them up) ...
constexpr std::size_t kMemoAfter = 64;
/// ... at every position this far apart, counted from the input end so that every walk
/// meets the same positions.
constexpr std::size_t kMemoDistance = 16;
/// More states than any expression of the grammars needs by far.
constexpr std::size_t kMaxStates = 50000;

[[noreturn]] void Refuse(const std::string& xPattern, const std::string& xWhat) {
    throw std::invalid_argument("the scanner automaton does not support " + xWhat + " in \"" + xPattern +
                                "\"");
}

/// The bytes that the expression xAtom (one set, escape or character) matches, asked of
/// the library under the same options; remembered per process. A literal byte or an
/// escaped special character matches itself alone when case counts, which spares the
/// library's compile.
ByteSet AtomBytes(const std::string& xAtom, int xOptions) {
    ByteSet bytes;
    const bool literal = xAtom.size() == 1 && xAtom[0] != '.';
    const bool escaped = xAtom.size() == 2 && xAtom[0] == '\\' &&
                         std::string_view(".[]{}()*+?|^$\\/-").find(xAtom[1]) != std::string_view::npos;
    if ((literal || escaped) && !(xOptions & boost::regex::icase)) {
        bytes.set(static_cast<unsigned char>(xAtom.back()));
        return bytes;
    }
    static std::mutex s_Mutex;
    static std::map<std::pair<std::string, int>, ByteSet> s_Known;
    const std::lock_guard<std::mutex> lock(s_Mutex);
    auto found = s_Known.find({xAtom, xOptions});
    if (found != s_Known.end()) return found->second;
    // Over all bytes in order, each search of one or more of the atom finds a run of
    // bytes it matches; a set is a few runs.
    const auto regex = CompileCp1252Regex("(" + xAtom + ")+", xOptions);
    std::array<char, 256> all;
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    for (boost::cregex_iterator it(all.data(), all.data() + all.size(), *regex), end; it != end; ++it)
        for (const char* c = (*it)[0].first; c != (*it)[0].second; ++c)
            bytes.set(static_cast<unsigned char>(*c));
    s_Known.emplace(std::make_pair(xAtom, xOptions), bytes);
    return bytes;
}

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

/// One node of the parsed expression.
struct RNode {
    enum EKind { nkBytes, nkAssert, nkConcat, nkAlt, nkRepeat, nkGroup } kind;
    int bytes = -1; ///< index of the byte set (nkBytes)
    EAssertion assertion = asBufferStart;
    int min = 0, max = -1; ///< bounds (nkRepeat); -1: no upper bound
    int group = 0;         ///< group number (nkGroup)
    std::vector<int> kids;
};

/// Reads the supported syntax into nodes; sets and escapes are handed to AtomBytes.
class CParser {
public:
    CParser(const std::string& xPattern, int xOptions) : m_Text(xPattern), m_Options(xOptions) {}

    int Parse() {
        const int root = Alternation();
        if (m_Pos != m_Text.size()) Refuse(m_Text, "an unbalanced ')'");
        return root;
    }

    /// Number of capturing groups read.
    int Groups() const { return m_Groups; }

    std::vector<RNode> m_Nodes;
    std::vector<ByteSet> m_Sets;

private:
    int Add(RNode xNode) {
        m_Nodes.push_back(std::move(xNode));
        return static_cast<int>(m_Nodes.size()) - 1;
    }

    bool At(char c) const { return m_Pos < m_Text.size() && m_Text[m_Pos] == c; }

    int Alternation() {
        std::vector<int> branches{Sequence()};
        while (At('|')) {
            ++m_Pos;
            branches.push_back(Sequence());
        }
        if (branches.size() == 1) return branches[0];
        return Add({RNode::nkAlt, -1, asBufferStart, 0, -1, 0, branches});
    }

    int Sequence() {
        std::vector<int> items;
        while (m_Pos < m_Text.size() && !At('|') && !At(')')) {
            int item = Atom();
            while (m_Pos < m_Text.size() && std::string("*+?{").find(m_Text[m_Pos]) != std::string::npos) {
                if (m_Nodes[item].kind == RNode::nkAssert) Refuse(m_Text, "a repeated assertion");
                item = Quantified(item);
            }
            items.push_back(item);
        }
        if (items.size() == 1) return items[0];
        return Add({RNode::nkConcat, -1, asBufferStart, 0, -1, 0, items});
    }

    int Quantified(int xItem) {
        int min = 0, max = -1;
        const char c = m_Text[m_Pos++];
        if (c == '+') min = 1;
        if (c == '?') max = 1;
        if (c == '{') {
            min = Number();
            max = min;
            if (At(',')) {
                ++m_Pos;
                max = At('}') ? -1 : Number();
            }
            if (!At('}') || (max != -1 && max < min)) Refuse(m_Text, "a malformed bound");
            ++m_Pos;
        }
        if (At('?') || At('+')) Refuse(m_Text, "lazy or possessive quantifiers");
        return Add({RNode::nkRepeat, -1, asBufferStart, min, max, 0, {xItem}});
    }

    int Number() {
        const std::size_t start = m_Pos;
        while (m_Pos < m_Text.size() && m_Text[m_Pos] >= '0' && m_Text[m_Pos] <= '9')
            ++m_Pos;
        if (m_Pos == start || m_Pos - start > 4) Refuse(m_Text, "a malformed bound");
        return std::stoi(m_Text.substr(start, m_Pos - start));
    }

    int Atom() {
        const char c = m_Text[m_Pos];
        if (c == '(') return Group();
        if (c == '[') return Bytes(SetExtent());
        if (c == '\\') return Escape();
        if (c == '$') {
            ++m_Pos;
            return Assert(asLineEnd);
        }
        if (std::string("^*+?{").find(c) != std::string::npos)
            Refuse(m_Text, std::string("'") + c + "' here");
        return Bytes(m_Pos + 1);
    }

    int Group() {
        if (m_Text.compare(m_Pos, 2, "(?") == 0) Refuse(m_Text, "(? constructs");
        ++m_Pos;
        const int group = ++m_Groups;
        const int inner = Alternation();
        if (!At(')')) Refuse(m_Text, "an unclosed group");
        ++m_Pos;
        return Add({RNode::nkGroup, -1, asBufferStart, 0, -1, group, {inner}});
    }

    /// The end of the bracket set at the cursor, by the library's rules.
    std::size_t SetExtent() const {
        std::size_t j = m_Pos + 1;
        if (j < m_Text.size() && m_Text[j] == '^') ++j;
        if (j < m_Text.size() && m_Text[j] == ']') ++j;
        while (j < m_Text.size() && m_Text[j] != ']') {
            if (m_Text[j] == '[' && j + 1 < m_Text.size() && m_Text[j + 1] == ':') {
                const std::size_t close = m_Text.find(":]", j + 2);
                if (close == std::string::npos) Refuse(m_Text, "an unclosed class");
                j = close + 2;
            } else if (m_Text[j] == '[' && j + 1 < m_Text.size() &&
                       (m_Text[j + 1] == '=' || m_Text[j + 1] == '.')) {
                Refuse(m_Text, "collating elements");
            } else {
                j += m_Text[j] == '\\' ? 2 : 1;
            }
        }
        if (j >= m_Text.size()) Refuse(m_Text, "an unclosed set");
        return j + 1;
    }

    int Escape() {
        if (m_Pos + 1 >= m_Text.size()) Refuse(m_Text, "a trailing backslash");
        const char c = m_Text[m_Pos + 1];
        const std::string assertions = "Az<>";
        const std::size_t assertion = assertions.find(c);
        if (assertion != std::string::npos) {
            m_Pos += 2;
            return Assert(static_cast<EAssertion>(assertion == 0   ? asBufferStart
                                                  : assertion == 1 ? asBufferEnd
                                                  : assertion == 2 ? asWordStart
                                                                   : asWordEnd));
        }
        if (c == 'x') {
            std::size_t end = m_Pos + 2;
            while (end < m_Text.size() && end < m_Pos + 4 &&
                   std::isxdigit(static_cast<unsigned char>(m_Text[end])))
                ++end;
            if (end == m_Pos + 2) Refuse(m_Text, "\\x without two hexadecimal digits");
            return Bytes(end);
        }
        const bool letterOrDigit = std::isalnum(static_cast<unsigned char>(c));
        if (letterOrDigit && std::string("dDwWsStnrf").find(c) == std::string::npos)
            Refuse(m_Text, std::string("the escape \\") + c);
        return Bytes(m_Pos + 2);
    }

    int Assert(EAssertion xAssertion) { return Add({RNode::nkAssert, -1, xAssertion, 0, -1, 0, {}}); }

    /// A node for the bytes that the text from the cursor to xEnd matches.
    int Bytes(std::size_t xEnd) {
        m_Sets.push_back(AtomBytes(m_Text.substr(m_Pos, xEnd - m_Pos), m_Options));
        m_Pos = xEnd;
        return Add({RNode::nkBytes, static_cast<int>(m_Sets.size()) - 1, asBufferStart, 0, -1, 0, {}});
    }

    const std::string& m_Text;
    int m_Options;
    std::size_t m_Pos = 0;
    int m_Groups = 0;
};

} // namespace

/// Everything the construction needs; discarded once the tables stand.
struct CLW_Automaton::RBuilder {
    CParser parser;
    RNfa nfa;
    ByteSet word;

    RBuilder(const std::string& xPattern, int xOptions) : parser(xPattern, xOptions) {
        word = AtomBytes("\\w", xOptions);
    }

    /// Builds xNode between the new states it returns: (entry, exit).
    std::pair<int, int> Build(int xNode) {
        const RNode node = parser.m_Nodes[xNode];
        switch (node.kind) {
        case RNode::nkBytes:
        case RNode::nkAssert: {
            const int entry = nfa.Add(node.kind == RNode::nkBytes ? RNfa::skBytes : RNfa::skAssert);
            nfa.states[entry].bytes = node.bytes;
            nfa.states[entry].assertion = node.assertion;
            const int exit = nfa.Add(RNfa::skEmpty);
            nfa.states[entry].out.push_back(exit);
            return {entry, exit};
        }
        case RNode::nkGroup: {
            const int open = nfa.Add(RNfa::skOpen), close = nfa.Add(RNfa::skClose);
            nfa.states[open].group = nfa.states[close].group = node.group;
            auto [entry, exit] = Build(node.kids[0]);
            nfa.states[open].out.push_back(entry);
            nfa.states[exit].out.push_back(close);
            return {open, close};
        }
        case RNode::nkConcat: {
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
        case RNode::nkAlt: {
            const int entry = nfa.Add(RNfa::skEmpty), exit = nfa.Add(RNfa::skEmpty);
            for (int kid : node.kids) {
                auto [kidEntry, kidExit] = Build(kid);
                nfa.states[entry].out.push_back(kidEntry);
                nfa.states[kidExit].out.push_back(exit);
            }
            return {entry, exit};
        }
        case RNode::nkRepeat:
            return Repeat(node);
        }
        return {-1, -1};
    }

    std::pair<int, int> Repeat(const RNode& xNode) {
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
        const RNode& node = parser.m_Nodes[xNode];
        if (node.kind == RNode::nkGroup) xGroups.push_back(node.group);
        for (int kid : node.kids)
            Groups(kid, xGroups);
    }

    /// Splits the expression into its top-level alternatives: below leading assertions and
    /// groups around the whole, the alternation (or the whole as one alternative). Groups
    /// on the way take part in every match.
    std::vector<int> TopAlternatives(int xRoot, std::vector<int>& xPrefix, std::vector<int>& xAlways) const {
        int node = xRoot;
        for (;;) {
            const RNode& n = parser.m_Nodes[node];
            if (n.kind == RNode::nkGroup) {
                xAlways.push_back(n.group);
                node = n.kids[0];
            } else if (n.kind == RNode::nkConcat && !n.kids.empty() &&
                       std::all_of(n.kids.begin(), n.kids.end() - 1,
                                   [&](int kid) { return parser.m_Nodes[kid].kind == RNode::nkAssert; })) {
                xPrefix.insert(xPrefix.end(), n.kids.begin(), n.kids.end() - 1);
                node = n.kids.back();
            } else {
                break;
            }
        }
        const RNode& top = parser.m_Nodes[node];
        return top.kind == RNode::nkAlt ? top.kids : std::vector<int>{node};
    }

    /// The groups that take part in every match of xBranch: groups wrapping it whole.
    std::vector<int> WrappingGroups(int xBranch) const {
        std::vector<int> groups;
        for (int node = xBranch; parser.m_Nodes[node].kind == RNode::nkGroup;
             node = parser.m_Nodes[node].kids[0])
            groups.push_back(parser.m_Nodes[node].group);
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
};

CLW_Automaton::CLW_Automaton(const std::string& xPattern, int xOptions) {
    RBuilder b(xPattern, xOptions);
    const int root = b.parser.Parse();
    std::vector<int> prefix, always;
    const std::vector<int> branches = b.TopAlternatives(root, prefix, always);
    m_OuterGroups = always;

    // Start (state 0), the leading assertions, then one accepting state per alternative.
    const int start = b.nfa.Add(RNfa::skEmpty);
    int exit = start;
    for (int assertion : prefix) {
        auto [entry, next] = b.Build(assertion);
        b.nfa.states[exit].out.push_back(entry);
        exit = next;
    }
    for (std::size_t i = 0; i < branches.size(); ++i) {
        auto [entry, branchExit] = b.Build(branches[i]);
        b.nfa.states[exit].out.push_back(entry);
        const int match = b.nfa.Add(RNfa::skMatch);
        b.nfa.states[match].alternative = static_cast<int>(i);
        b.nfa.states[branchExit].out.push_back(match);
        RAlternativeGroups groups{always, always};
        const std::vector<int> wrapping = b.WrappingGroups(branches[i]);
        groups.always.insert(groups.always.end(), wrapping.begin(), wrapping.end());
        b.Groups(branches[i], groups.any);
        m_Alternatives.push_back(std::move(groups));
    }

    // Byte kinds for the assertions, and byte classes: bytes that no set, assertion or
    // kind tells apart share a column.
    for (int c = 0; c < 256; ++c) {
        const bool word = b.word[c];
        m_PrevKind[c] = word ? pkWord : c == '\r' ? pkCr : pkOther;
        m_NextKind[c] = word ? nkWord : c == '\n' ? nkLf : (c == '\r' || c == '\f') ? nkCrFf : nkOther;
    }
    std::array<int, 256> key{};
    for (int c = 0; c < 256; ++c)
        key[c] = m_PrevKind[c] * kNextKinds + m_NextKind[c];
    std::vector<int> representative = Renumber(key);
    for (const ByteSet& set : b.parser.m_Sets) {
        for (int c = 0; c < 256; ++c)
            key[c] = key[c] * 2 + (set[c] ? 1 : 0);
        representative = Renumber(key);
    }
    for (int c = 0; c < 256; ++c)
        m_ByteClass[c] = static_cast<unsigned char>(key[c]);
    m_EndColumn = representative.size();
    m_RowWidth = m_EndColumn + 1;

    // Subset construction: a state is the set of states entered by the last byte (before
    // the empty moves, which depend on the next byte) and the kind of that byte. Each
    // state's row holds, per column, the next state and the alternative that ends before
    // that byte, which the column's kind decides.
    // A kernel is looked up with its previous byte's kind appended.
    std::unordered_map<std::vector<int>, int, RKernelHash> ids;
    std::vector<std::vector<int>> pending;
    auto idOf = [&](std::vector<int>& xKernel, int xPrev) {
        if (xKernel.empty()) return 0;
        std::sort(xKernel.begin(), xKernel.end());
        xKernel.erase(std::unique(xKernel.begin(), xKernel.end()), xKernel.end());
        xKernel.push_back(xPrev);
        const auto found = ids.find(xKernel);
        if (found != ids.end()) return found->second;
        if (pending.size() > kMaxStates) Refuse(xPattern, "an automaton this large");
        const auto id = static_cast<int>(pending.size() * m_RowWidth);
        ids.emplace(xKernel, id);
        pending.push_back(xKernel);
        return id;
    };
    pending.push_back({pkOther}); // the dead state
    for (int prev = 0; prev < kPrevKinds; ++prev) {
        std::vector<int> kernel{start};
        m_Start[prev] = idOf(kernel, prev);
    }
    std::vector<int> targets;
    for (std::size_t id = 0; id < pending.size(); ++id) {
        std::vector<int> kernel = pending[id];
        const int prev = kernel.back();
        kernel.pop_back();
        std::array<std::vector<int>, kNextKinds> closures;
        std::array<std::int16_t, kNextKinds> accepts;
        bool asserted = false;
        for (int next = 0; next < kNextKinds; ++next) {
            // Without an assertion on the way, the next byte's kind changes nothing.
            closures[next] = next == 0 || asserted ? b.Closure(kernel, prev, next, asserted) : closures[0];
            int alternative = -1;
            for (int s : closures[next])
                if (b.nfa.states[s].kind == RNfa::skMatch)
                    alternative = alternative == -1 ? b.nfa.states[s].alternative
                                                    : std::min(alternative, b.nfa.states[s].alternative);
            accepts[next] = static_cast<std::int16_t>(alternative);
        }
        for (int c : representative) {
            targets.clear();
            for (int s : closures[m_NextKind[c]]) {
                const RNfa::RState& state = b.nfa.states[s];
                if (state.kind == RNfa::skBytes && b.parser.m_Sets[state.bytes][c])
                    targets.insert(targets.end(), state.out.begin(), state.out.end());
            }
            const std::int16_t accept = accepts[m_NextKind[c]];
            m_Next.push_back(static_cast<std::uint32_t>(idOf(targets, m_PrevKind[c])) |
                             (accept >= 0 ? kAccepts : 0));
            m_Accept.push_back(accept);
        }
        m_Next.push_back(accepts[nkEnd] >= 0 ? kAccepts : 0);
        m_Accept.push_back(accepts[nkEnd]);
    }
    m_Anchored = std::all_of(m_Start.begin() + 1, m_Start.end(), [&](std::size_t xStart) {
        return std::all_of(m_Next.begin() + xStart, m_Next.begin() + xStart + m_RowWidth,
                           [](std::uint32_t xNext) { return xNext == 0; });
    });
    b.nfa.sets = std::move(b.parser.m_Sets);
    b.nfa.groups = b.parser.Groups();
    m_Nfa = std::move(b.nfa);
    MarkUseful();
}

RAutomatonMatch CLW_Automaton::SearchAhead(const char* xBegin, const char* xEnd, const char*& xStart,
                                           CLW_MatchMemo* xMemo) const {
    const auto* begin = reinterpret_cast<const unsigned char*>(xBegin);
    const auto* end = reinterpret_cast<const unsigned char*>(xEnd);
    for (const unsigned char* at = begin;; ++at) {
        const std::size_t state = Start(begin, at);
        const std::size_t column = Column(at, end);
        if (m_Next[state + column] != 0) {
            const RAutomatonMatch match = Walk(state, at, end, xMemo);
            if (match.alternative >= 0) {
                xStart = reinterpret_cast<const char*>(at);
                return match;
            }
        }
        if (at == end) return {};
    }
}

RAutomatonMatch CLW_Automaton::Walk(std::size_t xState, const unsigned char* xAt, const unsigned char* xEnd,
                                    CLW_MatchMemo* xMemo) const {
    RWalk walk{xState, xAt};
    const auto length = static_cast<std::size_t>(xEnd - xAt);
    const bool memo = xMemo && length >= kMemoAfter;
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
                                      CLW_MatchMemo& xMemo) const {
    xMemo.UseInput(xEnd);
    CLW_MatchMemo::RAnswer best;
    for (;;) {
        const auto back = static_cast<std::size_t>(xEnd - xWalk.at);
        if (xMemo.Find(static_cast<int>(xWalk.state), back, best)) break;
        xMemo.Pass(static_cast<int>(xWalk.state), back);
        if (!Run(xWalk, xWalk.at + kMemoDistance)) break;
        if (xWalk.at == xEnd) {
            AcceptAtEnd(xWalk);
            break;
        }
    }
    // A match the memo knows of ends behind any the walk found.
    if (best.alternative < 0 && m_Accept[xWalk.bestCell] >= 0)
        best = {static_cast<std::size_t>(xEnd - xWalk.bestEnd), m_Accept[xWalk.bestCell]};
    xMemo.Settle(best);
    if (best.alternative < 0) return {};
    return {static_cast<int>(xEnd - best.back - xBegin), best.alternative};
}

} // namespace loom
