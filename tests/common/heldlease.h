#pragma once
/// Another program that holds a kernel lease on a file, as Samba's oplocks and an NFS server's
/// delegations do (fcntl F_SETLEASE): an open that conflicts with it waits for the lease's break, or
/// fails with EWOULDBLOCK without waiting (O_NONBLOCK). The holder answers the break at once (lets go),
/// or never (the signal that tells it is ignored); the kernel breaks such a lease itself only after
/// fs.lease-break-time (45 s).

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

class HeldLease {
public:
    /// A lease of xType (F_RDLCK: no one else writes; F_WRLCK: no one else opens) on xPath, held from
    /// now until the object goes, or until xSeconds have passed.
    HeldLease(const std::string& xPath, int xType, bool xAnswers, int xSeconds = 20) {
        int ready[2], stop[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(stop), 0);
        m_Holder = ::fork();
        if (m_Holder == 0) {
            ::close(ready[0]);
            ::close(stop[1]);
            s_File = ::open(xPath.c_str(), (xType == F_WRLCK ? O_RDWR : O_RDONLY) | O_CLOEXEC);
            std::signal(SIGIO, xAnswers ? [](int) { ::fcntl(s_File, F_SETLEASE, F_UNLCK); } : SIG_IGN);
            const char held = s_File >= 0 && ::fcntl(s_File, F_SETLEASE, xType) == 0 ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) ::_exit(1);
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
        if (held != 'y')
            m_Reason = "no lease can be taken on " + xPath + " (fs.leases-enable, or not its owner)";
    }
    ~HeldLease() {
        ::close(m_Stop);
        ::waitpid(m_Holder, nullptr, 0);
    }
    HeldLease(const HeldLease&) = delete;
    HeldLease& operator=(const HeldLease&) = delete;

    /// Why no lease is held; empty when it is.
    const std::string& Reason() const { return m_Reason; }

private:
    static inline int s_File = -1; ///< the holder's file, for its signal handler
    pid_t m_Holder = -1;
    int m_Stop = -1;
    std::string m_Reason;
};
