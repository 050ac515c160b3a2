#pragma once
/// The scanner tables of a generated parser: the four lists of single scanners and the
/// table of composite scanners (one per look-ahead state), built once from the parser's
/// descriptions (expressions, id lists and pair lists) by the set-up members. The parser
/// base derives from this class and owns everything it builds.

#include "runtime/CLW_IdList.h"
#include "runtime/CLW_Scanner.h"
#include "runtime/CLW_SkipScanner.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace loom {

/// Builds and owns a parser's scanners.
template <class C> class CLW_ScannerTables {
public:
    using string_type = std::basic_string<C>;
    /// The generated parser's token table lookup: id -> row.
    using SymbolLookup = const symbol<C>* (*)(int);

    virtual ~CLW_ScannerTables() = default;

    /// Installs the token table lookup; the set-up members read rows through it.
    void SetSymbolLookup(SymbolLookup xLookup) { m_SymbolLookup = xLookup; }

    /// Makes the table of composite scanners with xCount empty entries, one per state.
    void AllocateScanners(int xCount) {
        m_ppScanners = std::vector<std::unique_ptr<CLW_Scanner<C>>>(std::max(xCount, 0));
    }

    /// Number of entries of the composite-scanner table.
    int ScannerCount() const { return static_cast<int>(m_ppScanners.size()); }

    /// The composite scanner of look-ahead state xIndex; null for a negative index or an
    /// empty entry. Throws "scanner index out of range" beyond the table.
    CLW_Scanner<C>* StateScanner(int xIndex) const { return xIndex < 0 ? nullptr : At(m_ppScanners, xIndex); }

    /// Skip scanner xIndex; null for a negative index. Throws beyond the list.
    CLW_SkipScanner<C>* SkipScanner(int xIndex) const {
        return xIndex < 0 ? nullptr : At(m_SkipScanners, xIndex);
    }

    /// Regular-expression scanner xIndex; throws beyond the list.
    CLW_RegexScanner<C>* RegexScanner(int xIndex) const { return At(m_RegexScanners, xIndex); }
    /// Number of regular-expression scanners.
    int RegexScannerCount() const { return static_cast<int>(m_RegexScanners.size()); }
    /// Number of skip scanners.
    int SkipScannerCount() const { return static_cast<int>(m_SkipScanners.size()); }

    /// New ignore scanner over the characters of xText, or over the expression xText.
    void AddIgnoreScanner(const string_type& xText, bool xIsRegex) {
        auto scanner = std::make_unique<CLW_IgnoreScanner<C>>();
        if (xIsRegex)
            scanner->SetRegex(xText);
        else
            scanner->SetChars(xText);
        m_IgnoreScanners.push_back(std::move(scanner));
    }

    /// New empty literal scanner; the second argument is not used.
    void AddLiteralScanner(bool xIgnoreCase, int) {
        auto scanner = std::make_unique<CLW_LiteralScanner<C>>();
        scanner->SetOptions(WithIgnoreCase(SCANNER_OPTIONS, xIgnoreCase));
        m_LiteralScanners.push_back(std::move(scanner));
    }

    /// Adds the rows of the id list xIds to literal scanner xIndex (rows without name skipped).
    void AddLiteralTokens(int xIndex, const char* xIds) {
        CLW_LiteralScanner<C>* scanner = At(m_LiteralScanners, xIndex);
        ForEachId(xIds, [&](int xId) { scanner->AddSymbol(Row(xId)); });
    }

    /// New regular-expression scanner compiled from xPattern.
    void AddRegexScanner(const string_type& xPattern, bool xIgnoreCase, bool xOption) {
        auto scanner =
            std::make_unique<CLW_RegexScanner<C>>(WithIgnoreCase(SCANNER_OPTIONS, xIgnoreCase), xOption);
        scanner->SetRegex(xPattern);
        m_RegexScanners.push_back(std::move(scanner));
    }

    /// Adds the group-to-token pairs of xPairs to regular-expression scanner xIndex.
    void AddRegexGroups(int xIndex, const char* xPairs) { AddGroups(*At(m_RegexScanners, xIndex), xPairs); }

    /// New skip scanner for the SKIP token xSkipId, compiled from xPattern.
    void AddSkipScanner(const string_type& xPattern, int xSkipId, bool xIgnoreCase, bool xOption,
                        bool xRescan) {
        auto scanner = std::make_unique<CLW_SkipScanner<C>>(
            xSkipId, WithIgnoreCase(SCANNER_OPTIONS, xIgnoreCase), xOption, xRescan);
        scanner->SetRegex(xPattern);
        m_SkipScanners.push_back(std::move(scanner));
    }

    /// Adds the group-to-token pairs of xPairs to skip scanner xIndex.
    void AddSkipGroups(int xIndex, const char* xPairs) { AddGroups(*At(m_SkipScanners, xIndex), xPairs); }

    /// Builds the composite scanner of look-ahead state xIndex from single scanners made
    /// before (a negative index: none), replacing one made there before.
    void MakeStateScanner(int xIndex, bool xIgnoreCase, bool xWordBoundary, bool xRunLiteralScan,
                          int xIgnoreIdx, int xLiteralIdx, int xRegexIdx, int xInclusionValue) {
        CheckIndex(xIndex, ScannerCount());
        m_ppScanners[xIndex] = std::make_unique<CLW_Scanner<C>>(
            Optional(m_IgnoreScanners, xIgnoreIdx), Optional(m_LiteralScanners, xLiteralIdx),
            Optional(m_RegexScanners, xRegexIdx), xInclusionValue, xRunLiteralScan, xWordBoundary,
            WithIgnoreCase(SCANNER_OPTIONS, xIgnoreCase));
    }

    /// Adds the ids of xIds to the expected tokens of composite scanner xIndex.
    void AddExpectedTokens(int xIndex, const char* xIds) {
        CLW_Scanner<C>& scanner = Made(xIndex);
        ForEachId(xIds, [&](int xId) { scanner.AddExpected(xId); });
    }

    /// Adds the ids of xIds to the run-time placeholder ids of composite scanner xIndex.
    void AddDynamicTokenIds(int xIndex, const char* xIds) {
        CLW_Scanner<C>& scanner = Made(xIndex);
        ForEachId(xIds, [&](int xId) { scanner.AddDynamicToken(xId); });
    }

protected:
    SymbolLookup m_SymbolLookup = nullptr;                     ///< null until installed
    std::vector<std::unique_ptr<CLW_Scanner<C>>> m_ppScanners; ///< one per look-ahead state
    std::vector<std::unique_ptr<CLW_IgnoreScanner<C>>> m_IgnoreScanners;
    std::vector<std::unique_ptr<CLW_LiteralScanner<C>>> m_LiteralScanners;
    std::vector<std::unique_ptr<CLW_RegexScanner<C>>> m_RegexScanners;
    std::vector<std::unique_ptr<CLW_SkipScanner<C>>> m_SkipScanners;

private:
    static void CheckIndex(int xIndex, std::size_t xSize) {
        if (xIndex < 0 || static_cast<std::size_t>(xIndex) >= xSize)
            throw CLW_Message("scanner index out of range", 0);
    }

    template <class S> static S* At(const std::vector<std::unique_ptr<S>>& xList, int xIndex) {
        CheckIndex(xIndex, xList.size());
        return xList[xIndex].get();
    }

    template <class S> static S* Optional(const std::vector<std::unique_ptr<S>>& xList, int xIndex) {
        return xIndex < 0 ? nullptr : At(xList, xIndex);
    }

    /// The composite scanner made at xIndex; an index outside the table or an entry not
    /// made yet is out of range.
    CLW_Scanner<C>& Made(int xIndex) {
        CLW_Scanner<C>* scanner = At(m_ppScanners, xIndex);
        if (!scanner) throw CLW_Message("scanner index out of range", 0);
        return *scanner;
    }

    /// The row of xId; null without a lookup.
    const symbol<C>* Row(int xId) const { return m_SymbolLookup ? m_SymbolLookup(xId) : nullptr; }

    template <class S> void AddGroups(S& xScanner, const char* xPairs) {
        ForEachPair(xPairs, [&](int xGroup, int xId) { xScanner.AddGroupToken(xGroup, Row(xId)); });
    }
};

} // namespace loom
