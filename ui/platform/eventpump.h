#pragma once
/// The event loop as a long run on the window's thread sees it: pending events, whether the program
/// is active, and Escape, seen by a filter on every event of the application.

#include "engine/EventPump.h"

#include <QObject>

/// CEventPumpAbs over the Qt application; watches Escape from its construction on.
class CQtEventPump : public QObject, public CEventPumpAbs {
    Q_OBJECT
public:
    explicit CQtEventPump(QObject* xpParent = nullptr);
    ~CQtEventPump() override;
    void ProcessPendingEvents() override;
    bool IsApplicationActive() const override;
    bool EscapePressed() override;

protected:
    bool eventFilter(QObject* xpWatched, QEvent* xpEvent) override;

private:
    bool m_EscapeDown = false; ///< held down now, as far as seen; leaving the program or a modal box ends it
    bool m_EscapeSeen = false; ///< pressed since the last query
};
