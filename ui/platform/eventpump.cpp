#include "ui/platform/eventpump.h"

#include <QGuiApplication>
#include <QKeyEvent>

CQtEventPump::CQtEventPump(QObject* xpParent) : QObject(xpParent) {
    QCoreApplication::instance()->installEventFilter(this);
}

CQtEventPump::~CQtEventPump() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void CQtEventPump::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

bool CQtEventPump::IsApplicationActive() const {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

bool CQtEventPump::EscapePressed() {
    const bool pressed = m_EscapeDown || m_EscapeSeen;
    m_EscapeSeen = false;
    return pressed;
}

bool CQtEventPump::eventFilter(QObject* xpWatched, QEvent* xpEvent) {
    // A key let go in another program's window is never seen here: leaving the program ends "down".
    // Nor is one let go in a window that a modal box blocks by then (Qt gives such a window no keys),
    // as the box the press brought up may: a box ends "down" too, else each later run stops at once.
    const bool left =
        xpEvent->type() == QEvent::ApplicationStateChange &&
        static_cast<QApplicationStateChangeEvent*>(xpEvent)->applicationState() != Qt::ApplicationActive;
    if (left || xpEvent->type() == QEvent::WindowBlocked) m_EscapeDown = false;
    const bool press = xpEvent->type() == QEvent::KeyPress;
    if ((press || xpEvent->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(xpEvent)->key() == Qt::Key_Escape) {
        m_EscapeDown = press;
        m_EscapeSeen = m_EscapeSeen || press;
    }
    return QObject::eventFilter(xpWatched, xpEvent);
}
