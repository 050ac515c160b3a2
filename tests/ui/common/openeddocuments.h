#pragma once
/// Stand-ins for the desktop's opener, so that tests see what would open without starting a
/// browser: one inside the test (COpenedDocuments), and a program named "xdg-open" on PATH
/// (CXdgOpenOnPath) that the program's own opener finds and runs. Stand-in programs are shell
/// scripts (WriteScript).

#include "ui/platform/shellopen.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

/// Writes xPath as a shell script of the lines xBody, which its owner may run.
void WriteScript(const QString& xPath, const QByteArray& xBody);

/// While it lives, every local file the program opens lands in m_Paths instead, as shown.
class COpenedDocuments {
public:
    COpenedDocuments();
    ~COpenedDocuments();
    COpenedDocuments(const COpenedDocuments&) = delete;
    COpenedDocuments& operator=(const COpenedDocuments&) = delete;

    QStringList m_Paths; ///< the local paths, in the order they were opened

private:
    CDocumentOpener m_Replaced;
};

/// While it lives, the program opens files with the desktop's opener (OpenWithDesktop), and the
/// only "xdg-open" on PATH is a stand-in that notes each file and ends with xStatus (3 is
/// xdg-open's "no method available"); without a status, PATH has no "xdg-open" at all.
class CXdgOpenOnPath {
public:
    explicit CXdgOpenOnPath(std::optional<int> xStatus);
    ~CXdgOpenOnPath();
    CXdgOpenOnPath(const CXdgOpenOnPath&) = delete;
    CXdgOpenOnPath& operator=(const CXdgOpenOnPath&) = delete;

    /// The files handed to the stand-in, in order.
    QStringList Paths() const;

private:
    QTemporaryDir m_Folder;
    QByteArray m_Path; ///< PATH before
    CDocumentOpener m_Replaced;
};
