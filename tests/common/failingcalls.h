#pragma once
/// System calls made to fail as a file system or a kernel may fail them (a file system that keeps
/// no modes, locks or attributes), through a seccomp filter in a child process.

#include "tests/common/childprocess.h"

#include <functional>
#include <optional>
#include <vector>

#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

/// Why a test that needs RunWithFailingCalls is skipped when it answers nothing.
inline constexpr const char* kNoFailingCalls =
    "this system lets no process filter its own system calls (seccomp)";

/// A system call (SYS_...) and the errno it fails with; given a flag argument, only the calls whose
/// argument number Argument holds none of the bits Unless fail (openat without O_PATH, say).
struct TFailingCall {
    long Call;
    int Error;
    int Argument = -1;
    unsigned Unless = 0;
};

/// Runs xStep in a copy of this process in which each call of xCalls fails with its errno and
/// does nothing. What xStep answered, or nothing where no filter can be set. xStep may use no
/// assertion.
inline std::optional<bool> RunWithFailingCalls(const std::vector<TFailingCall>& xCalls,
                                               const std::function<bool()>& xStep) {
#if defined(__x86_64__)
    constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
    constexpr unsigned kArch = 0;
#endif
    if (kArch == 0) return std::nullopt;
    const auto filterCalls = [&] {
        std::vector<sock_filter> program{
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        };
        for (const TFailingCall& failing : xCalls) {
            const bool flagged = failing.Argument >= 0;
            const unsigned char skipped = flagged ? 4 : 1;
            program.push_back(
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(failing.Call), 0, skipped));
            // The low word of the argument: a call that holds one of the bits goes through.
            if (flagged) {
                const auto argument = static_cast<unsigned>(offsetof(seccomp_data, args) +
                                                            8 * static_cast<unsigned>(failing.Argument));
                program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument));
                program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, failing.Unless, 1, 0));
            }
            program.push_back(
                BPF_STMT(BPF_RET | BPF_K,
                         SECCOMP_RET_ERRNO | (static_cast<unsigned>(failing.Error) & SECCOMP_RET_DATA)));
            if (flagged) program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        }
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
        return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
    };
    return RunInChild(filterCalls, xStep);
}
