/*
 * Gives low-level file steps that each answer 0 or an errno.
 */
#include "utlfilesteps.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

int CreateFreshFile(const std::string& xStem, const std::string& xEnd, mode_t xMode, std::string& xName) {
    // The counter is shared by every thread, so no two calls in one process ever try the same
    // name.
    static std::atomic<unsigned> counter = 0;
    const std::string stem = xStem + std::to_string(::getpid()) + "-";
    // A process of the same id in another PID namespace may use the same names: its files are
    // stepped over.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Example: stem "d/.quill-" in process 4242 with counter 7 gives "d/.quill-4242-7"
        // followed by xEnd.
        xName = stem + std::to_string(++counter) + xEnd;
        const int file = ::open(xName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, xMode);
        if (file >= 0) return file;
        // Only a name that is already taken is stepped over; any other failure ends the attempts,
        // and after 100 attempts errno stays EEXIST.
        if (errno != EEXIST) break;
    }
    const int error = errno;
    xName.clear();
    errno = error;
    return -1;
}

int WriteAll(int xFile, const char* xText, std::size_t xCount) {
    std::size_t done = 0;
    while (done < xCount) {
        const ssize_t written = ::write(xFile, xText + done, xCount - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // A write that takes nothing would otherwise loop for ever.
        if (written == 0) return ENOSPC; // no progress: the disk takes no more
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

int CopyContent(int xFrom, int xTo) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t read = ::read(xFrom, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return errno;
        if (read == 0) return 0;
        if (const int error = WriteAll(xTo, buffer, static_cast<std::size_t>(read))) return error;
    }
}

int TakeOwnerAndMode(int xFile, const struct stat& xOld) {
    struct stat now {};
    if (::fstat(xFile, &now) != 0) return errno;
    // -1 tells fchown to leave that id unchanged, so only an id that differs is asked for.
    const uid_t owner = now.st_uid == xOld.st_uid ? static_cast<uid_t>(-1) : xOld.st_uid;
    const gid_t group = now.st_gid == xOld.st_gid ? static_cast<gid_t>(-1) : xOld.st_gid;
    if ((owner != static_cast<uid_t>(-1) || group != static_cast<gid_t>(-1)) &&
        ::fchown(xFile, owner, group) != 0)
        return errno;
    // fchmod comes after fchown because an owner change clears the set-id bits; 07777 keeps set-id
    // and sticky bits along with the permissions.
    return ::fchmod(xFile, xOld.st_mode & 07777) == 0 ? 0 : errno;
}
