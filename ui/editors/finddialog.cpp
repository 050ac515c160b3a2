/*
 * Builds the find dialog in code. The search box is on top, the options sit beside the direction,
 * scope sits beside origin below them, and the buttons are at the bottom. The texts of the
 * controls come from the search resource texts bound to each one. When the dialog is created it
 * fills the search box's list from the stored history and copies the shared settings into the
 * controls. OK writes the trimmed history to the settings file and copies the controls back into
 * the settings; Cancel leaves the settings as they were.
 */
#include "ui/editors/finddialog.h"

#include "support/res/easysearch.h"
#include "ui/platform/restargets.h"
#include "ui/platform/taborder.h"
#include "workspace/editing/findhistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

/// A group box holding xFirst and xSecond above each other.
QGroupBox* Group(QWidget* xpParent, QWidget* xFirst, QWidget* xSecond) {
    // The layout moves both widgets into the box, and the box has xpParent as its parent, so it is
    // deleted with the dialog.
    auto* box = new QGroupBox(xpParent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(xFirst);
    layout->addWidget(xSecond);
    return box;
}

/// The section and key of the search box's history in the settings file.
constexpr const char* kHistoryKey = "Editor/FindHistory";

} // namespace

// Every control is made with the dialog as its parent, so it is deleted with the dialog;
// m_pButtons gets its parent only when it is added to the grid.
TFrmFindDlg::TFrmFindDlg(TEasySearchSettings& xSettings, QWidget* xpParent)
    : QDialog(xpParent), lbTextToFind(new QLabel(this)), cbTextToFind(new QComboBox(this)),
      cbCaseSensitive(new QCheckBox(this)), cbWholeWord(new QCheckBox(this)),
      cbRegularExpr(new QCheckBox(this)), rbGlobal(new QRadioButton(this)),
      rbSelected(new QRadioButton(this)), rbFromCursor(new QRadioButton(this)),
      rbEntireScope(new QRadioButton(this)), rbForward(new QRadioButton(this)),
      rbBackward(new QRadioButton(this)), btOK(new QPushButton("OK", this)), btCancel(new QPushButton(this)),
      btHelp(new QPushButton(this)), m_Settings(xSettings), m_pLayout(new QGridLayout(this)),
      m_pButtons(new QHBoxLayout), m_ResComponents(GetResTexts<CReseasysearch>()) {
    cbTextToFind->setEditable(true);
    // With NoInsert, pressing Enter adds nothing to the list; the list changes only in
    // TrimHistory, on OK.
    cbTextToFind->setInsertPolicy(QComboBox::NoInsert);
    lbTextToFind->setBuddy(cbTextToFind);
    gbOptions = new QGroupBox(this);
    auto* optionsLayout = new QVBoxLayout(gbOptions);
    for (QCheckBox* box : {cbCaseSensitive, cbWholeWord, cbRegularExpr})
        optionsLayout->addWidget(box);
    // The regular-expression box stays hidden and disabled, but LoadSettings checks it and
    // StoreSettings reads it, so the setting's value passes through unchanged.
    cbRegularExpr->setEnabled(false);
    cbRegularExpr->hide();
    rgScope = Group(this, rbGlobal, rbSelected);
    rgOrigin = Group(this, rbFromCursor, rbEntireScope);
    gbDirection = Group(this, rbForward, rbBackward);
    btOK->setDefault(true);
    // The call goes through the virtual function, so an override in a derived dialog runs instead.
    connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The label and the search box take row 0, and the box spans two columns; nothing is placed in
    // rows 1 and 4; the buttons span all three columns of row 5.
    m_pLayout->addWidget(lbTextToFind, 0, 0);
    m_pLayout->addWidget(cbTextToFind, 0, 1, 1, 2);
    m_pLayout->addWidget(gbOptions, 2, 0, 1, 2);
    m_pLayout->addWidget(gbDirection, 2, 2);
    m_pLayout->addWidget(rgScope, 3, 0, 1, 2);
    m_pLayout->addWidget(rgOrigin, 3, 2);
    m_pButtons->addStretch();
    for (QPushButton* button : {btOK, btCancel, btHelp})
        m_pButtons->addWidget(button);
    m_pLayout->addLayout(m_pButtons, 5, 0, 1, 3);

    // Tab goes from the options to the direction on their right, then to scope and origin below
    // them.
    SetTabOrder({cbTextToFind, cbCaseSensitive, cbWholeWord, cbRegularExpr, rbForward, rbBackward, rbGlobal,
                 rbSelected, rbFromCursor, rbEntireScope, btOK, btCancel, btHelp});

    // The controls are bound before the texts are applied; btOK is not bound and keeps its literal
    // "OK".
    BindTexts();
    ApplyTexts(srchFindCaption);
    // The history items go in before LoadSettings empties the edit text, so the box opens with its
    // list filled and nothing typed.
    cbTextToFind->addItems(LoadHistory());
    TFrmFindDlg::LoadSettings();
    cbTextToFind->setFocus();
}

void TFrmFindDlg::BindTexts() {
    m_ResComponents.Insert(LabelTarget(lbTextToFind), srchTextToFind);
    m_ResComponents.Insert(GroupBoxTarget(gbOptions), srchOptions);
    m_ResComponents.Insert(CheckBoxTarget(cbCaseSensitive), srchCaseSensitive);
    m_ResComponents.Insert(CheckBoxTarget(cbWholeWord), srchWholeWords);
    m_ResComponents.Insert(CheckBoxTarget(cbRegularExpr), srchRegularExpr);
    m_ResComponents.Insert(RadioGroupTarget(rgScope), srchScope);
    m_ResComponents.Insert(GroupBoxTarget(gbDirection), srchDirection);
    m_ResComponents.Insert(RadioButtonTarget(rbForward), srchForward);
    m_ResComponents.Insert(RadioButtonTarget(rbBackward), srchBackward);
    m_ResComponents.Insert(RadioGroupTarget(rgOrigin), srchOrigin);
    m_ResComponents.Insert(ButtonTarget(btCancel), srchCancel);
    m_ResComponents.Insert(ButtonTarget(btHelp), srchHelp);
}

void TFrmFindDlg::ApplyTexts(ESearchText xCaption) {
    m_ResComponents.ApplyLanguage();
    setWindowTitle(m_ResComponents.Text(xCaption));
    // Each radio group's item texts are one resource text with the items separated by line breaks;
    // value() gives an empty string for an item that is missing.
    const QStringList scope = m_ResComponents.Text(srchScopeItems).split('\n');
    const QStringList origin = m_ResComponents.Text(srchOriginItems).split('\n');
    rbGlobal->setText(scope.value(0));
    rbSelected->setText(scope.value(1));
    rbFromCursor->setText(origin.value(0));
    rbEntireScope->setText(origin.value(1));
}

void TFrmFindDlg::LoadSettings() {
    m_Settings.ShowNotFound = false;
    cbTextToFind->setEditText(QString());
    cbCaseSensitive->setChecked(m_Settings.CaseSensitive);
    cbWholeWord->setChecked(m_Settings.WholeWordsOnly);
    cbRegularExpr->setChecked(m_Settings.RegularExpr);
    (m_Settings.Direction != 0 ? rbBackward : rbForward)->setChecked(true);
    (m_Settings.Scope != 0 ? rbSelected : rbGlobal)->setChecked(true);
    (m_Settings.Origin != 0 ? rbEntireScope : rbFromCursor)->setChecked(true);
}

void TFrmFindDlg::StoreSettings() {
    m_Settings.TextToFind = cbTextToFind->currentText();
    m_Settings.CaseSensitive = cbCaseSensitive->isChecked();
    m_Settings.WholeWordsOnly = cbWholeWord->isChecked();
    m_Settings.RegularExpr = cbRegularExpr->isChecked();
    // Loading takes any nonzero value as the second choice; storing writes exactly 0 or 1.
    m_Settings.Direction = rbForward->isChecked() ? 0 : 1;
    m_Settings.Scope = rbGlobal->isChecked() ? 0 : 1;
    m_Settings.Origin = rbFromCursor->isChecked() ? 0 : 1;
}

// The history is stored first and the settings next, both before accept, so exec returns Accepted
// only once the settings hold the dialog's values.
void TFrmFindDlg::btOKClick() {
    TrimHistory(cbTextToFind);
    QStringList history;
    for (int i = 0; i < cbTextToFind->count(); ++i)
        history << cbTextToFind->itemText(i);
    // The temporary QSettings is destroyed at the end of the statement, which writes the list to
    // the settings file.
    QSettings("Loomwright", "Quillmark").setValue(kHistoryKey, history);
    StoreSettings();
    accept();
}

void TFrmFindDlg::TrimHistory(QComboBox* xpBox) {
    // The current text goes first, and it also stays among the items after it; ::TrimHistory
    // decides which items remain, with that first item given as the current one.
    const QString current = xpBox->currentText();
    std::vector<std::string> items{current.toStdString()};
    for (int i = 0; i < xpBox->count(); ++i)
        items.push_back(xpBox->itemText(i).toStdString());
    ::TrimHistory(items, items.front());
    xpBox->clear();
    for (const std::string& item : items)
        xpBox->addItem(QString::fromStdString(item));
    // The typed text is put back with setEditText after the list is rebuilt, whichever item ends
    // up first.
    xpBox->setEditText(current);
}

QStringList TFrmFindDlg::LoadHistory() {
    // When no history is stored, the list is empty.
    return QSettings("Loomwright", "Quillmark").value(kHistoryKey).toStringList();
}
