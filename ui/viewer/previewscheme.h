#pragma once
/// The program's own URL scheme through which the web views get their documents: a document
/// handed over in memory, and every file it refers to by an address relative to its folder, or by a
/// file address, which is read through the scheme too. Unlike QWebEnginePage::setContent it takes
/// documents of any size.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

/// Registers the scheme; must run once before the QApplication is made.
void RegisterPreviewScheme();

/// Serves the documents held in memory by their address and any other address of the scheme
/// from the file at its path, read off the window's thread as previewfile.h reads it; a file it does
/// not read is not found, and the document shows without it.
class CPreviewSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    /// The handler of the default profile, installed there on first use with the redirection of its
    /// file addresses.
    static CPreviewSchemeHandler& Instance();

    /// Holds xHtml (Windows-1252 text) as a document in the folder xBaseFolder (an absolute
    /// path), so that relative addresses in it reach the files of that folder; gives its address.
    QUrl Hold(const QByteArray& xHtml, const QString& xBaseFolder);
    /// Forgets the document at xUrl.
    void Release(const QUrl& xUrl);

    void requestStarted(QWebEngineUrlRequestJob* xJob) override;

private:
    CPreviewSchemeHandler() = default;

    QHash<QUrl, QByteArray> m_Documents;
    quint64 m_LastDocument = 0;
};
