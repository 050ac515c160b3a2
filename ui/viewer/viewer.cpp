/*
 * A modal viewer window: a tool bar with a Close button above a web view that is made on the first
 * Show. The window is maximised on each Show, and Escape pressed in any of its widgets rejects it.
 */
#include "ui/viewer/viewer.h"

#include "site/program/programtexts.h"
#include "ui/platform/captions.h"
#include "ui/platform/encoding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

CViewer::CViewer(QWidget* xParent) : QDialog(xParent) {
    setObjectName("frm_Viewer");
    setWindowTitle("HTML Viewer");
    setModal(true);
    auto* tools = new QToolBar(this);
    m_Close = new QPushButton(tools);
    m_Close->setObjectName("btn_Close");
    tools->addWidget(m_Close);
    connect(m_Close, &QPushButton::clicked, this, &QDialog::accept);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(tools);
    // The page gets keys before the window does: Escape is watched on the way to it.
    qApp->installEventFilter(this);
}

CQuickLookView& CViewer::View() {
    // The web view is made only on first use, so no browser view exists before the first Show.
    if (!m_View) {
        m_View = new CQuickLookView(this);
        m_pLayout->addWidget(m_View, 1);
    }
    return *m_View;
}

void CViewer::Show(const std::string& xHtml, const std::string& xBaseFolder) {
    // The caption is set on every Show, so it follows a language changed since the last one.
    m_Close->setText(FromCp1252(ProgramText(capClose)));
    View().ShowHtml(xHtml, xBaseFolder);
    showMaximized();
}

bool CViewer::eventFilter(QObject* xpWatched, QEvent* xpEvent) {
    if (xpEvent->type() != QEvent::KeyPress || !isVisible() ||
        static_cast<QKeyEvent*>(xpEvent)->key() != Qt::Key_Escape)
        return false;
    const auto* widget = qobject_cast<QWidget*>(xpWatched);
    // The filter sees every key press in the application; only those aimed at a widget in this
    // window close it, and returning true keeps Escape from the page.
    if (!widget || widget->window() != this) return false;
    reject();
    return true;
}
