#include "lockwait.h"

#include "detail/writesteps.h"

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
    return t_Waits.empty() ? sleeping : *t_Waits.back();
}

} // namespace

CLockWaitScope::CLockWaitScope(CLockWaitAbs& xWait) : m_Wait(xWait) {
    t_Waits.push_back(&m_Wait);
}

CLockWaitScope::~CLockWaitScope() {
    const auto own = std::find(t_Waits.rbegin(), t_Waits.rend(), &m_Wait);
    if (own != t_Waits.rend()) t_Waits.erase(std::next(own).base());
}

TDeadline LockDeadline() {
    return std::chrono::steady_clock::now() + kLockLimit;
}

CRetryWait::~CRetryWait() {
    if (m_Wait) m_Wait->End();
}

bool CRetryWait::Pause() {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_Deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (!m_Wait) {
        m_Wait = &ThreadWait();
        m_Wait->Begin();
    }
    return m_Wait->Pause(std::min(left, kLockRetry));
}

int LockWithin(int xFile, int xOperation, TDeadline xDeadline) {
    CRetryWait wait(xDeadline);
    int error = 0;
    while ((error = LockFile(xFile, xOperation | LOCK_NB)) == EWOULDBLOCK && wait.Pause()) {
    }
    return error;
}

int LockWithinWhereKept(int xFile, int xOperation, CFileSystemTrust& xTrust, TDeadline xDeadline) {
    return xTrust.KeepsLocks() ? NotedWhereNoLocks(LockWithin(xFile, xOperation, xDeadline), xTrust) : 0;
}
