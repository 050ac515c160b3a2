#include "openuserfile.h"

#include "support/files/descriptor.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kOpen = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;

bool SameFile(const struct stat& xOne, const struct stat& xOther) {
    return xOne.st_dev == xOther.st_dev && xOne.st_ino == xOther.st_ino && S_ISREG(xOther.st_mode);
}

// Opens the regular file xLooked named xName in xFolder for xAccess: the descriptor, or -1 with errno,
// ESTALE where another file took the name since the look. xOpened receives the open file's status.
int OpenLooked(int xFolder, const std::string& xName, int xAccess, const struct stat& xLooked,
               struct stat& xOpened) {
    CFileDescriptor file(::openat(xFolder, xName.c_str(), xAccess | kOpen));
    if (!file || ::fstat(file.Get(), &xOpened) != 0) return -1;
    if (SameFile(xLooked, xOpened)) return file.Release();
    errno = ESTALE;
    return -1;
}

} // namespace

// Each attempt looks at the name first, also after a pause for a lease, so that only the moment
// between the look and the open is left for another file to take the name; one that did is closed
// unread, and the name looked at afresh.
ROpenedFile OpenUserFile(int xFolder, const std::string& xName, int xAccess, TDeadline xDeadline) {
    ROpenedFile opened;
    CRetryWait wait(xDeadline);
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat looked {};
        if (::fstatat(xFolder, xName.c_str(), &looked, AT_SYMLINK_NOFOLLOW) != 0) {
            opened.Error = errno;
            return opened;
        }
        opened.Status = looked;
        if (S_ISLNK(looked.st_mode)) {
            opened.Error = ELOOP;
            return opened;
        }
        if (!S_ISREG(looked.st_mode)) {
            opened.NotRegular = true;
            return opened;
        }
        opened.File = OpenLooked(xFolder, xName, xAccess, looked, opened.Status);
        opened.Error = opened.File >= 0 ? 0 : errno;
        if (opened.File >= 0 || (opened.Error != ESTALE && opened.Error != EWOULDBLOCK)) return opened;
        if (opened.Error == EWOULDBLOCK && !wait.Pause()) return opened;
    }
    return opened;
}
