#pragma once

#include "support/files/lockwait.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

/// A wait for a lock as the tests bear it (installed with CLockWaitScope): it keeps the pauses asked
/// for and counts the waits begun and ended. It takes no time unless told to sleep, and gives up
/// from its pause m_GiveUpAt on (1 for the first; 0: never), after running m_AtPause with the
/// pause's number. m_AtEnd runs with the number of the wait that ended.
class CountingWait : public CLockWaitAbs {
public:
    void Begin() override { ++m_Begun; }
    bool Pause(std::chrono::milliseconds xPause) override {
        m_Pauses.push_back(xPause);
        const int number = static_cast<int>(m_Pauses.size());
        if (m_AtPause) m_AtPause(number);
        if (m_Sleeps) std::this_thread::sleep_for(xPause);
        return m_GiveUpAt == 0 || number < m_GiveUpAt;
    }
    void End() override {
        ++m_Ended;
        if (m_AtEnd) m_AtEnd(m_Ended);
    }

    std::vector<std::chrono::milliseconds> m_Pauses;
    int m_Begun = 0;
    int m_Ended = 0;
    int m_GiveUpAt = 0;
    bool m_Sleeps = false;
    std::function<void(int)> m_AtPause;
    std::function<void(int)> m_AtEnd;
};
