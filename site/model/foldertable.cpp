/*
 * Keeps the folder variable rows. Names must be identifiers when added or replaced; rows read back
 * from a project skip that test.
 */
#include "site/model/foldertable.h"

#include "site/model/valuerules.h"
#include "support/paths/drives.h"

#include <utility>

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

// Each local folder is made absolute against the old target and then relative to the new one, so
// "img" under the old target becomes a path from the new target to that same folder.
void CFolderTable::RebaseLocalFolders(const std::string& xOldTarget, const std::string& xNewTarget) {
    for (CFolderRow& row : m_Rows)
        row.LocalFolder = GetRelativePath(xNewTarget, GetAbsolutePath(xOldTarget, row.LocalFolder));
}

void CFolderTable::AppendFolder(CFolderRow xRow) {
    AppendRow(std::move(xRow));
}
