// The window's wait for a locked file: events run meanwhile, Escape gives the wait up, and the
// window hears when a wait begins and ends.

#include "workspace/project/pumpedwait.h"

#include "tests/site/GenerationHost.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(PumpedLockWait, EventsRunWhileItWaitsAndEscapeGivesUp) {
    FakePump pump;
    int changes = 0;
    CPumpedLockWait wait(pump, [&] { ++changes; });
    pump.m_EscapeAtQuery = 1; // pressed before the wait began
    wait.Begin();
    EXPECT_TRUE(wait.IsWaiting());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(wait.Pause(30ms)) << "an Escape from before the wait does not end it";
    EXPECT_GE(pump.m_Pumped, 2) << "events run more than once in a pause";
    pump.m_EscapeAtQuery = pump.m_Queries + 2;
    const int pumped = pump.m_Pumped;
    EXPECT_FALSE(wait.Pause(10s));
    EXPECT_EQ(pump.m_Pumped, pumped + 2) << "given up at once";
    wait.End();
    EXPECT_FALSE(wait.IsWaiting());
    EXPECT_EQ(changes, 2);
}

// A wait begun inside the events of another (a read the window did not refuse) ends before it; the
// window hears only of the outer one.
TEST(PumpedLockWait, AWaitInsideAnotherKeepsTheWindowWaiting) {
    FakePump pump;
    int changes = 0;
    CPumpedLockWait wait(pump, [&] { ++changes; });
    wait.Begin();
    wait.Begin();
    wait.End();
    EXPECT_TRUE(wait.IsWaiting());
    wait.End();
    EXPECT_FALSE(wait.IsWaiting());
    EXPECT_EQ(changes, 2);
}

// A run on the window's thread hears Escape through the wait: an Escape the wait took, to give up or
// as pressed before it, still stops the run, once.
TEST(PumpedLockWait, AnEscapeAWaitTookIsStillEscapeToARun) {
    for (const int escapeAt : {1, 2}) {
        FakePump pump;
        CPumpedLockWait wait(pump);
        pump.m_EscapeAtQuery = escapeAt; // before the wait began, or in its pause
        wait.Begin();
        EXPECT_EQ(wait.Pause(10ms), escapeAt == 1);
        wait.End();
        EXPECT_TRUE(wait.EscapePressed()) << escapeAt;
        EXPECT_FALSE(wait.EscapePressed()) << escapeAt;
    }
}
