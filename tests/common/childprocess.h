#pragma once

#include <functional>
#include <optional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/// Runs xStep in a copy of this process, once xPrepare has made that copy what the test needs there
/// (a namespace of its own, a filter of its calls). What xStep answered, or nothing where xPrepare
/// could not. Neither may use an assertion: they run in the copy.
inline std::optional<bool> RunInChild(const std::function<bool()>& xPrepare,
                                      const std::function<bool()>& xStep) {
    constexpr int kUnprepared = 77;
    const pid_t child = ::fork();
    if (child == 0) ::_exit(!xPrepare() ? kUnprepared : xStep() ? 0 : 1);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
    if (WEXITSTATUS(status) == kUnprepared) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}
