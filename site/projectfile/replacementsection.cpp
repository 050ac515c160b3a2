// The [REPLACEMENTS] section.
#include "site/projectfile/projectlines.h"
#include "site/projectfile/tablesections.h"
#include "support/text/text.h"

#include <string>

namespace {

// The replacement in literal form, its first character escaped where the project reader
// would skip a blank or take "//" for the start of a comment.
std::string StoredReplacement(const std::string& xReplacement) {
    const std::string literal = Literal(xReplacement);
    if (literal.starts_with(' ')) return "\\040" + literal.substr(1);
    if (literal.starts_with("//")) return "\\057" + literal.substr(1);
    return literal;
}

} // namespace

void ReadSection(CReplacementTable& xTable, const loom::CLW_Node<char>& xSection) {
    for (auto entry = xSection.FirstChild(); entry != loom::CLW_Node<char>::npos;
         entry = entry.NextSibling()) {
        const std::string replacement = ExpandEscapesCopy(entry.GetAttribute("REPLACE_BY"));
        xTable.AddReplacement(entry.GetAttribute("SEARCH_FOR"), replacement);
    }
}

void WriteSection(const CReplacementTable& xTable, std::ostream& xOut) {
    WriteLine(xOut, "[REPLACEMENTS]");
    for (const CReplacementRow& row : xTable) {
        WriteKey(xOut, "SEARCH_FOR", row.Search, " =");
        WriteKey(xOut, "REPLACE_BY", StoredReplacement(row.Replacement), " =");
    }
    WriteLine(xOut);
}
