#pragma once
/// The literal scanner: the longest literal text at the cursor, looked up in a ternary
/// search tree of every literal the scanner knows.

#include "runtime/CLW_LocalScanner.h"
#include "runtime/CLW_Tst.h"

#include <memory>
#include <string>

namespace loom {

/// Writes a literal token of xLength characters for xSymbol into xMatch.
template <class C> void SetLiteralMatch(CLW_Match<C>& xMatch, const symbol<C>* xSymbol, int xLength) {
    xMatch.m_Matched = true;
    xMatch.m_Length = xLength;
    xMatch.m_Kind = tkLiteral;
    xMatch.m_Symbol = xSymbol;
    xMatch.m_SkipId = -1;
}

/// Recognizes literal tokens (keywords, punctuation, run-time texts).
template <class C> class CLW_LiteralScanner : public CLW_LocalScanner<C> {
public:
    using Tree = CLW_Tst<const symbol<C>, C>;
    using string_type = std::basic_string<C>;

    /// The option word; only its ignore-case bit matters, read when the first text is added.
    int Options() const { return m_Options; }
    /// Sets the option word.
    void SetOptions(int xOptions) { m_Options = xOptions; }

    /// Adds a token-table row under its own text; a row without a name is skipped.
    void AddSymbol(const symbol<C>* xSymbol) {
        if (xSymbol && xSymbol->name) AddLiteral(xSymbol->text ? xSymbol->text : string_type(), xSymbol);
    }

    /// Adds xText for the record xSymbol; an empty text throws.
    void AddLiteral(const string_type& xText, const symbol<C>* xSymbol) {
        if (!m_Tree) m_Tree = std::make_unique<Tree>((m_Options & SCANNER_ICASE) != 0);
        m_Tree->Insert(xText, xSymbol);
    }

    /// Whether a stored text is or begins with xText.
    bool Contains(const string_type& xText) const { return m_Tree && m_Tree->Find(xText); }

    /// Whether xText itself is stored.
    bool ContainsText(const string_type& xText) const {
        const auto* node = m_Tree ? m_Tree->Find(xText) : nullptr;
        return node && node->m_Data;
    }

    /// The tree, or null while the scanner knows no text.
    const Tree* GetTree() const { return m_Tree.get(); }

    /// Writes the longest literal at the cursor, unless xMatch holds a literal at least as
    /// long; a held expression, skip or end-of-input match is always replaced.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool xWord) override {
        if (!m_Tree) return false;
        const C* cursor = xMatch.m_Begin;
        const auto* node = m_Tree->LongestMatch(cursor, xEnd, xWord);
        if (!node) return false;
        const int length = LengthOf(xMatch.m_Begin, cursor);
        if (xMatch.m_Matched && length <= xMatch.m_Length && xMatch.m_Kind < tkRegex) return false;
        SetLiteralMatch(xMatch, node->m_Data, length);
        return true;
    }

private:
    int m_Options = SCANNER_OPTIONS;
    std::unique_ptr<Tree> m_Tree; ///< created with the first text
};

} // namespace loom
