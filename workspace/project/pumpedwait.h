#pragma once
/// The window's wait for a file that another program keeps locked (support/files/lockwait.h). A save or a
/// read on the window's thread would otherwise freeze the window for as long as it waits: this wait lets the
/// application's events run meanwhile, so that the window paints and takes typing, and Escape gives the wait
/// up. While it waits, the window refuses what would save, read, close or run (COpenProject::IsWaiting), as a
/// save that waits must not be entered again.

#include "engine/EventPump.h"
#include "support/files/lockwait.h"

#include <chrono>
#include <functional>
#include <utility>

/// A wait that lets pending events run between attempts at the lock. It is also the pump as a long
/// run on the same thread sees it (the whole-site run): an Escape that a wait took, to give up or
/// as pressed before it, is still Escape to the run, which stops for it as it does anywhere else.
class CPumpedLockWait : public CLockWaitAbs, public CEventPumpAbs {
public:
    /// xChanged runs when a wait begins and when it ends, to show the window's refusals.
    explicit CPumpedLockWait(CEventPumpAbs& xPump, std::function<void()> xChanged = {})
        : m_Pump(xPump), m_Changed(std::move(xChanged)) {}

    /// An Escape pressed before the wait (closing a dialog) does not give it up.
    void Begin() override;
    /// Lets events run for about xPause; false when Escape was pressed meanwhile.
    bool Pause(std::chrono::milliseconds xPause) override;
    void End() override;
    /// True while a wait is under way.
    bool IsWaiting() const { return m_Waits > 0; }

    void ProcessPendingEvents() override { m_Pump.ProcessPendingEvents(); }
    bool IsApplicationActive() const override { return m_Pump.IsApplicationActive(); }
    /// The pump's answer, or an Escape a wait took since the last query.
    bool EscapePressed() override;

private:
    /// The pump's Escape, kept for the next query of the run.
    bool TakeEscape();

    CEventPumpAbs& m_Pump;
    std::function<void()> m_Changed;
    int m_Waits = 0;            ///< the waits under way, one inside another's events
    bool m_EscapeTaken = false; ///< a wait took an Escape that no query has told yet
};
