#include "ui/platform/shellopen.h"

#include "ui/platform/encoding.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenDocument(const std::string& xPath) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(FromCp1252(xPath)));
}

void OpenAddress(const QString& xUrl) {
    QDesktopServices::openUrl(QUrl(xUrl));
}
