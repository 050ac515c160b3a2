#pragma once
/// The window's dialogs shown with Qt: message boxes, file, folder, colour, font and text choosers.

#include "ui/platform/windowdialogs.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

/// A chooser filter "description|pattern|..." as a Qt file dialog takes it ("Text (*.txt);;all (*)");
/// "*.*" becomes "*", which also matches names without a dot.
QString QtFileFilter(const std::string& xFilter);

/// CWindowDialogsAbs with real dialogs over xpParent. Paths the user chooses that Windows-1252 cannot
/// hold are refused with a message, as if the chooser had been cancelled.
class CQtDialogs : public CWindowDialogsAbs {
public:
    /// Dialogs over xpParent (may be null); xProjectFolder tells where the project-file
    /// chooser starts (none: in the home folder).
    CQtDialogs(QWidget* xpParent, std::function<std::string()> xProjectFolder = {});

    void ShowMessage(const std::string& xText, const std::string& xCaption) override;
    void ShowUnicodeMessage(const QString& xText, const std::string& xCaption) override;
    bool AskYesNo(const std::string& xText, const std::string& xCaption, EDefaultButton xDefault) override;
    EAnswer AskYesNoCancel(const std::string& xText, const std::string& xCaption) override;
    std::string ChooseProjectFileToSave() override;
    std::string ChooseFileToOpen(const CFileChoice& xChoice) override;
    std::string ChooseFileToSave(const CFileChoice& xChoice) override;
    std::string ChooseFolder(const std::string& xStartFolder) override;
    std::optional<TColor> ChooseColor() override;
    bool ChooseFont(CFont& xFont) override;
    std::optional<std::string> AskText(const std::string& xCaption, const std::string& xPrompt,
                                       const std::string& xValue) override;

private:
    /// Shows a file dialog set up from xChoice; the chosen path as core bytes, or empty.
    std::string ChooseFile(const CFileChoice& xChoice, bool xSave);
    /// The chosen path as core bytes; empty (after a message) when it cannot be stored.
    std::string ToCorePath(const QString& xPath);

    QPointer<QWidget> m_pParent;
    std::function<std::string()> m_ProjectFolder;
    QColor m_LastColor = Qt::white;
};
