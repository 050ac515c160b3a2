/*
 * Adds and overwrites replacement rows. Both go through SetReplacementRow, so the storability test
 * and MarkChanged sit in one place, while only AddReplacement refuses duplicates.
 */
#include "site/model/replacementtable.h"

#include "runtime/Cp1252Regex.h"

#include <algorithm>
#include <locale>

namespace {

// Letters of Windows-1252 in either case count as one ("\xC4" and "\xE4"), as the
// locale-aware comparison of the search texts takes them.
bool EqualIgnoringCase(const std::string& xA, const std::string& xB) {
    // The Windows-1252 locale's ctype facet folds letters beyond ASCII as well.
    const auto& ctype = std::use_facet<std::ctype<char>>(loom::Cp1252Locale());
    // The four-iterator std::equal is false when the lengths differ, so "ab" and "abc" are no
    // duplicates.
    return std::equal(xA.begin(), xA.end(), xB.begin(), xB.end(),
                      [&](char a, char b) { return ctype.tolower(a) == ctype.tolower(b); });
}

} // namespace

bool CReplacementTable::IsStorableSearch(const std::string& xSearch) {
    // An empty search text passes each of these tests.
    return !xSearch.starts_with(' ') && !xSearch.starts_with('\t') && !xSearch.starts_with("//") &&
           xSearch.find_first_of("\r\n") == std::string::npos;
}

bool CReplacementTable::AddReplacement(const std::string& xSearch, const std::string& xReplacement) {
    if (!IsStorableSearch(xSearch)) return false;
    const bool taken = std::any_of(m_Rows.begin(), m_Rows.end(), [&](const CReplacementRow& row) {
        return EqualIgnoringCase(row.Search, xSearch);
    });
    if (taken) return false;
    // The empty row is appended first so SetReplacementRow can reach it by index; its storability
    // test cannot fail here, as it was checked above.
    m_Rows.emplace_back();
    SetReplacementRow(m_Rows.size() - 1, xSearch, xReplacement);
    return true;
}

bool CReplacementTable::SetReplacementRow(std::size_t xRow, const std::string& xSearch,
                                          const std::string& xReplacement) {
    if (!IsStorableSearch(xSearch)) return false;
    // at throws std::out_of_range for an index beyond the table, before anything changes.
    m_Rows.at(xRow) = {xSearch, xReplacement};
    MarkChanged();
    return true;
}
