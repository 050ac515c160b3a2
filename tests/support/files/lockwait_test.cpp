// The wait for the lock on a user's file: tried without waiting, at intervals, for a bounded time,
// borne by the calling thread's wait.

#include "support/files/lockwait.h"

#include "tests/common/countingwait.h"
#include "tests/common/heldlock.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

class LockWait : public TempFolderTest {
protected:
    LockWait() : TempFolderTest("quill_lockwait_") { m_Page = Write("page.txt", "text"); }
    ~LockWait() override {
        if (m_File >= 0) ::close(m_File);
    }
    int Open() { return m_File = ::open(m_Page.c_str(), O_RDWR | O_CLOEXEC); }

    std::string m_Page;
    int m_File = -1;
};

} // namespace

// A lock no one holds, or one shared with a reader, is taken at once: nothing waits.
TEST_F(LockWait, AFreeLockIsTakenWithoutWaiting) {
    CountingWait wait;
    const CLockWaitScope scope(wait);
    const HeldLock reader(m_Page, LOCK_SH);
    EXPECT_EQ(LockWithin(Open(), LOCK_SH), 0);
    EXPECT_EQ(wait.m_Begun, 0);
    EXPECT_TRUE(wait.m_Pauses.empty());
}

// Another program that keeps its lock: the wait asks for a pause of 50 to 100 ms between attempts
// (the last may be shorter, up to the limit) and gives up after 5 s, with the lock untaken.
TEST_F(LockWait, ALockKeptByAnotherIsWaitedForBoundedTimes) {
    CountingWait wait;
    wait.m_Sleeps = true;
    const CLockWaitScope scope(wait);
    const HeldLock holder(m_Page, LOCK_EX, 60);
    EXPECT_EQ(LockWithin(Open(), LOCK_EX), EWOULDBLOCK);
    EXPECT_EQ(wait.m_Begun, 1);
    EXPECT_EQ(wait.m_Ended, 1);
    ASSERT_GE(wait.m_Pauses.size(), 2u);
    EXPECT_LE(wait.m_Pauses.size(), static_cast<std::size_t>(kLockLimit / 50ms) + 1);
    std::chrono::milliseconds asked{0};
    for (std::size_t i = 0; i < wait.m_Pauses.size(); ++i) {
        asked += wait.m_Pauses[i];
        EXPECT_LE(wait.m_Pauses[i], 100ms) << i;
        if (i + 1 < wait.m_Pauses.size()) {
            EXPECT_GE(wait.m_Pauses[i], 50ms) << i;
        }
    }
    EXPECT_LE(asked, kLockLimit);
    EXPECT_EQ(::flock(m_File, LOCK_EX | LOCK_NB), -1) << "the holder keeps it";
}

// The wait ends as soon as the holder lets go, or as soon as the thread's wait gives up.
TEST_F(LockWait, AWaitEndsWhenTheLockIsFreeOrTheWaitIsGivenUp) {
    const struct {
        int releaseAt, giveUpAt;
        int result;
        std::size_t pauses;
    } cases[] = {{2, 0, 0, 2}, {0, 3, EWOULDBLOCK, 3}};
    for (const auto& c : cases) {
        HeldLock holder(m_Page);
        CountingWait wait;
        wait.m_GiveUpAt = c.giveUpAt;
        wait.m_AtPause = [&](int xPause) {
            if (xPause == c.releaseAt) holder.Release();
        };
        const CLockWaitScope scope(wait);
        const int file = ::open(m_Page.c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_EQ(LockWithin(file, LOCK_EX), c.result) << c.releaseAt;
        EXPECT_EQ(wait.m_Pauses.size(), c.pauses) << c.releaseAt;
        EXPECT_EQ(wait.m_Ended, 1);
        ::close(file);
    }
}

// The wait is the thread's: another thread sleeps, and scopes ended in any order leave the one
// still in force.
TEST_F(LockWait, TheWaitIsTheCallingThreads) {
    CountingWait first, second;
    auto outer = std::make_unique<CLockWaitScope>(first);
    {
        const CLockWaitScope inner(second);
        outer.reset();
        const HeldLock holder(m_Page);
        second.m_GiveUpAt = 1;
        EXPECT_EQ(LockWithin(Open(), LOCK_EX), EWOULDBLOCK);
        std::thread other([&] {
            const int file = ::open(m_Page.c_str(), O_RDWR | O_CLOEXEC);
            CWaitBudget budget(200ms);
            EXPECT_EQ(LockWithin(file, LOCK_EX, budget), EWOULDBLOCK);
            ::close(file);
        });
        other.join();
    }
    EXPECT_EQ(first.m_Begun, 0);
    EXPECT_EQ(second.m_Begun, 1) << "the other thread's wait is its own";
}

// A run's waits share one bound: the first held file spends it, every later one is refused at once,
// without a pause and without the window's wait beginning; once the scope ends, a wait has its own
// bound again.
TEST_F(LockWait, TheWaitsOfABoundScopeShareOneBound) {
    CountingWait wait;
    const CLockWaitScope scope(wait);
    const HeldLock holder(m_Page);
    const int file = Open();
    {
        const CWaitBoundScope bound;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(LockWithin(file, LOCK_EX), EWOULDBLOCK) << i;
    }
    EXPECT_EQ(wait.m_Begun, 1);
    EXPECT_EQ(wait.m_Ended, 1);
    EXPECT_GE(wait.m_Pauses.size(), static_cast<std::size_t>(kLockLimit / kLockRetry));
    std::chrono::milliseconds asked{0};
    for (const std::chrono::milliseconds pause : wait.m_Pauses)
        asked += pause;
    EXPECT_LE(asked, kLockLimit);
    wait.m_GiveUpAt = static_cast<int>(wait.m_Pauses.size()) + 2;
    EXPECT_EQ(LockWithin(file, LOCK_EX), EWOULDBLOCK);
    EXPECT_EQ(wait.m_Begun, 2) << "the wait after the scope is the thread's own";
}

// The wait a bound scope replaced bears every pause: it may give up (Escape), and a pause of it that
// ran longer than asked spends what it took.
TEST_F(LockWait, TheWaitABoundScopeReplacedBearsItsPauses) {
    const struct {
        std::chrono::milliseconds bound;
        int giveUpAt;
        std::chrono::milliseconds firstTakes;
        std::size_t pauses;
    } cases[] = {{kLockLimit, 3, 0ms, 3}, {200ms, 0, 250ms, 1}};
    for (const auto& c : cases) {
        HeldLock holder(m_Page);
        CountingWait wait;
        wait.m_GiveUpAt = c.giveUpAt;
        wait.m_AtPause = [&](int xPause) {
            if (xPause == 1) std::this_thread::sleep_for(c.firstTakes);
        };
        const CLockWaitScope scope(wait);
        const CWaitBoundScope bound(c.bound);
        const int file = ::open(m_Page.c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_EQ(LockWithin(file, LOCK_EX), EWOULDBLOCK) << c.giveUpAt;
        EXPECT_EQ(wait.m_Pauses.size(), c.pauses) << c.giveUpAt;
        EXPECT_EQ(wait.m_Begun, 1);
        EXPECT_EQ(wait.m_Ended, 1);
        ::close(file);
    }
}

// The waits of one save share one budget, which only their pauses spend: the time the save takes
// between them (its own writes and syncs) spends none of it, and once the pauses have spent it, a
// further wait gives up at once, without beginning.
TEST_F(LockWait, OnlyThePausesOfABudgetsWaitsSpendIt) {
    CountingWait wait;
    const CLockWaitScope scope(wait);
    const HeldLock holder(m_Page);
    const int file = Open();
    CWaitBudget budget(2 * kLockRetry);
    wait.m_GiveUpAt = 1;
    EXPECT_EQ(LockWithin(file, LOCK_EX, budget), EWOULDBLOCK);
    std::this_thread::sleep_for(4 * kLockRetry);
    wait.m_GiveUpAt = 0;
    EXPECT_EQ(LockWithin(file, LOCK_EX, budget), EWOULDBLOCK);
    EXPECT_EQ(LockWithin(file, LOCK_EX, budget), EWOULDBLOCK);
    EXPECT_EQ(wait.m_Pauses, std::vector<std::chrono::milliseconds>(2, kLockRetry));
    EXPECT_EQ(wait.m_Begun, 2);
    EXPECT_EQ(wait.m_Ended, 2);
}
