#pragma once
/// The run-time token scanner: texts added while a parse runs, each as a literal of a
/// declared placeholder token. Texts live per level (level 0 for the parse itself, level
/// d for a look-ahead d deep, dropped when it ends) and, within a level, optionally
/// under a scope name that must be on the deepest level's scope list to be recognized.

#include "runtime/CLW_LiteralScanner.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace loom {

/// Scanner of run-time tokens, owned by a plug-in.
template <class C> class CLW_DynamicScanner : public CLW_LocalScanner<C> {
public:
    using string_type = std::basic_string<C>;
    using Declared = std::map<std::string, const symbol<C>*>;
    using Literals = CLW_LiteralScanner<C>;

    /// One level of texts and scope names.
    class CDynScannerData {
    public:
        CDynScannerData(const Declared* xDeclared, bool xIgnoreCase)
            : m_Literals(NewLiterals(xIgnoreCase)), m_Declared(xDeclared), m_IgnoreCase(xIgnoreCase) {}

        /// Adds xText for the placeholder xName at xLevel levels below this one, unless a
        /// level on the way already holds that very text.
        void Insert(const string_type& xText, const std::string& xName, const std::string& xScope,
                    int xLevel) {
            if (xLevel > 0) {
                if (!m_Literals->ContainsText(xText)) Deeper().Insert(xText, xName, xScope, xLevel - 1);
                return;
            }
            const auto declared = m_Declared->find(xName);
            if (declared == m_Declared->end()) throw CLW_Message("placeholder token is not declared", 0);
            std::unique_ptr<Literals>& scanner = xScope.empty() ? m_Literals : m_Named[xScope];
            if (!scanner) scanner = NewLiterals(m_IgnoreCase);
            scanner->AddLiteral(xText, declared->second);
        }

        /// Forgets the texts of xScope, or every text of the level for an empty scope.
        void ClearTokens(const std::string& xScope, int xLevel) {
            if (xLevel > 0) {
                if (m_Deeper) m_Deeper->ClearTokens(xScope, xLevel - 1);
            } else if (xScope.empty()) {
                m_Literals = NewLiterals(m_IgnoreCase);
                m_Named.clear();
            } else {
                m_Named.erase(xScope);
            }
        }

        /// Makes xScope the innermost scope name.
        void PushScope(const std::string& xScope, int xLevel) {
            if (xLevel > 0) return Deeper().PushScope(xScope, xLevel - 1);
            m_Scopes.push_front(xScope);
        }

        /// Removes the innermost scope name.
        void PopScope(int xLevel) {
            if (xLevel > 0) {
                if (m_Deeper) m_Deeper->PopScope(xLevel - 1);
            } else if (!m_Scopes.empty()) {
                m_Scopes.pop_front();
            }
        }

        /// Removes every scope name and the found scope.
        void ClearScopes(int xLevel) {
            if (xLevel > 0) {
                if (m_Deeper) m_Deeper->ClearScopes(xLevel - 1);
                return;
            }
            m_FoundScope.clear();
            m_Scopes.clear();
        }

        /// Deeper levels first, then this level's scoped texts for the scope names of the
        /// deepest level, then its plain texts; the first scanner that finds a text wins.
        bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool xWord, const std::deque<std::string>& xScopes) {
            if (m_Declared->empty()) return false;
            if (m_Deeper && m_Deeper->Scan(xMatch, xEnd, xWord, xScopes)) return true;
            m_FoundScope.clear();
            if (!xScopes.empty() && !xScopes.front().empty()) {
                for (const std::string& scope : xScopes) {
                    const auto named = m_Named.find(scope);
                    if (named != m_Named.end() && named->second->Scan(xMatch, xEnd, xWord)) {
                        m_FoundScope = scope;
                        return true;
                    }
                }
            }
            return m_Literals->Scan(xMatch, xEnd, xWord);
        }

        /// The next level, or null.
        CDynScannerData* GetDeeper() const { return m_Deeper.get(); }
        /// Drops every deeper level.
        void DropDeeper() { m_Deeper.reset(); }
        /// Scope names, innermost first.
        const std::deque<std::string>& Scopes() const { return m_Scopes; }
        /// Scope name of the scanner that made the last match at this level.
        const std::string& FoundScope() const { return m_FoundScope; }

    private:
        static std::unique_ptr<Literals> NewLiterals(bool xIgnoreCase) {
            auto scanner = std::make_unique<Literals>();
            scanner->SetOptions(WithIgnoreCase(SCANNER_OPTIONS, xIgnoreCase));
            return scanner;
        }

        /// The next level, created with a copy of this level's scope names when missing.
        CDynScannerData& Deeper() {
            if (!m_Deeper) {
                m_Deeper = std::make_unique<CDynScannerData>(m_Declared, m_IgnoreCase);
                m_Deeper->m_Scopes = m_Scopes;
            }
            return *m_Deeper;
        }

        std::unique_ptr<Literals> m_Literals;                     ///< texts without scope name
        std::map<std::string, std::unique_ptr<Literals>> m_Named; ///< texts per scope name
        std::deque<std::string> m_Scopes;                         ///< innermost first
        std::string m_FoundScope;
        const Declared* m_Declared; ///< the owner's placeholders
        bool m_IgnoreCase;
        std::unique_ptr<CDynScannerData> m_Deeper;
    };

    /// Run-time tokens are case-sensitive unless xOptions holds the ignore-case bit.
    explicit CLW_DynamicScanner(int xOptions = SCANNER_OPTIONS)
        : m_Options(xOptions),
          m_FirstLevel(std::make_unique<CDynScannerData>(&m_Declared, (xOptions & SCANNER_ICASE) != 0)) {}
    CLW_DynamicScanner(const CLW_DynamicScanner&) = delete;
    CLW_DynamicScanner& operator=(const CLW_DynamicScanner&) = delete;

    /// Declares a placeholder token by its name; a name keeps its first record.
    void DeclareToken(const symbol<C>* xSymbol) {
        if (xSymbol && xSymbol->name) m_Declared.emplace(xSymbol->name, xSymbol);
    }

    /// Adds xText as a token of the placeholder xName at level xLevel; false for an
    /// undeclared name or an empty text.
    bool AddToken(const string_type& xText, const std::string& xName, int xLevel) {
        return AddToken(xText, xName, std::string(), xLevel);
    }

    /// As AddToken, filed under the scope name xScope (none when empty).
    bool AddToken(const string_type& xText, const std::string& xName, const std::string& xScope, int xLevel) {
        if (xText.empty() || !m_Declared.count(xName)) return false;
        m_FirstLevel->Insert(xText, xName, xScope, xLevel);
        m_EverAdded = true;
        return true;
    }

    /// False while no text was ever added, so that a scan can be left out: most parses
    /// declare placeholders without giving them a text.
    bool MayHoldTexts() const { return m_EverAdded; }

    /// Forgets the texts of xScope (all texts for an empty scope) at level xLevel.
    void ClearTokens(const std::string& xScope, int xLevel) { m_FirstLevel->ClearTokens(xScope, xLevel); }
    /// Makes xScope the innermost scope name of level xLevel.
    void PushScope(const std::string& xScope, int xLevel) { m_FirstLevel->PushScope(xScope, xLevel); }
    /// Removes the innermost scope name of level xLevel.
    void PopScope(int xLevel) { m_FirstLevel->PopScope(xLevel); }
    /// Removes every scope name of level xLevel.
    void ClearScopes(int xLevel) { m_FirstLevel->ClearScopes(xLevel); }

    /// The innermost scope name of the deepest level, or an empty text.
    std::string ScopeStr() const {
        const auto& scopes = Deepest().Scopes();
        return scopes.empty() ? std::string() : scopes.front();
    }

    /// Drops the levels xDepth and deeper, when a look-ahead of that depth ends.
    void TruncateData(int xDepth) {
        if (xDepth <= 0) return;
        CDynScannerData* level = m_FirstLevel.get();
        for (int i = 1; i < xDepth && level->GetDeeper(); ++i)
            level = level->GetDeeper();
        level->DropDeeper();
    }

    /// The option word.
    int Options() const { return m_Options; }

    /// Level 0, with what look-aheads added tried first.
    const CDynScannerData& FirstLevel() const { return *m_FirstLevel; }

    /// Finds a run-time text at the cursor (xWord: the word test of the literal scanner).
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, bool xWord) override {
        return m_FirstLevel->Scan(xMatch, xEnd, xWord, Deepest().Scopes());
    }

private:
    const CDynScannerData& Deepest() const {
        const CDynScannerData* level = m_FirstLevel.get();
        while (level->GetDeeper())
            level = level->GetDeeper();
        return *level;
    }

    int m_Options;
    Declared m_Declared;
    std::unique_ptr<CDynScannerData> m_FirstLevel;
    bool m_EverAdded = false; ///< a text was added at some level (cleared texts leave it set)
};

} // namespace loom
