#pragma once
/// The replace dialog: the find dialog with a replacement box (sharing the search box's history),
/// the prompt option and "Replace All".

#include "ui/editors/finddialog.h"

/// The replace dialog; one is created for each replacement.
class TFrmReplDlg : public TFrmFindDlg {
    Q_OBJECT
public:
    TFrmReplDlg(TEasySearchSettings& xSettings, QWidget* xpParent = nullptr);
    void LoadSettings() override;
    void StoreSettings() override;
    void btOKClick() override;

    QLabel* lbReplaceWith;
    QComboBox* cbReplaceWith;
    QCheckBox* chbPromptOnReplace;
    QPushButton* btReplaceAll;

private:
    bool m_AllClicked = false;
};
