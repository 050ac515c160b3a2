/*
 * Waits nest, one inside another's events, so only the outermost Begin and End call m_Changed.
 * Pause runs the pump's events in slices until its time is up or Escape comes. An Escape a wait
 * takes is kept in m_EscapeTaken, so the run's next EscapePressed still reports it.
 */
#include "workspace/project/pumpedwait.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace {

// How long the thread sleeps between two rounds of events: short enough that typing shows at once.
constexpr std::chrono::milliseconds kSlice{10};

} // namespace

void CPumpedLockWait::Begin() {
    // The pump's Escape from before the wait is taken here and kept for the run, so Pause does not
    // give up for it.
    if (m_Waits++ > 0) return;
    TakeEscape();
    if (m_Changed) m_Changed();
}

bool CPumpedLockWait::Pause(std::chrono::milliseconds xPause) {
    const auto until = std::chrono::steady_clock::now() + xPause;
    for (;;) {
        m_Pump.ProcessPendingEvents();
        if (TakeEscape()) return false;
        const auto left = until - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) return true;
        // Sleeping at most the time left lets Pause end close to its deadline.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, kSlice));
    }
}

void CPumpedLockWait::End() {
    if (--m_Waits > 0) return;
    if (m_Changed) m_Changed();
}

bool CPumpedLockWait::EscapePressed() {
    const bool pressed = m_Pump.EscapePressed();
    // The exchange clears the kept Escape, so each one taken is reported once.
    return std::exchange(m_EscapeTaken, false) || pressed;
}

bool CPumpedLockWait::TakeEscape() {
    const bool pressed = m_Pump.EscapePressed();
    m_EscapeTaken = m_EscapeTaken || pressed;
    return pressed;
}
