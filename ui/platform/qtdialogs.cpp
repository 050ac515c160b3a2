/*
 * Puts the window's dialog interface on Qt's stock dialogs, converting between Windows-1252 core
 * strings and QString at each boundary. Both file choosers share ChooseFile, which translates the
 * core filter format and checks the start folder. Chosen paths and typed text pass through
 * ToCp1252OrRefuse, so text Windows-1252 cannot hold comes back empty or as no value. The colour
 * chooser starts from its last pick. The folder chooser is the program's own form and is given
 * these dialogs.
 */
#include "ui/platform/qtdialogs.h"

#include "site/program/programtexts.h"
#include "ui/dialogs/pathselectform.h"
#include "ui/platform/colors.h"
#include "ui/platform/encoding.h"
#include "ui/platform/fontcolordialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

/// xDefault NoButton leaves the default to Qt: the first button that accepts.
QMessageBox::StandardButton Ask(QWidget* xpParent, const std::string& xText, const std::string& xCaption,
                                QMessageBox::StandardButtons xButtons,
                                QMessageBox::StandardButton xDefault = QMessageBox::NoButton) {
    return QMessageBox::question(xpParent, FromCp1252(xCaption), FromCp1252(xText), xButtons, xDefault);
}

} // namespace

QString QtFileFilter(const std::string& xFilter) {
    // Parts pair up as description and pattern, and an odd trailing part is dropped. For example,
    // "Text files (*.txt)|*.txt;*.md|All|*.*" gives "Text files (*.txt *.md);;All (*)".
    const QStringList parts = FromCp1252(xFilter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // A parenthesised list at the end of the description is removed, because the line gets the
        // real patterns appended.
        description.remove(QRegularExpression("\\s*\\([^()]*\\)\\s*$"));
        QString patterns = parts[i + 1];
        patterns.replace("*.*", "*").replace(';', ' ');
        filters << QString("%1 (%2)").arg(description, patterns);
    }
    return filters.join(";;");
}

CQtDialogs::CQtDialogs(QWidget* xpParent, std::function<std::string()> xProjectFolder)
    : m_pParent(xpParent), m_ProjectFolder(std::move(xProjectFolder)) {}

void CQtDialogs::ShowMessage(const std::string& xText, const std::string& xCaption) {
    ShowUnicodeMessage(FromCp1252(xText), xCaption);
}

void CQtDialogs::ShowUnicodeMessage(const QString& xText, const std::string& xCaption) {
    QMessageBox::information(m_pParent, FromCp1252(xCaption), xText);
}

bool CQtDialogs::AskYesNo(const std::string& xText, const std::string& xCaption, EDefaultButton xDefault) {
    // Only Yes gives true; No is the default button only when the caller asks for it.
    return Ask(m_pParent, xText, xCaption, QMessageBox::Yes | QMessageBox::No,
               xDefault == EDefaultButton::No ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes;
}

EAnswer CQtDialogs::AskYesNoCancel(const std::string& xText, const std::string& xCaption) {
    switch (Ask(m_pParent, xText, xCaption, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return EAnswer::Yes;
    case QMessageBox::No:
        return EAnswer::No;
    // Any result other than Yes or No, such as closing the box, counts as Cancel.
    default:
        return EAnswer::Cancel;
    }
}

std::string CQtDialogs::ChooseProjectFileToSave() {
    CFileChoice choice;
    // Without a project-folder function the chooser starts in the home folder. A home path that
    // Windows-1252 cannot hold leaves the start folder empty.
    choice.m_StartFolder = m_ProjectFolder ? m_ProjectFolder() : ToCp1252(QDir::homePath()).value_or("");
    choice.m_DefaultExt = "wst";
    choice.m_Filter = ProgramText(txtProjectFilter);
    return ChooseFileToSave(choice);
}

std::string CQtDialogs::ChooseFileToOpen(const CFileChoice& xChoice) {
    return ChooseFile(xChoice, false);
}

std::string CQtDialogs::ChooseFileToSave(const CFileChoice& xChoice) {
    return ChooseFile(xChoice, true);
}

std::string CQtDialogs::ChooseFile(const CFileChoice& xChoice, bool xSave) {
    QFileDialog dialog(m_pParent, QString(), QString(), QtFileFilter(xChoice.m_Filter));
    // Given a folder that is not there, the dialog would offer its name as the file name.
    const QString folder = FromCp1252(xChoice.m_StartFolder);
    dialog.setDirectory(QFileInfo(folder).isDir() ? folder : QDir::homePath());
    dialog.setAcceptMode(xSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving, or an open that may create a file, accepts names that do not exist yet; a plain open
    // accepts only existing files.
    dialog.setFileMode(xSave || xChoice.m_MayCreate ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(FromCp1252(xChoice.m_DefaultExt));
    if (!xChoice.m_FileName.empty()) dialog.selectFile(FromCp1252(xChoice.m_FileName));
    // Cancelling and an empty selection both give the empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return ToCorePath(dialog.selectedFiles().first());
}

std::string CQtDialogs::ChooseFolder(const std::string& xStartFolder) {
    TPathSelect_Form form(m_pParent, *this);
    form.SetFolder(FromCp1252(xStartFolder));
    return form.exec() == QDialog::Accepted ? ToCorePath(form.Folder()) : std::string();
}

std::optional<TColor> CQtDialogs::ChooseColor() {
    // Starts from the last colour chosen here, white at first; cancelling leaves that colour
    // unchanged.
    const QColor color = QColorDialog::getColor(m_LastColor, m_pParent);
    if (!color.isValid()) return std::nullopt;
    m_LastColor = color;
    return FromQColor(color);
}

bool CQtDialogs::ChooseFont(CFont& xFont) {
    CFontColorDialog dialog(xFont, m_pParent);
    if (dialog.exec() != QDialog::Accepted) return false;
    xFont = dialog.Font();
    return true;
}

std::optional<std::string> CQtDialogs::AskText(const std::string& xCaption, const std::string& xPrompt,
                                               const std::string& xValue) {
    bool ok = false;
    const QString text = QInputDialog::getText(m_pParent, FromCp1252(xCaption), FromCp1252(xPrompt),
                                               QLineEdit::Normal, FromCp1252(xValue), &ok);
    if (!ok) return std::nullopt;
    // The text goes through WithoutLineBreaks before conversion. A refused conversion gives no
    // value, just as a cancel does.
    return ToCp1252OrRefuse(WithoutLineBreaks(text), *this);
}

std::string CQtDialogs::ToCorePath(const QString& xPath) {
    if (xPath.isEmpty()) return {};
    // Separators are made native before conversion, and a refused path becomes empty.
    return ToCp1252OrRefuse(QDir::toNativeSeparators(xPath), *this).value_or("");
}
