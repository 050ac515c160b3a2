#pragma once
/// The program's help: a start page per language in the "Help" folder beside the program's
/// folder, opened with the desktop's browser.

#include <QString>

class CUserDialogsAbs;

/// What became of a request for help.
enum class EHelpOpening {
    Opened,   ///< the desktop showed the start page
    NoPage,   ///< the start page of the language is not installed
    NoProgram ///< the page is there, but the desktop could not show it (OpenLocalFile)
};

/// The start page of the language the settings name now, below xProgramFolder.
QString HelpStartPage(const QString& xProgramFolder);

/// Opens HelpStartPage with the desktop's browser when the page exists.
EHelpOpening OpenHelp(const QString& xProgramFolder);

/// Help as the menu gives it: OpenHelp, and when the desktop could not show the page,
/// a message through xDialogs that names it, so that the user can open it elsewhere. A missing
/// page says nothing.
void ShowHelp(const QString& xProgramFolder, CUserDialogsAbs& xDialogs);
