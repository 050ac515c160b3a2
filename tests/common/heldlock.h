#pragma once

#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

/// Another program that holds the lock (flock) on a file, as `flock -x FILE sleep 600` does: from
/// its construction until it goes, or until xSeconds have passed, so that a writer that waits for the
/// lock without limit gets it in the end, and its test fails instead of hanging.
class HeldLock {
public:
    explicit HeldLock(const std::string& xPath, int xOperation = LOCK_EX, int xSeconds = 20) {
        int ready[2], stop[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(stop), 0);
        m_Holder = ::fork();
        if (m_Holder == 0) {
            ::close(ready[0]);
            ::close(stop[1]);
            const int file = ::open(xPath.c_str(), O_RDONLY | O_CLOEXEC);
            const char held = file >= 0 && ::flock(file, xOperation) == 0 ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) ::_exit(1);
            pollfd stopped{stop[0], POLLIN, 0};
            ::poll(&stopped, 1, xSeconds * 1000);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        m_Stop = stop[1];
        char held = 'n';
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(held, 'y') << "the lock on " << xPath;
    }
    ~HeldLock() { Release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    /// Lets go of the lock now: the holder ends.
    void Release() {
        if (m_Holder <= 0) return;
        ::close(m_Stop);
        ::waitpid(m_Holder, nullptr, 0);
        m_Holder = -1;
    }

private:
    pid_t m_Holder = -1;
    int m_Stop = -1;
};
