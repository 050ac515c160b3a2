#include "utlfile.h"

#include "utlfilename.h"
#include "utlfilestamp.h"
#include "utlfilesteps.h"
#include "utllockwait.h"
#include "utltext.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a file descriptor when it goes.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int xFile) : m_File(xFile) {}
    ~CFileDescriptor() {
        if (m_File >= 0) ::close(m_File);
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    int Get() const { return m_File; }

private:
    int m_File;
};

RFileRead SystemFailure(int xError) {
    return {EReadFailure::System, xError, 0};
}

// The whole content of an open file, read straight into the text: the size the file system
// gives is a hint only, so a file that grows or reports no size is read to its end all the same,
// up to one byte more than kMaxReadSize. A file of a known size ends where a read gives less than
// it asked for; one that reports none (a file of the proc file system gives its text in pieces)
// ends where a read gives nothing.
RFileRead ReadAll(int xFile, std::size_t xSizeHint, bool xSized, std::string& xContent) {
    std::size_t request = xSizeHint + 1;
    for (;;) {
        const std::size_t used = xContent.size();
        if (used > kMaxReadSize) return {EReadFailure::TooLarge, 0, used};
        request = std::min<std::size_t>(request, kMaxReadSize + 1 - used);
        xContent.resize(used + request);
        const ssize_t got = ::read(xFile, xContent.data() + used, request);
        if (got < 0) {
            const int error = errno;
            xContent.resize(used);
            if (error == EINTR) continue;
            return SystemFailure(error);
        }
        xContent.resize(used + static_cast<std::size_t>(got));
        if (got == 0 || (xSized && static_cast<std::size_t>(got) < request)) return {};
        request = std::max<std::size_t>(xContent.size(), 1 << 16);
    }
}

// Takes the shared lock on xFile, the regular file xName whose status is rStatus; its status under
// the lock in rStatus. False, with rRead the failure, where it cannot be had, or, with rRead
// fine, where another file took the name while the reader waited: that one is the one to read.
bool LockForReading(int xFile, const std::string& xName, std::chrono::steady_clock::time_point xDeadline,
                    struct stat& rStatus, RFileRead& rRead) {
    const int error = LockWithin(xFile, LOCK_SH, xDeadline);
    if (error == EWOULDBLOCK) rRead = {EReadFailure::Locked};
    if (error != 0 && error != EWOULDBLOCK && !KeepsNoLocks(error)) rRead = SystemFailure(error);
    if (!rRead) return false;
    struct stat named {};
    if (!FreshStatus(xFile, rStatus) || ::stat(xName.c_str(), &named) != 0) rRead = SystemFailure(errno);
    return rRead && named.st_dev == rStatus.st_dev && named.st_ino == rStatus.st_ino;
}

} // namespace

bool NamesNonRegularFile(const std::string& xPath) {
    struct stat status {};
    return ::stat(FileSystemName(xPath).c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

RFileRead FileToBytes(std::string& xBytes, const std::string& xPath, EReadLock xLock, struct stat* xStatus) {
    // Looked at before it is opened, as opening a FIFO for reading waits for a writer; opened
    // without waiting all the same, and looked at again, in case a FIFO took the name meanwhile.
    if (NamesNonRegularFile(xPath)) return {EReadFailure::NotRegular};
    const std::string name = FileSystemName(xPath);
    const auto deadline = LockDeadline();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const CFileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (file.Get() < 0) return SystemFailure(errno);
        struct stat status {};
        if (!FreshStatus(file.Get(), status)) return SystemFailure(errno);
        if (!S_ISREG(status.st_mode)) return {EReadFailure::NotRegular};
        RFileRead read;
        if (xLock == EReadLock::Shared && !LockForReading(file.Get(), name, deadline, status, read)) {
            if (!read) return read;
            continue;
        }
        const auto size = static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, 0));
        if (size > kMaxReadSize) return {EReadFailure::TooLarge, 0, size};
        std::string content;
        read = ReadAll(file.Get(), static_cast<std::size_t>(size), size > 0, content);
        if (read) xBytes = std::move(content);
        if (read && xStatus) *xStatus = status;
        return read;
    }
    return {EReadFailure::Locked};
}

RFileRead FileToString(std::string& xText, const std::string& xPath, EReadLock xLock) {
    std::string bytes;
    const RFileRead read = FileToBytes(bytes, xPath, xLock);
    if (read) xText = CrLfToLf(std::move(bytes));
    return read;
}
