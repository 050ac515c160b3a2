#pragma once

#include <functional>
#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/// Why a test that needs RunWithoutProc is skipped when it answers nothing.
inline constexpr const char* kNoProcUnmount =
    "this process may not unmount /proc in a mount namespace of its own (it needs CAP_SYS_ADMIN)";

/// Runs xStep in a copy of this process that sees no /proc, as a container or a chroot may run a
/// program. What xStep answered, or nothing where the system does not let this process make a mount
/// namespace and unmount /proc there. xStep may use no assertion.
inline std::optional<bool> RunWithoutProc(const std::function<bool()>& xStep) {
    constexpr int kNoUnmount = 77;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::umount2("/proc", MNT_DETACH) != 0 || ::access("/proc/self", F_OK) == 0)
            ::_exit(kNoUnmount);
        ::_exit(xStep() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
    if (WEXITSTATUS(status) == kNoUnmount) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}
