/*
 * Connects to the thread's event dispatcher, whose aboutToBlock signal fires each time the loop
 * runs out of work, and runs the update then.
 */
#include "ui/platform/idleupdate.h"

#include <QAbstractEventDispatcher>

CIdleUpdate::CIdleUpdate(std::function<void()> xUpdate, QObject* xpParent)
    : QObject(xpParent), m_Update(std::move(xUpdate)) {
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CIdleUpdate::RunUpdate);
}

void CIdleUpdate::RunUpdate() {
    if (m_Running) return;
    m_Running = true;
    m_Update();
    m_Running = false;
}
