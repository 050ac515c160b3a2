#pragma once

#include "tests/common/holderprocess.h"

#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>
#include <sys/file.h>

/// Another program that holds the lock (flock) on a file, as `flock -x FILE sleep 600` does: from
/// its construction until it goes, or until xSeconds have passed, so that a writer that waits for the
/// lock without limit gets it in the end, and its test fails instead of hanging.
class HeldLock {
public:
    explicit HeldLock(const std::string& xPath, int xOperation = LOCK_EX, int xSeconds = 20)
        : m_Holder(
              [&] {
                  const int file = ::open(xPath.c_str(), O_RDONLY | O_CLOEXEC);
                  return file >= 0 && ::flock(file, xOperation) == 0;
              },
              xSeconds) {
        EXPECT_TRUE(m_Holder.Holds()) << "the lock on " << xPath;
    }

    /// Lets go of the lock now: the holder ends.
    void Release() { m_Holder.Release(); }

private:
    HolderProcess m_Holder;
};
