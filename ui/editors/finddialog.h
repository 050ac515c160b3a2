#pragma once
/// The find dialog of the editors: copies the shared search settings into its controls when created
/// and back when the user confirms; its search box keeps a short history in the settings file
/// (section "Editor", key "FindHistory").

#include "ui/editors/searchsettings.h"
#include "ui/editors/searchtexts.h"
#include "ui/platform/textbindings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

/// The find dialog; one is created for each search.
class TFrmFindDlg : public QDialog {
    Q_OBJECT
public:
    TFrmFindDlg(TEasySearchSettings& xSettings, QWidget* xpParent = nullptr);
    /// Settings to controls; the search box starts empty.
    virtual void LoadSettings();
    /// Controls to settings.
    virtual void StoreSettings();
    /// OK: the history trimmed and stored, the settings stored, the dialog accepted.
    virtual void btOKClick();

    QLabel* lbTextToFind;
    QComboBox* cbTextToFind;
    QGroupBox* gbOptions;
    QCheckBox* cbCaseSensitive;
    QCheckBox* cbWholeWord;
    QCheckBox* cbRegularExpr;
    QGroupBox* rgScope;
    QRadioButton* rbGlobal;
    QRadioButton* rbSelected;
    QGroupBox* rgOrigin;
    QRadioButton* rbFromCursor;
    QRadioButton* rbEntireScope;
    QGroupBox* gbDirection;
    QRadioButton* rbForward;
    QRadioButton* rbBackward;
    QPushButton* btOK;
    QPushButton* btCancel;
    QPushButton* btHelp;

protected:
    /// Binds the find dialog's controls to their texts.
    void BindTexts();
    /// Writes the texts of the bound controls and of the radio-group items; the caption is text xCaption.
    void ApplyTexts(ESearchText xCaption);
    /// The box's history with its current text first, trimmed.
    static void TrimHistory(QComboBox* xpBox);
    /// The search box's history from the settings file.
    static QStringList LoadHistory();

    TEasySearchSettings& m_Settings;
    QGridLayout* m_pLayout;
    QHBoxLayout* m_pButtons; ///< the row of buttons at the bottom
    CTextBindings m_ResComponents;
};
