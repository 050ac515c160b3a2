#pragma once
/// System calls made again when a signal interrupted them: a call that waits (a read of a slow file
/// system, a write to a full disk's FUSE view, a lock another program holds) fails with EINTR when
/// a signal comes first, having done nothing, and is then simply made again.

#include <cerrno>

/// What xCall answers, xCall made again for as long as it answers a negative number with errno
/// EINTR. A call that begins with a step of its own undoes it before it answers a failure, so that
/// each try starts alike.
template <class TCall> auto Retried(TCall&& xCall) {
    for (;;) {
        const auto answer = xCall();
        if (answer >= 0 || errno != EINTR) return answer;
    }
}
