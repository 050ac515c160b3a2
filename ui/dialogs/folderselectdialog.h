#pragma once
/// The folder-select dialog: name, local folder and web folder of a new row of the folder
/// table, the local folder chosen with the path-selection dialog.

#include "ui/platform/windowdialogs.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;

/// Collects a new folder row. The local folder is chosen with the chooser button or typed; a
/// typed one must exist. What cannot be taken keeps the dialog open, and the user is told why.
class CFolderSelectDialog : public QDialog {
public:
    /// A dialog that chooses folders and says what it refuses through xDialogs.
    explicit CFolderSelectDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);

    /// Sets caption and labels (Windows-1252) and the folder local folders are relative to,
    /// and empties the edits.
    void Prepare(const std::string& xCaption, const std::string& xNameLabel, const std::string& xLocalLabel,
                 const std::string& xWebLabel, const std::string& xBaseDir);
    /// Prepares the dialog and shows it modally. True for OK.
    bool Ask(const std::string& xCaption, const std::string& xNameLabel, const std::string& xLocalLabel,
             const std::string& xWebLabel, const std::string& xBaseDir);

    /// The texts of the edits (after OK they are known to be storable).
    std::string Name() const;
    std::string LocalFolder() const;
    std::string WebFolder() const;

    /// Runs the chooser button: the chosen folder, relative to the base folder where it can
    /// be, into the local and the web folder.
    void SelectFolder();
    /// OK: refused while the name breaks the name rule, a text cannot be stored, or the local
    /// folder, unless the chooser put it there, names no folder there is (CheckLocalFolder).
    void accept() override;

private:
    CWindowDialogsAbs& m_Dialogs;
    std::string m_BaseDir;
    QString m_ChosenFolder; ///< what the chooser put into the local folder
    QLabel* m_NameLabel;
    QLabel* m_LocalLabel;
    QLabel* m_WebLabel;
    QLineEdit* m_Name;
    QLineEdit* m_Local;
    QLineEdit* m_Web;
};
