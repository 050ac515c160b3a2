// The [FONTS] section.
#include "site/projectfile/projectlines.h"
#include "site/projectfile/tablesections.h"

#include <string>

void ReadSection(CFontTable& xTable, const loom::CLW_Node<char>& xSection) {
    // The flag is written as a bare line, and any non-empty value for it reads as set.
    xTable.m_UseExternalCss = !xSection.GetAttribute("USE_EXTERNAL_FONTS_CSS").empty();
    auto entry = xSection.FirstChild();
    // Entries are matched to rows by position, not by the TAG written for them. Reading stops when
    // either the entries or the table's fixed Count runs out, so extra entries are ignored and
    // rows without an entry keep their values.
    for (std::size_t i = 0; entry != loom::CLW_Node<char>::npos && i < xTable.Count();
         ++i, entry = entry.NextSibling()) {
        xTable.SetFontRow(i, entry.GetAttribute("NAME"), ReadNumber(entry.GetAttribute("SIZE")),
                          ReadFlag(entry.GetAttribute("BOLD")), ReadFlag(entry.GetAttribute("ITALIC")),
                          ReadFlag(entry.GetAttribute("UNDERLINE")), entry.GetAttribute("COLOR"));
        // Runs only if the file has an entry for the paragraph row, and only after that row has
        // been set from it.
        if (i == ParagraphFontRow) xTable.TakeDefaultFont();
    }
}

void WriteSection(const CFontTable& xTable, std::ostream& xOut) {
    WriteLine(xOut, "[FONTS]");
    if (xTable.m_UseExternalCss) WriteLine(xOut, "USE_EXTERNAL_FONTS_CSS");
    WriteEntries(xOut, xTable, [&](const CFontRow& xRow) {
        // TAG is written so that the file can be read, but ReadSection does not read it back.
        WriteKey(xOut, "TAG", xRow.Tag);
        WriteKey(xOut, "NAME", xRow.FontName);
        WriteKey(xOut, "SIZE", std::to_string(xRow.Size));
        WriteKey(xOut, "BOLD", FlagText(xRow.Bold));
        WriteKey(xOut, "ITALIC", FlagText(xRow.Italic));
        WriteKey(xOut, "UNDERLINE", FlagText(xRow.Underline));
        WriteKey(xOut, "COLOR", xRow.Color);
    });
}
