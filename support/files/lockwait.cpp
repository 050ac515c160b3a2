/*
 * Tries a flock without blocking and pauses between attempts through the calling thread's wait:
 * the top of a thread-local stack, or a plain sleep when the stack is empty. CRetryWait takes that
 * wait at its first pause and ends it when destroyed. CWaitBudget caps each pause at what is left.
 * CWaitBoundScope puts itself on the stack and passes each pause on to the wait it replaced, all
 * out of one budget.
 */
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
    // Searching from the back removes this scope's own entry even while a later scope stays open;
    // std::next(own).base() is the forward iterator to that same element.
    if (own != t_Waits.rend()) t_Waits.erase(std::next(own).base());
}

std::chrono::milliseconds CWaitBudget::Left() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(m_Left);
}

bool CWaitBudget::Pause(CLockWaitAbs& xWait, std::chrono::milliseconds xPause) {
    const auto pause = std::min(xPause, Left());
    const auto start = std::chrono::steady_clock::now();
    const bool goOn = xWait.Pause(pause);
    // The longer of asked and taken is spent, so a wait that returns early still spends its share:
    // with 40 ms left and 75 asked, 40 is spent even if the pause took 10.
    m_Left -= std::max<std::chrono::steady_clock::duration>(pause, std::chrono::steady_clock::now() - start);
    return goOn;
}

// m_Borne is read before m_Scope, declared last, pushes this object, so it is the wait in force
// before and never the scope itself.
CWaitBoundScope::CWaitBoundScope(std::chrono::milliseconds xBound)
    : m_Borne(ThreadWait()), m_Budget(xBound) {}

void CWaitBoundScope::Begin() {
    m_BorneBegun.push_back(false);
}

bool CWaitBoundScope::Pause(std::chrono::milliseconds xPause) {
    if (m_Budget.Spent()) return false;
    // The borne wait begins only at a pause that happens, so a spent budget never starts it.
    if (!m_BorneBegun.back()) {
        m_Borne.Begin();
        m_BorneBegun.back() = true;
    }
    return m_Budget.Pause(m_Borne, xPause);
}

void CWaitBoundScope::End() {
    if (m_BorneBegun.back()) m_Borne.End();
    m_BorneBegun.pop_back();
}

CRetryWait::~CRetryWait() {
    if (m_Wait) m_Wait->End();
}

bool CRetryWait::Pause() {
    if (m_Budget.Spent()) return false;
    if (!m_Wait) {
        m_Wait = &ThreadWait();
        m_Wait->Begin();
    }
    return m_Budget.Pause(*m_Wait, kLockRetry);
}

int LockWithin(int xFile, int xOperation, CWaitBudget& xBudget) {
    CRetryWait wait(xBudget);
    int error = 0;
    while ((error = LockFile(xFile, xOperation | LOCK_NB)) == EWOULDBLOCK && wait.Pause()) {
    }
    return error;
}

int LockWithin(int xFile, int xOperation) {
    CWaitBudget budget;
    return LockWithin(xFile, xOperation, budget);
}

int LockWithinWhereKept(int xFile, int xOperation, CFileSystemTrust& xTrust, CWaitBudget& xBudget) {
    return xTrust.KeepsLocks() ? NotedWhereNoLocks(LockWithin(xFile, xOperation, xBudget), xTrust) : 0;
}
