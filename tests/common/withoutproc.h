#pragma once

#include "tests/common/childprocess.h"

#include <functional>
#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

/// Why a test that needs RunWithoutProc is skipped when it answers nothing.
inline constexpr const char* kNoProcUnmount =
    "this process may not unmount /proc in a mount namespace of its own (it needs CAP_SYS_ADMIN)";

/// Runs xStep in a copy of this process that sees no /proc, as a container or a chroot may run a
/// program. What xStep answered, or nothing where the system does not let this process make a mount
/// namespace and unmount /proc there. xStep may use no assertion.
inline std::optional<bool> RunWithoutProc(const std::function<bool()>& xStep) {
    return RunInChild(
        [] {
            return ::unshare(CLONE_NEWNS) == 0 &&
                   ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::umount2("/proc", MNT_DETACH) == 0 && ::access("/proc/self", F_OK) != 0;
        },
        xStep);
}
