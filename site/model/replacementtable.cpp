#include "site/model/replacementtable.h"

#include "runtime/Cp1252Regex.h"
#include "site/projectfile/projectlines.h"
#include "support/utltext.h"

#include <algorithm>
#include <locale>

namespace {

// The replacement in literal form, its first character escaped where the project reader
// would skip a blank or take "//" for the start of a comment.
std::string StoredReplacement(const std::string& xReplacement) {
    const std::string literal = Literal(xReplacement);
    if (literal.starts_with(' ')) return "\\040" + literal.substr(1);
    if (literal.starts_with("//")) return "\\057" + literal.substr(1);
    return literal;
}

// Letters of Windows-1252 in either case count as one ("\xC4" and "\xE4"), as the
// locale-aware comparison of the search texts takes them.
bool EqualIgnoringCase(const std::string& xA, const std::string& xB) {
    const auto& ctype = std::use_facet<std::ctype<char>>(loom::Cp1252Locale());
    return std::equal(xA.begin(), xA.end(), xB.begin(), xB.end(),
                      [&](char a, char b) { return ctype.tolower(a) == ctype.tolower(b); });
}

} // namespace

bool CReplacementTable::IsStorableSearch(const std::string& xSearch) {
    return !xSearch.starts_with(' ') && !xSearch.starts_with('\t') && !xSearch.starts_with("//") &&
           xSearch.find_first_of("\r\n") == std::string::npos;
}

bool CReplacementTable::AddReplacement(const std::string& xSearch, const std::string& xReplacement) {
    if (!IsStorableSearch(xSearch)) return false;
    const bool taken = std::any_of(m_Rows.begin(), m_Rows.end(), [&](const CReplacementRow& row) {
        return EqualIgnoringCase(row.Search, xSearch);
    });
    if (taken) return false;
    m_Rows.emplace_back();
    SetReplacementRow(m_Rows.size() - 1, xSearch, xReplacement);
    return true;
}

bool CReplacementTable::SetReplacementRow(std::size_t xRow, const std::string& xSearch,
                                          const std::string& xReplacement) {
    if (!IsStorableSearch(xSearch)) return false;
    m_Rows.at(xRow) = {xSearch, xReplacement};
    MarkChanged();
    return true;
}

void CReplacementTable::ReadSection(const loom::CLW_Node<char>& xSection) {
    for (auto entry = xSection.FirstChild(); entry != loom::CLW_Node<char>::npos;
         entry = entry.NextSibling()) {
        const std::string replacement = ExpandEscapesCopy(entry.GetAttribute("REPLACE_BY"));
        AddReplacement(entry.GetAttribute("SEARCH_FOR"), replacement);
    }
}

void CReplacementTable::WriteSection(std::ostream& xOut) const {
    WriteLine(xOut, "[REPLACEMENTS]");
    for (const CReplacementRow& row : m_Rows) {
        WriteKey(xOut, "SEARCH_FOR", row.Search, " =");
        WriteKey(xOut, "REPLACE_BY", StoredReplacement(row.Replacement), " =");
    }
    WriteLine(xOut);
}
