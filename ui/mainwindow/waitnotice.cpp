#include "ui/mainwindow/waitnotice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolTip>

CWaitNotice::CWaitNotice(QMainWindow* xpWindow) : m_pWindow(xpWindow) {
    setObjectName("l_WaitNotice");
    setWordWrap(true);
    m_pWindow->statusBar()->addWidget(this, 1);
    m_pWindow->statusBar()->hide();
    // A tip goes to the widget under the mouse, in this window or in another one open meanwhile.
    QCoreApplication::instance()->installEventFilter(this);
}

void CWaitNotice::Show(const QString& xText) {
    QStatusBar* bar = m_pWindow->statusBar();
    // Tips shown before the wait (the mouse on the button that began it) would stay over it.
    bar->clearMessage();
    QToolTip::hideText();
    setText(xText);
    bar->show();
}

void CWaitNotice::Hide() {
    m_pWindow->statusBar()->hide();
    clear();
}

bool CWaitNotice::eventFilter(QObject* xpWatched, QEvent* xpEvent) {
    const bool tip = xpEvent->type() == QEvent::StatusTip || xpEvent->type() == QEvent::ToolTip;
    if (tip && !m_pWindow->statusBar()->isHidden()) return true;
    return QLabel::eventFilter(xpWatched, xpEvent);
}
