#pragma once

#include "tests/common/childprocess.h"

#include <functional>
#include <optional>

#include <sched.h>

/// Why a test that needs RunInOwnPidNamespace is skipped when it answers nothing.
inline constexpr const char* kNoPidNamespace =
    "this process may not make a PID namespace (unshare needs CAP_SYS_ADMIN)";

/// Runs xStep in a process of a PID namespace of its own, as a container or a sandbox runs a
/// program: there no process of this namespace has a number, this one included. What xStep
/// answered, or nothing where the system does not let this process make a namespace (it needs
/// CAP_SYS_ADMIN). xStep runs in a copy of this process and may use no assertion.
inline std::optional<bool> RunInOwnPidNamespace(const std::function<bool()>& xStep) {
    // The namespace takes the next child, as its first process.
    return RunInChild([] { return ::unshare(CLONE_NEWPID) == 0; },
                      [&] { return RunInChild([] { return true; }, xStep).value_or(false); });
}
