#include "ui/viewer/previewscheme.h"

#include "ui/viewer/previewfile.h"

#include <QBuffer>
#include <QDir>
#include <QFutureWatcher>
#include <QMimeDatabase>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

// Constants, not objects: the scheme may be registered while static objects are still being made.
constexpr char SchemeName[] = "quillview";
// A host is needed so that the browser resolves relative addresses against the document.
constexpr char SchemeHost[] = "local";

QUrl SchemeUrl(const QString& xPath) {
    QUrl url;
    url.setScheme(SchemeName);
    url.setHost(SchemeHost);
    url.setPath(xPath);
    return url;
}

// The browser reads a file address itself, a FIFO with a thread that waits for a writer for good, and
// the program cannot end while it waits: such an address is read as the scheme's own files are.
class CFileAddressRedirect : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& rInfo) override {
        if (rInfo.requestUrl().isLocalFile()) rInfo.redirect(SchemeUrl(rInfo.requestUrl().path()));
    }
};

void Reply(QWebEngineUrlRequestJob* xJob, const QByteArray& xType, const QByteArray& xContent) {
    auto* buffer = new QBuffer(xJob);
    buffer->setData(xContent);
    xJob->reply(xType, buffer);
}

} // namespace

void RegisterPreviewScheme() {
    QWebEngineUrlScheme scheme(SchemeName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Pages refer to images and style sheets by local paths, as they do in the target folder.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

CPreviewSchemeHandler& CPreviewSchemeHandler::Instance() {
    static CPreviewSchemeHandler* handler = [] {
        auto* created = new CPreviewSchemeHandler;
        QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
        created->setParent(profile);
        profile->installUrlSchemeHandler(SchemeName, created);
        profile->setUrlRequestInterceptor(new CFileAddressRedirect(profile));
        return created;
    }();
    return *handler;
}

QUrl CPreviewSchemeHandler::Hold(const QByteArray& xHtml, const QString& xBaseFolder) {
    // The browser asks for the address with "." and ".." resolved: so must the key be.
    const QString folder = QDir::cleanPath(xBaseFolder);
    QUrl url = SchemeUrl(folder.endsWith('/') ? folder : folder + '/');
    // Each document its own address, so that showing a new one is always a new load.
    url.setQuery(QUrlQuery{{"document", QString::number(++m_LastDocument)}});
    m_Documents.insert(url, xHtml);
    return url;
}

void CPreviewSchemeHandler::Release(const QUrl& xUrl) {
    m_Documents.remove(xUrl);
}

void CPreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob* xJob) {
    const auto document = m_Documents.constFind(xJob->requestUrl());
    if (document != m_Documents.constEnd()) {
        Reply(xJob, "text/html;charset=windows-1252", *document);
        return;
    }
    // The watcher goes with the job when the browser gives the request up: the file read is dropped.
    const QString path = xJob->requestUrl().path();
    auto* read = new QFutureWatcher<TPreviewFile>(xJob);
    connect(read, &QFutureWatcherBase::finished, xJob, [xJob, read, path] {
        const TPreviewFile file = read->result();
        if (file)
            Reply(xJob, QMimeDatabase().mimeTypeForFileNameAndData(path, *file).name().toUtf8(), *file);
        else
            xJob->fail(QWebEngineUrlRequestJob::UrlNotFound);
    });
    read->setFuture(ReadPreviewFile(path));
}
