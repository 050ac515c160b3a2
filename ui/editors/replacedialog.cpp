/*
 * Extends the find dialog with a replacement box, a prompt-on-replace option and a Replace All
 * button, placed into the base dialog's grid, option group and button row. The constructor adds
 * and registers these widgets and then loads the settings. LoadSettings and StoreSettings wrap the
 * base versions and add the two replace fields of the shared settings. Replace All goes through
 * the same OK handler as OK, with a flag that the handler copies into the settings and then
 * clears.
 */
#include "ui/editors/replacedialog.h"

#include "ui/platform/restargets.h"
#include "ui/platform/taborder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TFrmReplDlg::TFrmReplDlg(TEasySearchSettings& xSettings, QWidget* xpParent)
    : TFrmFindDlg(xSettings, xpParent), lbReplaceWith(new QLabel(this)), cbReplaceWith(new QComboBox(this)),
      chbPromptOnReplace(new QCheckBox(this)), btReplaceAll(new QPushButton(this)) {
    cbReplaceWith->setEditable(true);
    // With NoInsert, pressing Enter does not add the typed text to the list, so the list holds
    // only the loaded history.
    cbReplaceWith->setInsertPolicy(QComboBox::NoInsert);
    cbReplaceWith->addItems(LoadHistory()); // the search box's history serves both
    lbReplaceWith->setBuddy(cbReplaceWith);
    m_pLayout->addWidget(lbReplaceWith, 1, 0);
    m_pLayout->addWidget(cbReplaceWith, 1, 1, 1, 2);
    gbOptions->layout()->addWidget(chbPromptOnReplace);
    // Index 2 puts Replace All after the first two widgets of the button row; the tab order below
    // likewise places it between OK and Cancel.
    m_pButtons->insertWidget(2, btReplaceAll);
    SetTabOrder({cbTextToFind, cbReplaceWith, cbCaseSensitive, cbWholeWord, cbRegularExpr, chbPromptOnReplace,
                 rbForward, rbBackward, rbGlobal, rbSelected, rbFromCursor, rbEntireScope, btOK, btReplaceAll,
                 btCancel, btHelp});
    // The flag is set before the shared OK handler runs, so that handler can tell Replace All from
    // a plain OK.
    connect(btReplaceAll, &QPushButton::clicked, this, [this] {
        m_AllClicked = true;
        btOKClick();
    });

    m_ResComponents.Insert(LabelTarget(lbReplaceWith), srchReplaceWith);
    m_ResComponents.Insert(CheckBoxTarget(chbPromptOnReplace), srchPromptOnReplace);
    m_ResComponents.Insert(ButtonTarget(btReplaceAll), srchReplaceAll);
    ApplyTexts(srchReplaceCaption);
    // Runs after the replace widgets exist, so the replacement text and prompt option are filled
    // in along with the base fields.
    TFrmReplDlg::LoadSettings();
}

void TFrmReplDlg::LoadSettings() {
    TFrmFindDlg::LoadSettings();
    cbReplaceWith->setEditText(m_Settings.ReplaceWith);
    chbPromptOnReplace->setChecked(m_Settings.PromptOnReplace);
}

void TFrmReplDlg::StoreSettings() {
    TFrmFindDlg::StoreSettings();
    m_Settings.ReplaceWith = cbReplaceWith->currentText();
    m_Settings.PromptOnReplace = chbPromptOnReplace->isChecked();
}

void TFrmReplDlg::btOKClick() {
    TrimHistory(cbReplaceWith);
    TFrmFindDlg::btOKClick();
    // The flag is copied after the base handler has run and is then cleared, so a later plain OK
    // stores ReplaceAll as false.
    m_Settings.ReplaceAll = m_AllClicked;
    m_AllClicked = false;
}
