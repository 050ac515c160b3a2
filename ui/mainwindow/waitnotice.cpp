#include "ui/mainwindow/waitnotice.h"

#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>

CWaitNotice::CWaitNotice(QMainWindow* xpWindow) : m_pWindow(xpWindow) {
    setObjectName("l_WaitNotice");
    setWordWrap(true);
    m_pWindow->statusBar()->addWidget(this, 1);
    m_pWindow->statusBar()->hide();
    // A tip reaches the window from the widget under the mouse, its parents passing it on.
    m_pWindow->installEventFilter(this);
}

void CWaitNotice::Show(const QString& xText) {
    QStatusBar* bar = m_pWindow->statusBar();
    // A tip shown before the wait (the mouse on the button that began it) would be drawn over it.
    bar->clearMessage();
    setText(xText);
    bar->show();
}

void CWaitNotice::Hide() {
    m_pWindow->statusBar()->hide();
    clear();
}

bool CWaitNotice::eventFilter(QObject* xpWatched, QEvent* xpEvent) {
    if (xpEvent->type() == QEvent::StatusTip && !m_pWindow->statusBar()->isHidden()) return true;
    return QLabel::eventFilter(xpWatched, xpEvent);
}
