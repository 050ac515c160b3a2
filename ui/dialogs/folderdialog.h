#pragma once
/// The folder dialog: the folder table in a grid, rows added through the folder-select
/// dialog, local folders chosen with the path-selection dialog.

#include "site/model/foldertable.h"
#include "ui/dialogs/folderselectdialog.h"
#include "ui/dialogs/tabledialog.h"

/// Edits a project's folder table.
class CFolderDialog : public CTableDialog {
public:
    CFolderDialog(CFolderTable& xTable, CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);

    /// Sets the target folder local folders are relative to from the project's site, then
    /// shows the dialog; true when the table changed.
    bool ShowFor(CProjectState& xProject) override;

    /// The tool buttons' commands.
    void AddFolder();
    void SelectFolder();

    CFolderSelectDialog* FolderSelect() const { return m_FolderSelect; }

private:
    CFolderTable& m_Folders;
    CFolderSelectDialog* m_FolderSelect;
};
