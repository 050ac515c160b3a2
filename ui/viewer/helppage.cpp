/*
 * Finds the help start page for the language the settings name and opens it. ShowHelp reports only
 * the case where the page exists but the desktop would not show it, and it names the page's path
 * so the user can open it elsewhere.
 */
#include "ui/viewer/helppage.h"

#include "site/program/programtexts.h"
#include "site/program/userdialogs.h"
#include "ui/platform/encoding.h"
#include "ui/platform/settings.h"
#include "ui/platform/shellopen.h"

#include <QDir>
#include <QFileInfo>

QString HelpStartPage(const QString& xProgramFolder) {
    // Any language other than German gets the English page; both pages lie in a Help folder beside
    // the program's folder.
    const char* page =
        ReadLanguageSetting() == eGerman ? "../Help/German/Start_ge.html" : "../Help/English/Start_en.html";
    // Resolved against the program's folder explicitly: the current folder is never changed.
    return QDir::cleanPath(QDir(xProgramFolder).filePath(page));
}

EHelpOpening OpenHelp(const QString& xProgramFolder) {
    const QString page = HelpStartPage(xProgramFolder);
    if (!QFileInfo(page).isFile()) return EHelpOpening::NoPage;
    return OpenLocalFile(page) ? EHelpOpening::Opened : EHelpOpening::NoProgram;
}

void ShowHelp(const QString& xProgramFolder, CUserDialogsAbs& xDialogs) {
    if (OpenHelp(xProgramFolder) != EHelpOpening::NoProgram) return;
    xDialogs.ShowMessage(ProgramText(txtHelpNotShown) + ToCp1252Replacing(HelpStartPage(xProgramFolder)),
                         kProductName);
}
