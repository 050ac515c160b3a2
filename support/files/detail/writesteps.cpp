#include "writesteps.h"

#include "retried.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

void SyncFolder(int xFolder) {
    const int folder = ::openat(xFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

namespace {

// This process's id, asked once: a run names a file for each page. A child that fork made asks
// again, as its id is another.
pid_t ProcessId() {
    static std::atomic<pid_t> known = 0;
    static const int forgotten = ::pthread_atfork(nullptr, nullptr, [] { known = 0; });
    (void)forgotten;
    pid_t id = known;
    if (id == 0) known = id = ::getpid();
    return id;
}

} // namespace

std::string NextFreshName(const std::string& xStem, const std::string& xEnd) {
    static std::atomic<unsigned> counter = 0;
    return xStem + std::to_string(ProcessId()) + "-" + std::to_string(++counter) + xEnd;
}

int CreateFreshFile(int xFolder, const std::string& xStem, const std::string& xEnd, mode_t xMode,
                    std::string& xName) {
    // A process of the same id in another PID namespace may use the same names: its files are
    // stepped over.
    for (int attempt = 0; attempt < 100; ++attempt) {
        xName = NextFreshName(xStem, xEnd);
        const int file =
            ::openat(xFolder, xName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, xMode);
        if (file >= 0) return file;
        if (errno != EEXIST) break;
    }
    const int error = errno;
    xName.clear();
    errno = error;
    return -1;
}

int WriteAll(int xFile, const char* xText, std::size_t xCount, bool* xWritten) {
    std::size_t done = 0;
    int error = 0;
    while (done < xCount && error == 0) {
        const ssize_t written = Retried([&] { return ::write(xFile, xText + done, xCount - done); });
        if (written < 0)
            error = errno;
        else if (written == 0)
            error = ENOSPC; // no progress: the disk takes no more
        else
            done += static_cast<std::size_t>(written);
    }
    if (xWritten) *xWritten = done > 0;
    return error;
}

int CopyContent(int xFrom, int xTo) {
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t read = Retried([&] { return ::pread(xFrom, buffer, sizeof buffer, at); });
        if (read < 0) return errno;
        if (read == 0) return 0;
        if (const int error = WriteAll(xTo, buffer, static_cast<std::size_t>(read))) return error;
        at += read;
    }
}

int CloseForVerdict(int& rFile) {
    const int next = ::fcntl(rFile, F_DUPFD_CLOEXEC, 0);
    if (next < 0) return errno;
    const int error = ::close(rFile) == 0 ? 0 : errno;
    rFile = next;
    return error;
}

int LockFile(int xFile, int xOperation) {
    return Retried([&] { return ::flock(xFile, xOperation); }) == 0 ? 0 : errno;
}

namespace {

// The errors of a lock on a file system that keeps no locks: there no lock can tell a living writer
// from a dead one, nor keep two writers apart.
bool KeepsNoLocks(int xError) {
    return xError == ENOLCK || xError == ENOTSUP || xError == ENOSYS;
}

} // namespace

int NotedWhereNoLocks(int xError, CFileSystemTrust& xTrust) {
    if (!KeepsNoLocks(xError)) return xError;
    xTrust.NoteNoLocks();
    return xTrust.KeepsLocks() ? xError : 0;
}

int LockWhereKept(int xFile, int xOperation, CFileSystemTrust& xTrust) {
    return xTrust.KeepsLocks() ? NotedWhereNoLocks(LockFile(xFile, xOperation), xTrust) : 0;
}
