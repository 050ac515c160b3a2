#pragma once
/// The replacement table: site-wide search texts with their replacements, handed to the
/// text-to-HTML converter for every plain-text page.

#include "site/model/tablerows.h"

#include <cstddef>
#include <string>

/// One replacement: every occurrence of Search in a page's text becomes Replacement.
struct CReplacementRow {
    std::string Search;      ///< the search text
    std::string Replacement; ///< usually an HTML fragment
};

/// The rows in the order they were added. Every change but Empty sets both change flags.
class CReplacementTable : public CTableRows<CReplacementRow> {
public:
    /// Appends a row; false, and nothing changes, when a row's search text equals xSearch
    /// ignoring case, or when xSearch cannot be stored (see IsStorableSearch).
    bool AddReplacement(const std::string& xSearch, const std::string& xReplacement);
    /// Overwrites both texts of a row, as an edit in place does, without the duplicate
    /// test; false, and nothing changes, for a search text that cannot be stored.
    bool SetReplacementRow(std::size_t xRow, const std::string& xSearch, const std::string& xReplacement);
    /// True for a search text that the section gives back unchanged: the search text is
    /// stored raw, so it must not begin with a blank, a tab or "//", nor hold CR or LF.
    static bool IsStorableSearch(const std::string& xSearch);
};
