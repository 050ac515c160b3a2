#include "ui/viewer/helppage.h"

#include "ui/platform/settings.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QString HelpStartPage(ELanguage xLanguage) {
    return xLanguage == eGerman ? "../Help/German/Start_ge.html" : "../Help/English/Start_en.html";
}

} // namespace

bool OpenHelp(const QString& xProgramFolder) {
    // Resolved against the program's folder explicitly: the current folder is never changed.
    const QString page = QDir::cleanPath(QDir(xProgramFolder).filePath(HelpStartPage(ReadLanguageSetting())));
    if (!QFileInfo(page).isFile()) return false;
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    return true;
}
