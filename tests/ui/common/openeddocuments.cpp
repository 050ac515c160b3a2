#include "tests/ui/common/openeddocuments.h"

#include <QDesktopServices>

COpenedDocuments::COpenedDocuments() {
    QDesktopServices::setUrlHandler("file", this, "Open");
}

COpenedDocuments::~COpenedDocuments() {
    QDesktopServices::unsetUrlHandler("file");
}

void COpenedDocuments::Open(const QUrl& xUrl) {
    m_Paths << xUrl.toLocalFile();
}
