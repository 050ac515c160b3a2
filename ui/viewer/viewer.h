#pragma once
/// The viewer: a maximised window that shows the preview of a page or of the layout as the
/// browser will show it, without following its links.

#include "ui/viewer/quicklookview.h"

#include <QDialog>

#include <string>

class QPushButton;

/// The window "HTML Viewer" with its "Close" button above the document.
class CViewer : public QDialog {
    Q_OBJECT
public:
    explicit CViewer(QWidget* xParent = nullptr);

    /// Shows xHtml (Windows-1252 text, addresses relative to the folder xBaseFolder) maximised
    /// and modal; returns at once, the window stays until the user closes it.
    void Show(const std::string& xHtml, const std::string& xBaseFolder);

    /// The view that shows the document.
    CQuickLookView& View() { return *m_View; }

private:
    CQuickLookView* m_View;
    QPushButton* m_Close;
};
