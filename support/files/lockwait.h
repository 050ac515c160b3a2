#pragma once
/// The wait for the lock on a user's file, bounded. Another program may hold such a lock as long as
/// it likes (`flock -x page.txt sleep 600`), and a save or a read must neither hang nor freeze the
/// window it runs in. So the lock is tried without waiting (LOCK_NB) every kLockRetry, for at most
/// kLockLimit; no alarm signal cuts a blocking wait short, as the program has threads and the
/// signal could reach any of them. Between two attempts the calling thread's wait takes the time:
/// a window installs one that lets its events run and lets Escape give up (CLockWaitScope), as
/// GLib's file operations take the thread's default main context; any other thread sleeps.
/// A save or a read waits kLockLimit at most, all its waits together (CWaitBudget); the time it spends
/// on its own work between them (a sync of a large file to a slow disk) is no wait, and spends none
/// of that. A whole-site run gives all its waits one kLockLimit together (CWaitBoundScope): any user
/// who may read its texts may lock each of them, and a bound per file would let a thousand held texts
/// stop the run for hours, to refuse them all in the end.
/// The program's own temporary files are locked at once, as before (leftovers.h): no other
/// program waits on them.

#include "trust.h"

#include <chrono>
#include <vector>

/// The time between two attempts at a lock, and the longest wait for it.
inline constexpr std::chrono::milliseconds kLockRetry{75};
inline constexpr std::chrono::milliseconds kLockLimit{5000};

/// How a thread bears a wait for a lock another holds.
class CLockWaitAbs {
public:
    virtual ~CLockWaitAbs() = default;
    /// A wait begins: the first attempt found the lock held.
    virtual void Begin() {}
    /// Takes about xPause before the next attempt; false gives the wait up.
    virtual bool Pause(std::chrono::milliseconds xPause) = 0;
    /// The wait is over, the lock taken or not.
    virtual void End() {}
};

/// Makes xWait the calling thread's wait for the scope's lifetime; the wait it replaces comes back
/// when the scope ends.
class CLockWaitScope {
public:
    explicit CLockWaitScope(CLockWaitAbs& xWait);
    ~CLockWaitScope();
    CLockWaitScope(const CLockWaitScope&) = delete;
    CLockWaitScope& operator=(const CLockWaitScope&) = delete;

private:
    CLockWaitAbs& m_Wait;
};

/// What the waits of one save or read, or of one run, may still take together. Each pause spends what
/// it took, at least what it asked for; nothing else spends it.
class CWaitBudget {
public:
    explicit CWaitBudget(std::chrono::milliseconds xBound = kLockLimit) : m_Left(xBound) {}
    /// True once nothing is left: a wait that would begin now gives up at once.
    bool Spent() const { return Left().count() <= 0; }
    /// Has xWait take a pause of xPause, or of what is left where that is less, and spends what it
    /// took; false where xWait gave the wait up.
    bool Pause(CLockWaitAbs& xWait, std::chrono::milliseconds xPause);

private:
    std::chrono::milliseconds Left() const;

    std::chrono::steady_clock::duration m_Left;
};

/// Gives every wait of the calling thread, for the scope's lifetime, out of one budget, xBound in
/// all. Meanwhile it is the thread's wait, and the wait it replaced still bears each pause (events,
/// Escape). Once the budget is spent, every further wait gives up at once, without beginning the
/// wait it replaced, so that a window shows no notice of a wait that does not happen.
class CWaitBoundScope : private CLockWaitAbs {
public:
    explicit CWaitBoundScope(std::chrono::milliseconds xBound = kLockLimit);
    CWaitBoundScope(const CWaitBoundScope&) = delete;
    CWaitBoundScope& operator=(const CWaitBoundScope&) = delete;

private:
    void Begin() override;
    bool Pause(std::chrono::milliseconds xPause) override;
    void End() override;

    CLockWaitAbs& m_Borne; ///< the wait in force before, which bears each pause
    CWaitBudget m_Budget;
    /// Of each wait under way (one may run inside another's events): whether m_Borne began it.
    std::vector<bool> m_BorneBegun;
    CLockWaitScope m_Scope{*this};
};

/// The pauses between attempts at something another program holds (a lock, a lease): the calling
/// thread's wait takes each, out of xBudget, the budget of every wait of one save or read. Used as
/// `while ((error = Attempt()) == EWOULDBLOCK && wait.Pause()) {}`.
class CRetryWait {
public:
    explicit CRetryWait(CWaitBudget& xBudget) : m_Budget(xBudget) {}
    /// Ends the thread's wait where one began.
    ~CRetryWait();
    CRetryWait(const CRetryWait&) = delete;
    CRetryWait& operator=(const CRetryWait&) = delete;
    /// Takes the pause before the next attempt, beginning the wait at the first; false once the
    /// budget is spent or the wait was given up (Escape).
    bool Pause();

private:
    CWaitBudget& m_Budget;
    CLockWaitAbs* m_Wait = nullptr; ///< the thread's wait, once begun
};

/// Takes the lock xOperation (flock: LOCK_EX or LOCK_SH) on xFile, the calling thread's wait taking
/// the time between attempts out of xBudget. 0 once it is held; EWOULDBLOCK when another held it
/// throughout, or the wait was given up; else the errno of the lock (ENOLCK, ENOTSUP or ENOSYS on a
/// file system without locks).
int LockWithin(int xFile, int xOperation, CWaitBudget& xBudget);

/// LockWithin for a lock that is all its caller waits for: out of a budget of its own, kLockLimit.
int LockWithin(int xFile, int xOperation);

/// LockWithin on xFile, a file of the file system xTrust: 0 at once where that file system keeps
/// no locks, as LockWhereKept (detail/writesteps.h) learns it.
int LockWithinWhereKept(int xFile, int xOperation, CFileSystemTrust& xTrust, CWaitBudget& xBudget);
