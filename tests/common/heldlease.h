#pragma once
/// Another program that holds a kernel lease on a file, as Samba's oplocks and an NFS server's
/// delegations do (fcntl F_SETLEASE): an open that conflicts with it waits for the lease's break, or
/// fails with EWOULDBLOCK without waiting (O_NONBLOCK). The holder answers the break at once (lets go),
/// or never (the signal that tells it is ignored); the kernel breaks such a lease itself only after
/// fs.lease-break-time (45 s).

#include "tests/common/holderprocess.h"

#include <csignal>
#include <string>

#include <fcntl.h>

class HeldLease {
public:
    /// A lease of xType (F_RDLCK: no one else writes; F_WRLCK: no one else opens) on xPath, held from
    /// now until the object goes, or until xSeconds have passed.
    HeldLease(const std::string& xPath, int xType, bool xAnswers, int xSeconds = 20)
        : m_Holder(
              [&] {
                  s_File = ::open(xPath.c_str(), (xType == F_WRLCK ? O_RDWR : O_RDONLY) | O_CLOEXEC);
                  std::signal(SIGIO, xAnswers ? [](int) { ::fcntl(s_File, F_SETLEASE, F_UNLCK); } : SIG_IGN);
                  return s_File >= 0 && ::fcntl(s_File, F_SETLEASE, xType) == 0;
              },
              xSeconds) {
        if (!m_Holder.Holds())
            m_Reason = "no lease can be taken on " + xPath + " (fs.leases-enable, or not its owner)";
    }

    /// Why no lease is held; empty when it is.
    const std::string& Reason() const { return m_Reason; }

private:
    static inline int s_File = -1; ///< the holder's file, for its signal handler
    HolderProcess m_Holder;
    std::string m_Reason;
};
