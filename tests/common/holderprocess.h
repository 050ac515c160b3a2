#pragma once
/// Another program that holds something on a file (a lock, a lease): a child process that takes it,
/// says whether it holds it, and keeps it until it is let go, or until its time has passed, so that a
/// test whose writer waits without limit fails instead of hanging.

#include <gtest/gtest.h>

#include <functional>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

class HolderProcess {
public:
    /// Runs xTake in the child, which answers whether it holds, and keeps it for xSeconds at most.
    HolderProcess(const std::function<bool()>& xTake, int xSeconds) {
        int ready[2], stop[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(stop), 0);
        m_Holder = ::fork();
        if (m_Holder == 0) {
            ::close(ready[0]);
            ::close(stop[1]);
            const char held = xTake() ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) ::_exit(1);
            // A signal the holder answers (a lease's break) does not end its hold.
            pollfd stopped{stop[0], POLLIN, 0};
            while (::poll(&stopped, 1, xSeconds * 1000) < 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        m_Stop = stop[1];
        char held = 'n';
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        ::close(ready[0]);
        m_Holds = held == 'y';
    }
    ~HolderProcess() { Release(); }
    HolderProcess(const HolderProcess&) = delete;
    HolderProcess& operator=(const HolderProcess&) = delete;

    /// True when the child took what it was to hold.
    bool Holds() const { return m_Holds; }
    /// Lets go now: the holder ends.
    void Release() {
        if (m_Holder <= 0) return;
        ::close(m_Stop);
        ::waitpid(m_Holder, nullptr, 0);
        m_Holder = -1;
    }

private:
    pid_t m_Holder = -1;
    int m_Stop = -1;
    bool m_Holds = false;
};
