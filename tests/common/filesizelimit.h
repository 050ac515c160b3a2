#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

/// A limit on the size of the files this process writes, for its lifetime: a write beyond it
/// fails with EFBIG as on a full disk (the signal it would raise is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t xBytes) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_Old), 0);
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_Old;
        limit.rlim_cur = xBytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = SIG_DFL;
};
