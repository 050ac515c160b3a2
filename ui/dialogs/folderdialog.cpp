/*
 * Sets up the folder dialog on the generic table dialog, with a CFolderTableModel over the same
 * table. ShowFor fixes m_TargetDir first, and both tool commands then use it: AddFolder as the
 * base of the folder-select dialog, SelectFolder to make the chosen path relative. After each
 * change the grid is refreshed and the changed row selected.
 */
#include "ui/dialogs/folderdialog.h"

#include "site/program/programtexts.h"
#include "support/paths/drives.h"
#include "ui/dialogs/foldertablemodel.h"

#include <QHeaderView>
#include <QTableView>

CFolderDialog::CFolderDialog(CFolderTable& xTable, CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : CTableDialog("Folders", new CFolderTableModel(xTable, xDialogs), xTable, xDialogs, xParent),
      m_Folders(xTable), m_FolderSelect(new CFolderSelectDialog(xDialogs, this)) {
    resize(511, 335);
    AddToolButton("folder-new", capAddRow, [this] { AddFolder(); });
    AddToolButton("document-open", capChooseLocalFolder, [this] { SelectFolder(); });
    AddRemoveButtons(xTable);
    View()->verticalHeader()->setDefaultSectionSize(16);
    View()->setColumnWidth(0, 100);
    View()->setColumnWidth(1, 190);
}

bool CFolderDialog::ShowFor(CProjectState& xProject) {
    const CWebSite* site = xProject.m_Pages.GetWebSite();
    // A project without a site passes an empty path to ToAbsolutePath.
    m_Folders.m_TargetDir = xProject.ToAbsolutePath(site ? site->TargetDirectory : std::string());
    return CTableDialog::ShowFor(xProject);
}

void CFolderDialog::AddFolder() {
    if (!m_FolderSelect->Ask("Folders", ProgramText(capName), ProgramText(capLocalFolder),
                             ProgramText(capWebFolder), m_Folders.m_TargetDir))
        return;
    m_Folders.AddFolder(m_FolderSelect->Name(), m_FolderSelect->LocalFolder(), m_FolderSelect->WebFolder());
    Refresh();
    SelectRow(static_cast<int>(m_Folders.Count()) - 1);
}

void CFolderDialog::SelectFolder() {
    const int row = CurrentRow();
    if (row < 0) {
        m_Dialogs.ShowMessage(ProgramText(txtSelectRow), kProductName);
        return;
    }
    const std::string chosen = m_Dialogs.ChooseFolder(m_Folders.m_TargetDir);
    if (chosen.empty()) return;
    const CFolderRow& folder = m_Folders.Row(static_cast<std::size_t>(row));
    // Only the local folder changes; the name and web folder are passed back as they are.
    m_Folders.SetFolder(static_cast<std::size_t>(row), folder.Name,
                        GetRelativePath(m_Folders.m_TargetDir, chosen), folder.WebFolder);
    Refresh();
    SelectRow(row);
}
