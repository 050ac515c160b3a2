#pragma once
/// A ternary search tree from texts to records, with the longest-match walks that the
/// literal scanners use.

#include "runtime/CLW_IdSet.h"
#include "runtime/CLW_Message.h"

#include <memory>
#include <string>
#include <vector>

namespace loom {

/// The tree's own upper-casing: ASCII letters only, so that no process locale changes
/// what a scanner recognizes.
template <class C> C TstUpper(C c) {
    return c >= C('a') && c <= C('z') ? C(c - C('a') + C('A')) : c;
}

/// Word characters of the word test: ASCII letters, digits and '_'; bytes above 127
/// never count.
template <class C> bool IsWordChar(C c) {
    return (c >= C('a') && c <= C('z')) || (c >= C('A') && c <= C('Z')) || (c >= C('0') && c <= C('9')) ||
           c == C('_');
}

/// One node per stored character position.
template <class T, class C> struct CLW_TstNode {
    explicit CLW_TstNode(C xSplit) : m_Split(xSplit) {}

    T* m_Data = nullptr;                  ///< record of the text that ends here, or null
    C m_Split;                            ///< this node's character, upper-cased in an ignore-case tree
    std::unique_ptr<CLW_TstNode> m_Low;   ///< texts whose character here orders before
    std::unique_ptr<CLW_TstNode> m_Equal; ///< texts that go on with this character
    std::unique_ptr<CLW_TstNode> m_High;  ///< texts whose character here orders after
};

/// Ternary search tree; characters compare as signed 8-bit values.
template <class T, class C> class CLW_Tst {
public:
    using Node = CLW_TstNode<T, C>;
    using string_type = std::basic_string<C>;

    explicit CLW_Tst(bool xIgnoreCase) : m_IgnoreCase(xIgnoreCase) {}
    CLW_Tst(const CLW_Tst&) = delete;
    CLW_Tst& operator=(const CLW_Tst&) = delete;

    /// Frees the nodes without recursion, so a very long text cannot exhaust the stack.
    virtual ~CLW_Tst() {
        std::vector<std::unique_ptr<Node>> pending;
        pending.push_back(std::move(m_Root));
        while (!pending.empty()) {
            std::unique_ptr<Node> node = std::move(pending.back());
            pending.pop_back();
            if (!node) continue;
            pending.push_back(std::move(node->m_Low));
            pending.push_back(std::move(node->m_Equal));
            pending.push_back(std::move(node->m_High));
        }
    }

    /// Stores xData under xKey; a later insertion of the same text replaces the record.
    void Insert(const string_type& xKey, T* xData) { GetOrCreateNode(xKey)->m_Data = xData; }

    /// The node of xKey's last character, created with the nodes missing on the way.
    /// Throws for an empty key.
    Node* GetOrCreateNode(const string_type& xKey) {
        if (xKey.empty()) throw CLW_Message("attempt to get or create node with NULL key", 0);
        std::unique_ptr<Node>* slot = &m_Root;
        for (std::size_t i = 0;;) {
            const C c = Key(xKey[i]);
            if (!*slot) *slot = std::make_unique<Node>(c);
            Node* node = slot->get();
            if (c == node->m_Split) {
                if (++i == xKey.size()) return node;
                slot = &node->m_Equal;
            } else {
                slot = Before(c, node->m_Split) ? &node->m_Low : &node->m_High;
            }
        }
    }

    /// The node reached by xKey's last character, whether or not a stored text ends there.
    Node* Find(const string_type& xKey) const {
        Node* node = m_Root.get();
        for (std::size_t i = 0; node && i < xKey.size();) {
            const C c = Key(xKey[i]);
            if (c == node->m_Split) {
                if (++i == xKey.size()) return node;
                node = node->m_Equal.get();
            } else {
                node = Before(c, node->m_Split) ? node->m_Low.get() : node->m_High.get();
            }
        }
        return nullptr;
    }

    /// The node of the longest stored text at xCursor that passes the word test (when
    /// xWord); xCursor moves behind it. Null and unmoved when there is none.
    Node* LongestMatch(const C*& xCursor, const C* xEnd, bool xWord) const {
        return Walk(xCursor, xEnd, xWord, nullptr);
    }

    /// As LongestMatch, counting only texts whose record's id is in xExpected.
    Node* LongestExpectedMatch(const C*& xCursor, const C* xEnd, bool xWord,
                               const CLW_IdSet& xExpected) const {
        return Walk(xCursor, xEnd, xWord, &xExpected);
    }

private:
    C Key(C c) const { return m_IgnoreCase ? TstUpper(c) : c; }

    static bool Before(C a, C b) { return static_cast<signed char>(a) < static_cast<signed char>(b); }

    /// A stored text ending at p is refused when a word character follows its last one.
    static bool RefusedByWord(const Node* xNode, const C* p, const C* xEnd) {
        return p != xEnd && IsWordChar(xNode->m_Split) && IsWordChar(*p);
    }

    /// Never backs up: a longer text that fails a test does not hide a shorter one.
    Node* Walk(const C*& xCursor, const C* xEnd, bool xWord, const CLW_IdSet* xExpected) const {
        Node* result = nullptr;
        const C* resultEnd = xCursor;
        const C* p = xCursor;
        for (Node* node = m_Root.get(); node && p < xEnd;) {
            const C c = Key(*p);
            if (c == node->m_Split) {
                ++p;
                if (node->m_Data && !(xWord && RefusedByWord(node, p, xEnd)) &&
                    (!xExpected || xExpected->Contains(node->m_Data->id))) {
                    result = node;
                    resultEnd = p;
                }
                node = node->m_Equal.get();
            } else {
                node = Before(c, node->m_Split) ? node->m_Low.get() : node->m_High.get();
            }
        }
        xCursor = resultEnd;
        return result;
    }

    std::unique_ptr<Node> m_Root;
    bool m_IgnoreCase;
};

} // namespace loom
