/*
 * Opens this process's /proc/self/fd once, shares it between threads, and drops the descriptor a
 * fork child inherits.
 */
#include "descriptorfolder.h"

#include <atomic>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

std::atomic<int> s_Descriptors = -1;

} // namespace

int DescriptorFolder() {
    static const int forgotten = ::pthread_atfork(nullptr, nullptr, [] {
        if (const int inherited = s_Descriptors.exchange(-1); inherited >= 0) ::close(inherited);
    });
    (void)forgotten;
    int held = s_Descriptors;
    if (held >= 0) return held;
    const int opened = ::open("/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC);
    // Where two threads open at once, only the first stored is kept; the other closes its own and
    // returns that one.
    if (opened < 0 || s_Descriptors.compare_exchange_strong(held, opened)) return opened;
    ::close(opened);
    return held;
}
