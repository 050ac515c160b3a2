#include "openuserfile.h"

#include "support/files/descriptor.h"
#include "support/files/pathwalk.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int kOpen = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

std::atomic<int> s_Descriptors = -1;

// This process's folder of descriptors (/proc/self/fd), held from its first use on; -1 where /proc
// is not mounted. A child that fork made holds its own, as the parent's names the parent's files.
int DescriptorFolder() {
    static const int forgotten = ::pthread_atfork(nullptr, nullptr, [] {
        if (const int inherited = s_Descriptors.exchange(-1); inherited >= 0) ::close(inherited);
    });
    (void)forgotten;
    int held = s_Descriptors;
    if (held >= 0) return held;
    const int opened = ::open("/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0 || s_Descriptors.compare_exchange_strong(held, opened)) return opened;
    ::close(opened);
    return held;
}

// Whether rOpened.Status, just looked at as xName of xFolder, is refused: a link (ELOOP), no regular
// file, or a second name in a shared folder (EACCES).
bool Refused(int xFolder, const std::string& xName, ROpenedFile& rOpened) {
    if (S_ISLNK(rOpened.Status.st_mode))
        rOpened.Error = ELOOP;
    else if (!S_ISREG(rOpened.Status.st_mode))
        rOpened.NotRegular = true;
    else if ((rOpened.SecondName = IsSharedSecondName(xFolder, xName, rOpened.Status)))
        rOpened.Error = EACCES;
    return rOpened.Error != 0 || rOpened.NotRegular;
}

// Opens xName of xFolder by the name for xAccess, a link not followed, taken only while it is the
// regular file xLooked: the descriptor, its status in rOpened, or -1 with errno, ESTALE where another
// file has the name.
int OpenNamed(int xFolder, const std::string& xName, int xAccess, const struct stat& xLooked,
              struct stat& rOpened) {
    CFileDescriptor file(::openat(xFolder, xName.c_str(), xAccess | kOpen | O_NOFOLLOW));
    if (!file || ::fstat(file.Get(), &rOpened) != 0) return -1;
    if (rOpened.st_dev == xLooked.st_dev && rOpened.st_ino == xLooked.st_ino && S_ISREG(rOpened.st_mode))
        return file.Release();
    errno = ESTALE;
    return -1;
}

// Whether the file rOpened holds open, judged as rOpened.Status, of the status xOpened now, is
// refused once open. A look at a name may catch a file in the moment another took its name there,
// with one name fewer than it has: one seen open with a second name in a shared folder is refused
// (EACCES), and one whose names changed since it was judged (their count, or its change time, which
// every new or lost name sets), in a shared folder, is looked at afresh (ESTALE). It is closed then.
bool RefusedOnceOpen(int xFolder, const std::string& xName, const struct stat& xOpened,
                     ROpenedFile& rOpened) {
    const struct stat& judged = rOpened.Status;
    const bool renamed = xOpened.st_nlink != judged.st_nlink ||
                         xOpened.st_ctim.tv_sec != judged.st_ctim.tv_sec ||
                         xOpened.st_ctim.tv_nsec != judged.st_ctim.tv_nsec;
    rOpened.SecondName = IsSharedSecondName(xFolder, xName, xOpened);
    if (rOpened.SecondName)
        rOpened.Error = EACCES;
    else if (renamed && InSharedFolder(xFolder, xName))
        rOpened.Error = ESTALE;
    else
        return false;
    ::close(std::exchange(rOpened.File, -1));
    return true;
}

// The quick way: the name looked at, then opened by the name. False where it cannot tell: the open
// found another file than the look saw (another took the name meanwhile), or failed, as for
// another program's lease.
bool OpenByName(int xFolder, const std::string& xName, int xAccess, ROpenedFile& rOpened) {
    if (::fstatat(xFolder, xName.c_str(), &rOpened.Status, AT_SYMLINK_NOFOLLOW) != 0) {
        rOpened.Error = errno;
        return true;
    }
    if (Refused(xFolder, xName, rOpened)) return true;
    struct stat opened {};
    rOpened.File = OpenNamed(xFolder, xName, xAccess, rOpened.Status, opened);
    if (rOpened.File >= 0) RefusedOnceOpen(xFolder, xName, opened, rOpened);
    return rOpened.File >= 0 || rOpened.SecondName;
}

// Opens the regular file held as xPlace, of the status xStatus, through that descriptor; where /proc
// is not mounted, by its name in xFolder, looked at first and taken only while it is that file, so
// that what took the name is not opened unless it did so in the moment between.
int Reopen(int xPlace, int xFolder, const std::string& xName, int xAccess, const struct stat& xStatus) {
    const int descriptors = DescriptorFolder();
    const int file =
        descriptors < 0 ? -1 : ::openat(descriptors, std::to_string(xPlace).c_str(), xAccess | kOpen);
    if (file >= 0 || (descriptors >= 0 && errno != ENOENT)) return file;
    struct stat looked {};
    if (::fstatat(xFolder, xName.c_str(), &looked, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    if (!S_ISREG(looked.st_mode) || looked.st_dev != xStatus.st_dev || looked.st_ino != xStatus.st_ino) {
        errno = ESTALE;
        return -1;
    }
    return OpenNamed(xFolder, xName, xAccess, xStatus, looked);
}

// In a shared folder, a file whose place was opened by its name but that left the name before it was
// looked at shows one name fewer than it had there: the name is looked at again, and must still name
// that file, as the file it names now, with no second name. False with rOpened's error set where not
// (ESTALE: the name is looked at afresh).
bool StillNamedInSharedFolder(int xFolder, const std::string& xName, ROpenedFile& rOpened) {
    if (!InSharedFolder(xFolder, xName)) return true;
    struct stat named {};
    if (::fstatat(xFolder, xName.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        rOpened.Error = errno;
        return false;
    }
    if (named.st_dev != rOpened.Status.st_dev || named.st_ino != rOpened.Status.st_ino) {
        rOpened.Error = ESTALE;
        return false;
    }
    rOpened.Status = named;
    return !Refused(xFolder, xName, rOpened);
}

// Opens the regular file held as xPlace, whose status rOpened.Status has, through it (Reopen), tried
// again after each of xWait's pauses while another program's lease keeps it: that file, never one
// that took the name meanwhile (another program's save, a FIFO).
void ReopenWithin(int xPlace, int xFolder, const std::string& xName, int xAccess, CRetryWait& xWait,
                  ROpenedFile& rOpened) {
    do {
        rOpened.File = Reopen(xPlace, xFolder, xName, xAccess, rOpened.Status);
        rOpened.Error = rOpened.File >= 0 ? 0 : errno;
    } while (rOpened.Error == EWOULDBLOCK && xWait.Pause());
}

// The sure way: the file's place opened by itself (O_PATH) and looked at, and only a regular file
// then opened through it.
void OpenThroughPlace(int xFolder, const std::string& xName, int xAccess, CRetryWait& xWait,
                      ROpenedFile& rOpened) {
    const CFileDescriptor place(::openat(xFolder, xName.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!place || ::fstat(place.Get(), &rOpened.Status) != 0) {
        rOpened.Error = errno;
        return;
    }
    if (Refused(xFolder, xName, rOpened) || !StillNamedInSharedFolder(xFolder, xName, rOpened)) return;
    ReopenWithin(place.Get(), xFolder, xName, xAccess, xWait, rOpened);
    struct stat opened {};
    if (rOpened.File >= 0 && ::fstat(rOpened.File, &opened) == 0)
        RefusedOnceOpen(xFolder, xName, opened, rOpened);
}

} // namespace

// A name that another file took between the look and the open, a file system that numbers a file
// anew at each look (a FUSE view that forgot it), a file under a lease and an open that fails are
// opened the sure way, which costs more. Where that too finds another file (ESTALE: no /proc, and
// the name was taken), the name is looked at afresh.
ROpenedFile OpenUserFile(int xFolder, const std::string& xName, int xAccess, TDeadline xDeadline) {
    ROpenedFile opened;
    CRetryWait wait(xDeadline);
    for (int attempt = 0; attempt < 100; ++attempt) {
        opened = {};
        if (OpenByName(xFolder, xName, xAccess, opened)) return opened;
        opened = {};
        OpenThroughPlace(xFolder, xName, xAccess, wait, opened);
        if (opened.Error != ESTALE) return opened;
    }
    return opened;
}

ROpenedFile ReopenUserFile(int xFile, int xFolder, const std::string& xName, int xAccess,
                           TDeadline xDeadline) {
    ROpenedFile opened;
    if (::fstat(xFile, &opened.Status) != 0) {
        opened.Error = errno;
        return opened;
    }
    CRetryWait wait(xDeadline);
    ReopenWithin(xFile, xFolder, xName, xAccess, wait, opened);
    return opened;
}
