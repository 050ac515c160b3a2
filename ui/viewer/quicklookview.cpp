/*
 * Shows one in-memory document through the preview scheme. ShowHtml releases the previous
 * document, holds the new one under a fresh address and loads it. The page then refuses every
 * navigation of the main frame except to that address.
 */
#include "ui/viewer/quicklookview.h"

#include "ui/platform/encoding.h"
#include "ui/viewer/previewscheme.h"

void CQuickLookPage::LoadDocument(const QUrl& xUrl) {
    m_Document = xUrl;
    load(xUrl);
}

bool CQuickLookPage::acceptNavigationRequest(const QUrl& xUrl, NavigationType xType, bool xIsMainFrame) {
    // Links and forms are refused in every frame; other navigations are refused only in the main
    // frame.
    if (xType == NavigationTypeLinkClicked || xType == NavigationTypeFormSubmitted) return false;
    // Frames of the document may load what they refer to; the document itself stays.
    return !xIsMainFrame || xUrl == m_Document;
}

CQuickLookView::CQuickLookView(QWidget* xParent) : QWebEngineView(xParent) {
    setPage(new CQuickLookPage(this));
}

CQuickLookView::~CQuickLookView() {
    // Drops the held document from the shared handler; before the first ShowHtml the address is
    // empty and matches no held document.
    CPreviewSchemeHandler::Instance().Release(m_Document);
}

void CQuickLookView::ShowHtml(const std::string& xHtml, const std::string& xBaseFolder) {
    CPreviewSchemeHandler& documents = CPreviewSchemeHandler::Instance();
    documents.Release(m_Document);
    m_Document = documents.Hold(QByteArray::fromStdString(xHtml), FromCp1252(xBaseFolder));
    static_cast<CQuickLookPage*>(page())->LoadDocument(m_Document);
}
