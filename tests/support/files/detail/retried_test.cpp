// System calls made again when a signal interrupted them, and only then.

#include "support/files/detail/retried.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace {

struct RRetryCase {
    const char* Name;
    std::vector<int> Errors; ///< the errno of each failed try, in turn, before the call answers
    int Answer;              ///< what the call answers once it fails no more
    int Expected;
    int ExpectedErrno; ///< where Expected is a failure
    int ExpectedTries;
};

TEST(Retried, CallsAgainOnlyWhileInterrupted) {
    const RRetryCase cases[] = {
        {"answered at once", {}, 7, 7, 0, 1},
        {"interrupted twice, then answered", {EINTR, EINTR}, 0, 0, 0, 3},
        {"another failure is answered at once", {EIO, EINTR}, 5, -1, EIO, 1},
        {"interrupted, then failed otherwise", {EINTR, ENOSPC}, 5, -1, ENOSPC, 2},
    };
    for (const RRetryCase& c : cases) {
        int tries = 0;
        const int answer = Retried([&] {
            if (static_cast<std::size_t>(tries) < c.Errors.size()) {
                errno = c.Errors[tries++];
                return -1;
            }
            ++tries;
            return c.Answer;
        });
        EXPECT_EQ(answer, c.Expected) << c.Name;
        if (answer < 0) {
            EXPECT_EQ(errno, c.ExpectedErrno) << c.Name;
        }
        EXPECT_EQ(tries, c.ExpectedTries) << c.Name;
    }
}

// A read that waits on an empty pipe is interrupted by a signal whose handler does not ask the
// kernel to restart it: the read is made again, and gives what is written after.
TEST(Retried, ReadInterruptedBySignalReadsOn) {
    struct sigaction handler {
    }, before{};
    handler.sa_handler = [](int) {};
    ASSERT_EQ(::sigaction(SIGUSR1, &handler, &before), 0); // no SA_RESTART
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    std::atomic<int> tries = 0;
    std::atomic<bool> done = false;
    char got = 0;
    ssize_t answer = 0;
    std::thread reader([&] {
        answer = Retried([&] {
            ++tries;
            return ::read(pipe[0], &got, 1);
        });
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (tries < 2 && !done && std::chrono::steady_clock::now() < deadline) {
        ::pthread_kill(reader.native_handle(), SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int interruptedTries = tries;
    ASSERT_EQ(::write(pipe[1], "x", 1), 1);
    reader.join();
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::sigaction(SIGUSR1, &before, nullptr);
    EXPECT_GE(interruptedTries, 2);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(got, 'x');
}

} // namespace
