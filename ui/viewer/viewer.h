#pragma once
/// The viewer: a maximised window that shows the preview of a page or of the layout as the
/// browser will show it, without following its links.

#include "ui/viewer/quicklookview.h"

#include <QDialog>

#include <string>

class QPushButton;
class QVBoxLayout;

/// The window "HTML Viewer" with its "Close" button above the document. Escape closes it
/// wherever the focus is, also inside the page, which takes every key it is sent.
class CViewer : public QDialog {
    Q_OBJECT
public:
    explicit CViewer(QWidget* xParent = nullptr);

    /// Shows xHtml (Windows-1252 text, addresses relative to the folder xBaseFolder) maximised
    /// and modal; returns at once, the window stays until the user closes it.
    void Show(const std::string& xHtml, const std::string& xBaseFolder);

    /// The view that shows the document. It is made at its first use: the browser engine
    /// starts with it, and a session that never views needs none.
    CQuickLookView& View();

protected:
    bool eventFilter(QObject* xpWatched, QEvent* xpEvent) override;

private:
    QVBoxLayout* m_pLayout;
    CQuickLookView* m_View = nullptr;
    QPushButton* m_Close;
};
