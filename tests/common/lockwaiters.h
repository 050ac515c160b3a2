#pragma once
/// Seeing a process wait for a lock: the kernel lists each lock, and each process blocked on one,
/// in /proc/locks. A test that holds a lock can so wait until the other side is known to wait,
/// instead of hoping that a race falls its way.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/wait.h>

/// True when /proc/locks shows the process xProcess blocked on an flock of the file xStatus.
inline bool IsBlockedOnLock(pid_t xProcess, const struct stat& xStatus) {
    // The kernel's own form: major and minor in hex, of two digits at least, the inode in decimal.
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%lu", major(xStatus.st_dev), minor(xStatus.st_dev),
                  static_cast<unsigned long>(xStatus.st_ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    // A waiter's line: "N: -> FLOCK  ADVISORY  WRITE PID MAJ:MIN:INODE 0 EOF".
    while (std::getline(locks, line)) {
        std::istringstream words(line);
        std::string id, arrow, kind, advisory, access, device;
        pid_t process = 0;
        words >> id >> arrow >> kind >> advisory >> access >> process >> device;
        if (arrow == "->" && kind == "FLOCK" && process == xProcess && device == file) return true;
    }
    return false;
}

/// True when the child xProcess has ended; it is left to be waited for.
inline bool HasEnded(pid_t xProcess) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(xProcess), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == xProcess;
}

/// Waits until the child xProcess is IsBlockedOnLock: true once it is, false once it ended or
/// xLimit passed without.
inline bool WaitUntilBlockedOnLock(pid_t xProcess, const struct stat& xStatus,
                                   std::chrono::seconds xLimit = std::chrono::seconds(120)) {
    const auto end = std::chrono::steady_clock::now() + xLimit;
    while (!IsBlockedOnLock(xProcess, xStatus)) {
        if (HasEnded(xProcess) || std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
