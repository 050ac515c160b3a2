#pragma once
/// The replacement table: site-wide search texts with their replacements, handed to the
/// text-to-HTML converter for every plain-text page, and the [REPLACEMENTS] section.

#include "runtime/CLW_Node.h"
#include "site/model/tablerows.h"

#include <cstddef>
#include <ostream>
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
    /// Writes the [REPLACEMENTS] section: "SEARCH_FOR =" with the search text and
    /// "REPLACE_BY =" with the replacement in literal form per row, then an empty line.
    /// A leading blank or "//" of a replacement is written as an octal escape, so that
    /// the reader does not skip it or take it for a comment.
    void WriteSection(std::ostream& xOut) const;
    /// Adds a row for each child of the parsed [REPLACEMENTS] section (npos: none), the
    /// replacement's escapes expanded; a duplicate search text is dropped. Throws
    /// CWhatError for an escape whose value exceeds 255.
    void ReadSection(const loom::CLW_Node<char>& xSection);
};
