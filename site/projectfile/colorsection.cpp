// The [COLORS] section.
#include "site/projectfile/projectlines.h"
#include "site/projectfile/tablesections.h"

// Adds one row per child node, in file order, reading the attributes by name. An entry that lacks
// an attribute passes whatever GetAttribute returns for a missing one.
void ReadSection(CColorTable& xTable, const loom::CLW_Node<char>& xSection) {
    for (auto entry = xSection.FirstChild(); entry != loom::CLW_Node<char>::npos; entry = entry.NextSibling())
        xTable.AppendColor(entry.GetAttribute("COMMENT"), entry.GetAttribute("CONSTANT"),
                           entry.GetAttribute("COLOR"));
}

// The keys are written in the order CONSTANT, COLOR, COMMENT. Reading looks them up by name, so
// this order need not match the argument order of AppendColor.
void WriteSection(const CColorTable& xTable, std::ostream& xOut) {
    WriteLine(xOut, "[COLORS]");
    WriteEntries(xOut, xTable, [&](const CColorRow& xRow) {
        WriteKey(xOut, "CONSTANT", xRow.Constant);
        WriteKey(xOut, "COLOR", xRow.Color);
        WriteKey(xOut, "COMMENT", xRow.Explanation);
    });
}
