#include "tests/ui/common/openeddocuments.h"

#include <QFile>
#include <gtest/gtest.h>

COpenedDocuments::COpenedDocuments()
    : m_Replaced(SetDocumentOpener([this](const QString& xPath) {
          m_Paths << xPath;
          return true;
      })) {}

COpenedDocuments::~COpenedDocuments() {
    SetDocumentOpener(std::move(m_Replaced));
}

void WriteScript(const QString& xPath, const QByteArray& xBody) {
    QFile script(xPath);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly)) << xPath.toStdString();
    script.write("#!/bin/sh\n" + xBody);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

CXdgOpenOnPath::CXdgOpenOnPath(std::optional<int> xStatus)
    : m_Path(qgetenv("PATH")), m_Replaced(SetDocumentOpener(OpenWithDesktop)) {
    if (xStatus)
        WriteScript(m_Folder.filePath("xdg-open"), QString("printf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                                                       .arg(m_Folder.filePath("opened"))
                                                       .arg(*xStatus)
                                                       .toUtf8());
    // PATH becomes this folder alone, so no other xdg-open can be found.
    qputenv("PATH", QFile::encodeName(m_Folder.path()));
}

CXdgOpenOnPath::~CXdgOpenOnPath() {
    qputenv("PATH", m_Path);
    SetDocumentOpener(std::move(m_Replaced));
}

QStringList CXdgOpenOnPath::Paths() const {
    QFile opened(m_Folder.filePath("opened"));
    if (!opened.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(opened.readAll()).split('\n', Qt::SkipEmptyParts);
}
