#pragma once

#include <cstdio>
#include <string>

#include <unistd.h>

/// Makes the kernel forget the inodes no one uses, as memory pressure does: sync, then
/// /proc/sys/vm/drop_caches. Why it cannot; empty where it did.
inline std::string ForgetInodes() {
    ::sync();
    FILE* drop = std::fopen("/proc/sys/vm/drop_caches", "w");
    if (!drop) return "/proc/sys/vm/drop_caches cannot be written (it needs root)";
    const bool written = std::fputs("2", drop) >= 0;
    return std::fclose(drop) == 0 && written ? std::string() : "the kernel refused to drop its caches";
}

/// ForgetInodes until xForgot() says the inode in question is gone (a FUSE view lets go of a file
/// it closed a moment later), a few times at most. Why it could not; empty where it did.
template <class Forgot> std::string ForgetInodesUntil(Forgot xForgot) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (std::string why = ForgetInodes(); !why.empty()) return why;
        if (xForgot()) return {};
        ::usleep(20000);
    }
    return "the kernel kept the inode";
}
