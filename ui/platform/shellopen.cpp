#include "ui/platform/shellopen.h"

#include "ui/platform/encoding.h"

#include <QDesktopServices>
#include <QUrl>

void OpenDocument(const std::string& xPath) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(FromCp1252(xPath)));
}

void OpenAddress(const QString& xUrl) {
    QDesktopServices::openUrl(QUrl(xUrl));
}
