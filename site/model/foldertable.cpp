#include "site/model/foldertable.h"

#include "site/projectfile/projectlines.h"
#include "support/utlfilesystem.h"

bool CFolderTable::AddFolder(const std::string& xName, const std::string& xLocal, const std::string& xWeb) {
    if (!IsIdentifier(xName)) return false;
    AppendRow({xName, xLocal, xWeb});
    return true;
}

void CFolderTable::AddDefaultFolders() {
    AddFolder("img", "img", "img");
    AddFolder("css", "css", "css");
}

bool CFolderTable::SetFolder(std::size_t xRow, const std::string& xName, const std::string& xLocal,
                             const std::string& xWeb) {
    if (xRow >= m_Rows.size() || !IsIdentifier(xName)) return false;
    m_Rows[xRow] = {xName, xLocal, xWeb};
    MarkChanged();
    return true;
}

void CFolderTable::RebaseLocalFolders(const std::string& xOldTarget, const std::string& xNewTarget) {
    for (CFolderRow& row : m_Rows)
        row.LocalFolder = GetRelativePath(xNewTarget, GetAbsolutePath(xOldTarget, row.LocalFolder));
}

void CFolderTable::ReadSection(const loom::CLW_Node<char>& xSection) {
    for (auto entry = xSection.FirstChild(); entry != loom::CLW_Node<char>::npos; entry = entry.NextSibling())
        AppendRow({entry.GetAttribute("NAME"), entry.GetAttribute("LOCAL_FOLDER"),
                   entry.GetAttribute("WEB_FOLDER")});
}

void CFolderTable::WriteSection(std::ostream& xOut) const {
    WriteLine(xOut, "[FOLDERS]");
    WriteEntries(xOut, m_Rows, [&](const CFolderRow& xRow) {
        WriteKey(xOut, "NAME", xRow.Name);
        WriteKey(xOut, "LOCAL_FOLDER", xRow.LocalFolder);
        WriteKey(xOut, "WEB_FOLDER", xRow.WebFolder);
    });
}
