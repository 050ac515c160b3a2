// The [FOLDERS] section.
#include "site/projectfile/projectlines.h"
#include "site/projectfile/tablesections.h"

// Each child node becomes one folder row built from its NAME, LOCAL_FOLDER and WEB_FOLDER
// attributes, in file order. The attributes are fetched by name, so their order within an entry
// does not matter.
void ReadSection(CFolderTable& xTable, const loom::CLW_Node<char>& xSection) {
    for (auto entry = xSection.FirstChild(); entry != loom::CLW_Node<char>::npos; entry = entry.NextSibling())
        xTable.AppendFolder({entry.GetAttribute("NAME"), entry.GetAttribute("LOCAL_FOLDER"),
                             entry.GetAttribute("WEB_FOLDER")});
}

// The key names must stay the same as those ReadSection asks for, or a written project would read
// back with empty folder fields.
void WriteSection(const CFolderTable& xTable, std::ostream& xOut) {
    WriteLine(xOut, "[FOLDERS]");
    WriteEntries(xOut, xTable, [&](const CFolderRow& xRow) {
        WriteKey(xOut, "NAME", xRow.Name);
        WriteKey(xOut, "LOCAL_FOLDER", xRow.LocalFolder);
        WriteKey(xOut, "WEB_FOLDER", xRow.WebFolder);
    });
}
