/*
 * Builds a modal form of three labelled edits with a chooser button beside the local folder, and
 * reuses it for each new row. Ask first runs Prepare, which sets the texts and empties the edits
 * and the remembered choice, then shows the dialog. The chooser writes the same relative path into
 * the local and the web folder and remembers it in m_ChosenFolder. OK runs the accept override,
 * which checks the name, then each folder text, then whether the local folder exists, and leaves
 * the dialog open on the first refusal. The owner reads Name, LocalFolder and WebFolder
 * afterwards.
 */
#include "ui/dialogs/folderselectdialog.h"

#include "site/program/programtexts.h"
#include "support/paths/drives.h"
#include "ui/platform/captions.h"
#include "ui/platform/encoding.h"
#include "workspace/builders/localfolder.h"
#include "workspace/builders/namerule.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

CFolderSelectDialog::CFolderSelectDialog(CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : QDialog(xParent), m_Dialogs(xDialogs), m_NameLabel(new QLabel(this)), m_LocalLabel(new QLabel(this)),
      m_WebLabel(new QLabel(this)), m_Name(new QLineEdit(this)), m_Local(new QLineEdit(this)),
      m_Web(new QLineEdit(this)) {
    resize(550, 288 - 30);
    auto* select = new QToolButton(this);
    select->setText("...");
    connect(select, &QToolButton::clicked, this, &CFolderSelectDialog::SelectFolder);
    auto* localRow = new QHBoxLayout;
    localRow->addWidget(select);
    localRow->addWidget(m_Local, 1);

    auto* buttons = new QDialogButtonBox(this);
    // This is the default button, so Enter accepts. The connected QDialog::accept is virtual and
    // so reaches the override below.
    buttons->addButton("&Ok", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(FromCp1252(ProgramText(capCancel)), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(m_NameLabel, m_Name);
    form->addRow(m_LocalLabel, localRow);
    form->addRow(m_WebLabel, m_Web);
    form->addRow(buttons);
    m_NameLabel->setBuddy(m_Name);
    m_LocalLabel->setBuddy(m_Local);
    m_WebLabel->setBuddy(m_Web);
}

bool CFolderSelectDialog::Ask(const std::string& xCaption, const std::string& xNameLabel,
                              const std::string& xLocalLabel, const std::string& xWebLabel,
                              const std::string& xBaseDir) {
    Prepare(xCaption, xNameLabel, xLocalLabel, xWebLabel, xBaseDir);
    return exec() == QDialog::Accepted;
}

void CFolderSelectDialog::Prepare(const std::string& xCaption, const std::string& xNameLabel,
                                  const std::string& xLocalLabel, const std::string& xWebLabel,
                                  const std::string& xBaseDir) {
    setWindowTitle(FromCp1252(xCaption));
    m_NameLabel->setText(FromCp1252(xNameLabel));
    m_LocalLabel->setText(FromCp1252(xLocalLabel));
    m_WebLabel->setText(FromCp1252(xWebLabel));
    m_BaseDir = xBaseDir;
    // Forgetting the last choice keeps a stale one from skipping the existence check in accept.
    m_ChosenFolder.clear();
    for (QLineEdit* edit : {m_Name, m_Local, m_Web})
        edit->clear();
}

std::string CFolderSelectDialog::Name() const {
    // A text that cannot be converted comes back empty.
    return ToCp1252(m_Name->text()).value_or("");
}

std::string CFolderSelectDialog::LocalFolder() const {
    return ToCp1252(WithoutLineBreaks(m_Local->text())).value_or("");
}

std::string CFolderSelectDialog::WebFolder() const {
    return ToCp1252(WithoutLineBreaks(m_Web->text())).value_or("");
}

void CFolderSelectDialog::SelectFolder() {
    const std::string chosen = m_Dialogs.ChooseFolder(m_BaseDir);
    if (chosen.empty()) return;
    const QString local = FromCp1252(GetRelativePath(m_BaseDir, chosen));
    m_Local->setText(local);
    m_Web->setText(local);
    // Remembered exactly as written, so accept can tell whether the user changed it afterwards.
    m_ChosenFolder = local;
}

void CFolderSelectDialog::accept() {
    if (!CheckName(Name(), m_Dialogs)) return;
    for (const QLineEdit* folder : {m_Local, m_Web}) {
        const std::optional<std::string> text =
            ToCp1252OrRefuse(WithoutLineBreaks(folder->text()), m_Dialogs);
        if (!text || !CheckValue(*text, m_Dialogs)) return;
    }
    // The chooser gave a folder there is; one typed, or typed over, must be there too.
    const bool chosen = !m_ChosenFolder.isEmpty() && m_Local->text() == m_ChosenFolder;
    // For example, if the chooser gave img and the user then typed img2, the texts differ, so img2
    // must pass CheckLocalFolder against m_BaseDir.
    if (!chosen && !CheckLocalFolder(m_BaseDir, LocalFolder(), m_Dialogs)) return;
    QDialog::accept();
}
