/*
 * Reads an expression's text into an RSyntaxTree by recursive descent: Read calls Alternation,
 * which calls Sequence, which calls Atom and Quantified, and Group starts over at Alternation for
 * the text inside its parentheses. Each step appends its node to the tree after its kids and
 * returns the new node's index, so a parent's kids always come before it. Byte-matching atoms
 * become 256-bit sets through AtomBytes, which asks the library and keeps each answer per atom and
 * options under a mutex. Syntax outside the subset stops reading through RefuseExpression, which
 * throws std::invalid_argument.
 */
#include "runtime/CLW_ExpressionReader.h"

#include "runtime/Cp1252Regex.h"

#include <array>
#include <cctype>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace loom {

namespace {

using ByteSet = std::bitset<256>;

/// Reads the supported syntax into a tree; sets and escapes are handed to AtomBytes.
class CExpressionReader {
public:
    // Holds only a reference to xPattern, which must outlive the reader; ReadExpression keeps the
    // reader within the call.
    CExpressionReader(const std::string& xPattern, int xOptions) : m_Text(xPattern), m_Options(xOptions) {}

    RSyntaxTree Read() {
        m_Tree.root = Alternation();
        // Sequence stops only at the end, '|' or ')', and Alternation takes every '|', so a
        // leftover character here can only be a ')' with no opening.
        if (m_Pos != m_Text.size()) RefuseExpression(m_Text, "an unbalanced ')'");
        return std::move(m_Tree);
    }

private:
    // Callers hold node indices, not references, because a later push_back may move the vector's
    // elements.
    int Add(RSyntaxNode xNode) {
        m_Tree.nodes.push_back(std::move(xNode));
        return static_cast<int>(m_Tree.nodes.size()) - 1;
    }

    bool At(char c) const { return m_Pos < m_Text.size() && m_Text[m_Pos] == c; }

    int Alternation() {
        std::vector<int> branches{Sequence()};
        while (At('|')) {
            ++m_Pos;
            branches.push_back(Sequence());
        }
        // A lone branch is returned as it is. An empty branch, as after the bar in "a|", is an
        // nkConcat with no kids.
        if (branches.size() == 1) return branches[0];
        return Add({RSyntaxNode::nkAlt, -1, asBufferStart, 0, -1, 0, branches});
    }

    int Sequence() {
        std::vector<int> items;
        while (m_Pos < m_Text.size() && !At('|') && !At(')')) {
            int item = Atom();
            // Quantifiers may stack: "a{2}{3}" is a {3,3} repeat of a {2,2} repeat.
            while (m_Pos < m_Text.size() && std::string("*+?{").find(m_Text[m_Pos]) != std::string::npos) {
                if (m_Tree.nodes[item].kind == RSyntaxNode::nkAssert)
                    RefuseExpression(m_Text, "a repeated assertion");
                item = Quantified(item);
            }
            items.push_back(item);
        }
        if (items.size() == 1) return items[0];
        return Add({RSyntaxNode::nkConcat, -1, asBufferStart, 0, -1, 0, items});
    }

    int Quantified(int xItem) {
        int min = 0, max = -1;
        // '*' keeps the defaults 0 and -1 (no upper bound), '+' gives 1 to -1, and '?' gives 0 to
        // 1.
        const char c = m_Text[m_Pos++];
        if (c == '+') min = 1;
        if (c == '?') max = 1;
        if (c == '{') {
            min = Number();
            max = min;
            if (At(',')) {
                ++m_Pos;
                // "{2,}" gives min 2 and max -1, "{2,5}" gives 2 to 5, and "{5,2}" is refused
                // below.
                max = At('}') ? -1 : Number();
            }
            if (!At('}') || (max != -1 && max < min)) RefuseExpression(m_Text, "a malformed bound");
            ++m_Pos;
        }
        // A '?' or '+' directly after any quantifier would make it lazy or possessive, so it is
        // refused rather than read as a new quantifier.
        if (At('?') || At('+')) RefuseExpression(m_Text, "lazy or possessive quantifiers");
        return Add({RSyntaxNode::nkRepeat, -1, asBufferStart, min, max, 0, {xItem}});
    }

    int Number() {
        const std::size_t start = m_Pos;
        while (m_Pos < m_Text.size() && m_Text[m_Pos] >= '0' && m_Text[m_Pos] <= '9')
            ++m_Pos;
        // Allowing at most four digits keeps a bound at 9999 or below, so stoi cannot overflow.
        // RefuseExpression never returns, so stoi never sees an empty text.
        if (m_Pos == start || m_Pos - start > 4) RefuseExpression(m_Text, "a malformed bound");
        return std::stoi(m_Text.substr(start, m_Pos - start));
    }

    int Atom() {
        // ')' and '|' never reach here because Sequence stops at them. '.' goes to Bytes like any
        // single character.
        const char c = m_Text[m_Pos];
        if (c == '(') return Group();
        if (c == '[') return Bytes(SetExtent());
        if (c == '\\') return Escape();
        if (c == '$') {
            ++m_Pos;
            return Assert(asLineEnd);
        }
        if (std::string("^*+?{").find(c) != std::string::npos)
            RefuseExpression(m_Text, std::string("'") + c + "' here");
        return Bytes(m_Pos + 1);
    }

    int Group() {
        // Only capturing groups are read. The number is taken at the '(' before the inner text, so
        // in "((a)b)" the outer group is 1 and the inner group is 2.
        if (m_Text.compare(m_Pos, 2, "(?") == 0) RefuseExpression(m_Text, "(? constructs");
        ++m_Pos;
        const int group = ++m_Tree.groups;
        const int inner = Alternation();
        if (!At(')')) RefuseExpression(m_Text, "an unclosed group");
        ++m_Pos;
        return Add({RSyntaxNode::nkGroup, -1, asBufferStart, 0, -1, group, {inner}});
    }

    /// The end of the bracket set at the cursor, by the library's rules.
    std::size_t SetExtent() const {
        std::size_t j = m_Pos + 1;
        // A ']' right after "[" or "[^" is a member, not the end, as in "[]a]".
        if (j < m_Text.size() && m_Text[j] == '^') ++j;
        if (j < m_Text.size() && m_Text[j] == ']') ++j;
        while (j < m_Text.size() && m_Text[j] != ']') {
            // A "[:class:]" is skipped whole, so its ']' does not close the set; a backslash skips
            // the byte after it.
            if (m_Text[j] == '[' && j + 1 < m_Text.size() && m_Text[j + 1] == ':') {
                const std::size_t close = m_Text.find(":]", j + 2);
                if (close == std::string::npos) RefuseExpression(m_Text, "an unclosed class");
                j = close + 2;
            } else if (m_Text[j] == '[' && j + 1 < m_Text.size() &&
                       (m_Text[j + 1] == '=' || m_Text[j + 1] == '.')) {
                RefuseExpression(m_Text, "collating elements");
            } else {
                j += m_Text[j] == '\\' ? 2 : 1;
            }
        }
        if (j >= m_Text.size()) RefuseExpression(m_Text, "an unclosed set");
        return j + 1;
    }

    int Escape() {
        if (m_Pos + 1 >= m_Text.size()) RefuseExpression(m_Text, "a trailing backslash");
        const char c = m_Text[m_Pos + 1];
        const std::string assertions = "Az<>";
        const std::size_t assertion = assertions.find(c);
        if (assertion != std::string::npos) {
            m_Pos += 2;
            // The index in "Az<>" picks the assertion: 'A' gives buffer start, 'z' buffer end, '<'
            // word start and '>' word end.
            return Assert(static_cast<EAssertion>(assertion == 0   ? asBufferStart
                                                  : assertion == 1 ? asBufferEnd
                                                  : assertion == 2 ? asWordStart
                                                                   : asWordEnd));
        }
        if (c == 'x') {
            // Takes at most two hexadecimal digits after \x. The atom handed to AtomBytes is the
            // escape up to where they end.
            std::size_t end = m_Pos + 2;
            while (end < m_Text.size() && end < m_Pos + 4 &&
                   std::isxdigit(static_cast<unsigned char>(m_Text[end])))
                ++end;
            if (end == m_Pos + 2) RefuseExpression(m_Text, "\\x without two hexadecimal digits");
            return Bytes(end);
        }
        const bool letterOrDigit = std::isalnum(static_cast<unsigned char>(c));
        // Any other escaped character that is not a letter or digit is a two-byte atom that
        // matches that character.
        if (letterOrDigit && std::string("dDwWsStnrf").find(c) == std::string::npos)
            RefuseExpression(m_Text, std::string("the escape \\") + c);
        return Bytes(m_Pos + 2);
    }

    int Assert(EAssertion xAssertion) { return Add({RSyntaxNode::nkAssert, -1, xAssertion, 0, -1, 0, {}}); }

    /// A node for the bytes that the text from the cursor to xEnd matches.
    int Bytes(std::size_t xEnd) {
        m_Tree.sets.push_back(AtomBytes(m_Text.substr(m_Pos, xEnd - m_Pos), m_Options));
        m_Pos = xEnd;
        return Add(
            {RSyntaxNode::nkBytes, static_cast<int>(m_Tree.sets.size()) - 1, asBufferStart, 0, -1, 0, {}});
    }

    const std::string& m_Text;
    int m_Options;
    std::size_t m_Pos = 0;
    RSyntaxTree m_Tree;
};

} // namespace

RSyntaxTree ReadExpression(const std::string& xPattern, int xOptions) {
    return CExpressionReader(xPattern, xOptions).Read();
}

// A literal byte or an escaped special character matches itself alone when case counts,
// which spares the library's compile.
std::bitset<256> AtomBytes(const std::string& xAtom, int xOptions) {
    ByteSet bytes;
    // Without icase, "a" gives the set {'a'} and "\." gives {'.'} without compiling anything.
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
    // The set is stored while the lock is still held, so each atom and option word is compiled at
    // most once per process.
    s_Known.emplace(std::make_pair(xAtom, xOptions), bytes);
    return bytes;
}

// Every caller relies on this never returning; the message names the construct and the whole
// pattern.
void RefuseExpression(const std::string& xPattern, const std::string& xWhat) {
    throw std::invalid_argument("the scanner automaton does not support " + xWhat + " in \"" + xPattern +
                                "\"");
}

} // namespace loom
