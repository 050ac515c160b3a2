#pragma once

#include <functional>
#include <optional>

#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/// Why a test that needs RunInOwnPidNamespace is skipped when it answers nothing.
inline constexpr const char* kNoPidNamespace =
    "this process may not make a PID namespace (unshare needs CAP_SYS_ADMIN)";

/// Runs xStep in a process of a PID namespace of its own, as a container or a sandbox runs a
/// program: there no process of this namespace has a number, this one included. What xStep
/// answered, or nothing where the system does not let this process make a namespace (it needs
/// CAP_SYS_ADMIN). xStep runs in a copy of this process and may use no assertion.
inline std::optional<bool> RunInOwnPidNamespace(const std::function<bool()>& xStep) {
    constexpr int kNoNamespace = 77;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWPID) != 0) ::_exit(kNoNamespace);
        // The namespace takes the next child, as its first process.
        const pid_t inside = ::fork();
        if (inside == 0) ::_exit(xStep() ? 0 : 1);
        int status = 0;
        ::_exit(inside > 0 && ::waitpid(inside, &status, 0) == inside && WIFEXITED(status)
                    ? WEXITSTATUS(status)
                    : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
    if (WEXITSTATUS(status) == kNoNamespace) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}
