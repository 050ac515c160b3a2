/*
 * Takes a file lock without blocking, retrying until a deadline, and leaves each pause between
 * tries to the wait last installed on the calling thread. Only when the first try finds the lock
 * held does a wait begin, and the guard ends it on every return.
 */
#include "utllockwait.h"

#include "utlfilesteps.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

#include <sys/file.h>

namespace {

class CSleepingWait : public CLockWaitAbs {
public:
    bool Pause(std::chrono::milliseconds xPause) override {
        std::this_thread::sleep_for(xPause);
        return true;
    }
};

// The waits installed on this thread, the one in force last. Scopes may end in any order (two
// windows), so each takes out its own.
thread_local std::vector<CLockWaitAbs*> t_Waits;

CLockWaitAbs& ThreadWait() {
    static CSleepingWait sleeping;
    // With no scope open on this thread, pauses are plain sleeps.
    return t_Waits.empty() ? sleeping : *t_Waits.back();
}

// Ends a wait that began, however the lock attempts end.
class CWaitGuard {
public:
    explicit CWaitGuard(CLockWaitAbs& xWait) : m_Wait(xWait) { m_Wait.Begin(); }
    ~CWaitGuard() { m_Wait.End(); }
    CWaitGuard(const CWaitGuard&) = delete;
    CWaitGuard& operator=(const CWaitGuard&) = delete;

private:
    CLockWaitAbs& m_Wait;
};

} // namespace

CLockWaitScope::CLockWaitScope(CLockWaitAbs& xWait) : m_Wait(xWait) {
    t_Waits.push_back(&m_Wait);
}

CLockWaitScope::~CLockWaitScope() {
    // Searching from the newest removes the later entry where one wait is installed twice;
    // std::next(own).base() is the forward iterator at that entry.
    const auto own = std::find(t_Waits.rbegin(), t_Waits.rend(), &m_Wait);
    if (own != t_Waits.rend()) t_Waits.erase(std::next(own).base());
}

std::chrono::steady_clock::time_point LockDeadline() {
    return std::chrono::steady_clock::now() + kLockLimit;
}

int LockWithin(int xFile, int xOperation, std::chrono::steady_clock::time_point xDeadline) {
    int error = LockFile(xFile, xOperation | LOCK_NB);
    // Any result but EWOULDBLOCK, success included, returns at once, with no wait begun.
    if (error != EWOULDBLOCK) return error;
    CLockWaitAbs& wait = ThreadWait();
    const CWaitGuard waiting(wait);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            xDeadline - std::chrono::steady_clock::now());
        // Each pause is the time left, capped at kLockRetry; a passed deadline or a wait declining
        // to pause gives EWOULDBLOCK.
        if (left.count() <= 0 || !wait.Pause(std::min(left, kLockRetry))) return EWOULDBLOCK;
        if ((error = LockFile(xFile, xOperation | LOCK_NB)) != EWOULDBLOCK) return error;
    }
}

int LockWithinWhereKept(int xFile, int xOperation, CFileSystemTrust& xTrust,
                        std::chrono::steady_clock::time_point xDeadline) {
    // Where the trust keeps no locks, nothing is locked and 0 is returned.
    return xTrust.KeepsLocks() ? NotedWhereNoLocks(LockWithin(xFile, xOperation, xDeadline), xTrust) : 0;
}
