#pragma once
/// A web view for a quick look at one HTML document held in memory: it shows the document as
/// the browser will, and follows no link.

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <string>

/// A page that loads only the document it is given: clicked links, submitted forms and any
/// other navigation of the main frame are refused, so the document stays.
class CQuickLookPage : public QWebEnginePage {
public:
    explicit CQuickLookPage(QObject* xParent = nullptr) : QWebEnginePage(xParent) {}

    /// Loads the document at xUrl.
    void LoadDocument(const QUrl& xUrl);

protected:
    bool acceptNavigationRequest(const QUrl& xUrl, NavigationType xType, bool xIsMainFrame) override;

private:
    QUrl m_Document;
};

/// The view of one document at a time.
class CQuickLookView : public QWebEngineView {
public:
    explicit CQuickLookView(QWidget* xParent = nullptr);
    ~CQuickLookView() override;

    /// Shows xHtml (Windows-1252 text); relative addresses in it are resolved against the
    /// folder xBaseFolder (an absolute path as the project holds it).
    void ShowHtml(const std::string& xHtml, const std::string& xBaseFolder);

private:
    QUrl m_Document;
};
