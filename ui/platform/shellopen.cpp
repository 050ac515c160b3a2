#include "ui/platform/shellopen.h"

#include "ui/platform/encoding.h"
#include "ui/platform/openerprocess.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace {

CDocumentOpener& DocumentOpener() {
    static CDocumentOpener opener = OpenWithDesktop;
    return opener;
}

} // namespace

bool OpenDocument(const std::string& xPath) {
    return OpenLocalFile(FromCp1252(xPath));
}

bool OpenLocalFile(const QString& xPath) {
    return DocumentOpener()(xPath);
}

bool OpenWithDesktop(const QString& xPath) {
    // Enough for an opener that hands the file on; a failing one says so at once.
    return RunOpener("xdg-open", xPath, std::chrono::seconds(2));
}

CDocumentOpener SetDocumentOpener(CDocumentOpener xOpener) {
    return std::exchange(DocumentOpener(), std::move(xOpener));
}

void OpenAddress(const QString& xUrl) {
    QDesktopServices::openUrl(QUrl(xUrl));
}
