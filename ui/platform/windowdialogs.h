#pragma once
/// Every question and chooser the window shows, behind one interface: the window and its dialogs
/// ask through it, CQtDialogs shows the real dialogs, and tests script the answers with a fake.
/// Texts and paths cross it as Windows-1252 bytes, as the core holds them; a message that shows
/// characters Windows-1252 cannot hold crosses as Unicode text.

#include "site/model/Htmlcolorconversions.h"
#include "site/model/fontstyle.h"
#include "site/program/userdialogs.h"

#include <QString>
#include <optional>
#include <string>

/// What a file chooser starts from.
struct CFileChoice {
    std::string m_StartFolder; ///< absolute folder the chooser opens in; empty: the current one
    std::string m_FileName;    ///< name proposed in the chooser
    std::string m_DefaultExt;  ///< appended to a name typed without one ("tpl")
    std::string m_Filter;      ///< "description|pattern|description|pattern..."
    bool m_MayCreate = false;  ///< opening: a name that does not exist yet may be chosen
};

/// The window's dialogs: messages and questions, and the choosers of files, folders, colours,
/// fonts and texts. Every chooser gives nothing (or false) when the user cancels.
class CWindowDialogsAbs : public CUserDialogsAbs {
public:
    /// Shows the Unicode text xText as ShowMessage shows a message captioned xCaption.
    virtual void ShowUnicodeMessage(const QString& xText, const std::string& xCaption) = 0;
    /// Absolute path of a file to open.
    virtual std::string ChooseFileToOpen(const CFileChoice& xChoice) = 0;
    /// Absolute path of a file to save into.
    virtual std::string ChooseFileToSave(const CFileChoice& xChoice) = 0;
    /// Absolute path of a folder, chosen in the folder selection starting at xStartFolder.
    virtual std::string ChooseFolder(const std::string& xStartFolder) = 0;
    /// A colour, the chooser starting from the colour picked last.
    virtual std::optional<TColor> ChooseColor() = 0;
    /// Lets the user change xFont, its colour included; false (xFont unchanged) when cancelled.
    virtual bool ChooseFont(CFont& xFont) = 0;
    /// A line of text asked with xPrompt in a box captioned xCaption, starting with xValue.
    virtual std::optional<std::string> AskText(const std::string& xCaption, const std::string& xPrompt,
                                               const std::string& xValue) = 0;
};
