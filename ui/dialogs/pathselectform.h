#pragma once
/// The folder selection: walks the computer's folders, creates a new folder, and confirms one.
/// Each choice uses a dialog of its own:
///
///     TPathSelect_Form form(parent, dialogs);
///     form.SetFolder(start);
///     if (form.exec() == QDialog::Accepted) use(form.Folder());

#include "ui/platform/textbindings.h"
#include "ui/platform/windowdialogs.h"

#include <QDialog>

class QEvent;
class QFileSystemModel;
class QLabel;
class QMenu;
class QPushButton;
class QShowEvent;
class QTreeView;
class QWidget;

/// The path-selection dialog.
class TPathSelect_Form : public QDialog {
    Q_OBJECT
public:
    /// New folder names are asked and failures reported through xDialogs.
    TPathSelect_Form(QWidget* xpParent, CWindowDialogsAbs& xDialogs);

    /// Makes xFolder current, or the nearest folder above it that exists; an empty one leaves
    /// the program's working folder current. It is kept in sight while the folders on the way
    /// to it are read and sorted, until the user scrolls, clicks or types in the folder list.
    void SetFolder(const QString& xFolder);
    /// The current folder, absolute.
    QString Folder() const;
    /// Asks for a name and creates that folder below the current one (or enters it when it
    /// exists); the "&New Folder" button and the folder list's pop-up item.
    void pmi_CreateDirClick();

protected:
    void showEvent(QShowEvent* xpEvent) override;
    /// Notes the user's first scroll, click or key in the folder list.
    bool eventFilter(QObject* xpWatched, QEvent* xpEvent) override;

private:
    /// The current folder's parents expanded, and the folder scrolled into the middle, sideways
    /// as far as shows its whole name.
    void ShowCurrent();
    /// ShowCurrent, for as long as the user has not taken the folder list in hand.
    void FollowCurrent();

    CWindowDialogsAbs& m_Dialogs;
    QFileSystemModel* m_pModel;
    QWidget* pnl_Top;
    QLabel* l_Select;
    QPushButton* btn_CreateNewDir;
    QTreeView* dlb_Directory;
    QMenu* pm_Directory;
    QAction* pmi_CreateDir;
    QPushButton* btn_Ok;
    QPushButton* btn_Cancel;
    CTextBindings m_ResComponents;
    bool m_FollowCurrent = true;
};
