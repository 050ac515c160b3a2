#pragma once
/// The wait for the lock on a user's file, bounded. Another program may hold such a lock as long as
/// it likes (`flock -x page.txt sleep 600`), and a save or a read must neither hang nor freeze the
/// window it runs in. So the lock is tried without waiting (LOCK_NB) every kLockRetry, for at most
/// kLockLimit; no alarm signal cuts a blocking wait short, as the program has threads and the
/// signal could reach any of them. Between two attempts the calling thread's wait takes the time:
/// a window installs one that lets its events run and lets Escape give up (CLockWaitScope), as
/// GLib's file operations take the thread's default main context; any other thread sleeps.
/// A save or a read waits kLockLimit at most. A whole-site run gives all its waits one kLockLimit
/// together (CWaitBoundScope): any user who may read its texts may lock each of them, and a bound per
/// file would let a thousand held texts stop the run for hours, to refuse them all in the end.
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

/// Gives every wait of the calling thread, for the scope's lifetime, out of one bound, xBound in all.
/// Meanwhile it is the thread's wait, and the wait it replaced still bears each pause (events,
/// Escape). Each pause spends what it took, at least what it asked for; once the bound is spent,
/// every further wait gives up at once, without beginning the wait it replaced, so that a window
/// shows no notice of a wait that does not happen.
class CWaitBoundScope : private CLockWaitAbs {
public:
    explicit CWaitBoundScope(std::chrono::milliseconds xBound = kLockLimit);
    CWaitBoundScope(const CWaitBoundScope&) = delete;
    CWaitBoundScope& operator=(const CWaitBoundScope&) = delete;

private:
    void Begin() override;
    bool Pause(std::chrono::milliseconds xPause) override;
    void End() override;

    CLockWaitAbs& m_Borne;                      ///< the wait in force before, which bears each pause
    std::chrono::steady_clock::duration m_Left; ///< what is left of the bound
    /// Of each wait under way (one may run inside another's events): whether m_Borne began it.
    std::vector<bool> m_BorneBegun;
    CLockWaitScope m_Scope{*this};
};

/// The moment a wait that begins now gives up. A save or a read takes it once, and every open and
/// lock of it waits until then at most, so that all of them together wait no longer.
using TDeadline = std::chrono::steady_clock::time_point;
TDeadline LockDeadline();

/// The pauses between attempts at something another program holds (a lock, a lease): the calling
/// thread's wait takes each, until xDeadline at the latest. Used as
/// `while ((error = Attempt()) == EWOULDBLOCK && wait.Pause()) {}`.
class CRetryWait {
public:
    explicit CRetryWait(TDeadline xDeadline) : m_Deadline(xDeadline) {}
    /// Ends the thread's wait where one began.
    ~CRetryWait();
    CRetryWait(const CRetryWait&) = delete;
    CRetryWait& operator=(const CRetryWait&) = delete;
    /// Takes the pause before the next attempt, beginning the wait at the first; false once the
    /// deadline has passed or the wait was given up (Escape).
    bool Pause();

private:
    TDeadline m_Deadline;
    CLockWaitAbs* m_Wait = nullptr; ///< the thread's wait, once begun
};

/// Takes the lock xOperation (flock: LOCK_EX or LOCK_SH) on xFile, the calling thread's wait taking
/// the time between attempts until xDeadline at the latest. 0 once it is held; EWOULDBLOCK when
/// another held it throughout, or the wait was given up; else the errno of the lock (ENOLCK, ENOTSUP
/// or ENOSYS on a file system without locks).
int LockWithin(int xFile, int xOperation, TDeadline xDeadline = LockDeadline());

/// LockWithin on xFile, a file of the file system xTrust: 0 at once where that file system keeps
/// no locks, as LockWhereKept (detail/writesteps.h) learns it.
int LockWithinWhereKept(int xFile, int xOperation, CFileSystemTrust& xTrust,
                        TDeadline xDeadline = LockDeadline());
