#include "openuserfile.h"

#include "sharedfolder.h"
#include "support/files/descriptor.h"
#include "support/files/pathwalk.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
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

// Judges rOpened.File, opened by the name xName of xFolder that a look showed as xNamed, against that
// look (NameVerdict): where it is not the file looked at, it is closed and refused, EACCES for a
// second name in a shared folder. Its status goes to rOpened.Status.
bool Judged(int xFolder, const std::string& xName, const struct stat& xNamed, ROpenedFile& rOpened) {
    struct stat open {};
    rOpened.Error = ::fstat(rOpened.File, &open) != 0
                        ? errno
                        : NameVerdict(xFolder, xName, xNamed, rOpened.File, open, &xNamed);
    rOpened.SecondName = rOpened.Error == EACCES;
    if (rOpened.Error == 0) {
        rOpened.Status = open;
        return true;
    }
    ::close(std::exchange(rOpened.File, -1));
    return false;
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
    const struct stat looked = rOpened.Status;
    rOpened.File = ::openat(xFolder, xName.c_str(), xAccess | kOpen | O_NOFOLLOW);
    return rOpened.File >= 0 && (Judged(xFolder, xName, looked, rOpened) || rOpened.SecondName);
}

// Opens the regular file held as xPlace, judged as xJudged, through that descriptor; where /proc is
// not mounted, by its name in xFolder, looked at first and taken only while it is that file, so that
// what took the name is not opened unless it did so in the moment between.
int Reopen(int xPlace, int xFolder, const std::string& xName, int xAccess, const struct stat& xJudged) {
    const int descriptors = DescriptorFolder();
    const int file =
        descriptors < 0 ? -1 : ::openat(descriptors, std::to_string(xPlace).c_str(), xAccess | kOpen);
    if (file >= 0 || (descriptors >= 0 && errno != ENOENT)) return file;
    struct stat looked {};
    if (::fstatat(xFolder, xName.c_str(), &looked, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    if (S_ISREG(looked.st_mode) && SameFile(xJudged, looked, xPlace)) {
        CFileDescriptor named(::openat(xFolder, xName.c_str(), xAccess | kOpen | O_NOFOLLOW));
        struct stat opened {};
        if (!named || ::fstat(named.Get(), &opened) != 0) return -1;
        if (SameFile(xJudged, opened, xPlace)) return named.Release();
    }
    errno = ESTALE;
    return -1;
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
// then opened through it. In a shared folder the name is looked at again once the file is open: the
// place opened by the name may have left it before it was looked at, with one name fewer than it had
// there.
void OpenThroughPlace(int xFolder, const std::string& xName, int xAccess, CRetryWait& xWait,
                      ROpenedFile& rOpened) {
    const CFileDescriptor place(::openat(xFolder, xName.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!place || ::fstat(place.Get(), &rOpened.Status) != 0) {
        rOpened.Error = errno;
        return;
    }
    if (Refused(xFolder, xName, rOpened)) return;
    const struct stat judged = rOpened.Status;
    ReopenWithin(place.Get(), xFolder, xName, xAccess, xWait, rOpened);
    if (rOpened.File < 0) return;
    if (!InSharedFolder(xFolder, xName)) {
        if (::fstat(rOpened.File, &rOpened.Status) == 0) return;
        rOpened.Error = errno;
    } else if ((rOpened.Error = StillNamed(xFolder, xName, rOpened.File, rOpened.Status, &judged)) == 0) {
        return;
    }
    rOpened.SecondName = rOpened.Error == EACCES;
    ::close(std::exchange(rOpened.File, -1));
}

} // namespace

// A name that another file took between the look and the open, a file system that numbers a file
// anew at each look (a FUSE view that forgot it), a file under a lease and an open that fails are
// opened the sure way, which costs more. Where that too finds another file in the name (ESTALE), the
// name is looked at afresh, as long as the caller's attempts last.
ROpenedFile OpenUserFile(int xFolder, const std::string& xName, int xAccess, CWaitBudget& xBudget,
                         CAttempts& xAttempts) {
    ROpenedFile opened;
    CRetryWait wait(xBudget);
    do {
        opened = {};
        if (OpenByName(xFolder, xName, xAccess, opened)) return opened;
        opened = {};
        OpenThroughPlace(xFolder, xName, xAccess, wait, opened);
    } while (opened.Error == ESTALE && xAttempts.LookAgain());
    return opened;
}

ROpenedFile OpenUserFile(int xFolder, const std::string& xName, int xAccess, CWaitBudget& xBudget) {
    CAttempts attempts;
    return OpenUserFile(xFolder, xName, xAccess, xBudget, attempts);
}

ROpenedFile ReopenUserFile(int xFile, int xFolder, const std::string& xName, int xAccess,
                           CWaitBudget& xBudget) {
    ROpenedFile opened;
    if (::fstat(xFile, &opened.Status) != 0) {
        opened.Error = errno;
        return opened;
    }
    CRetryWait wait(xBudget);
    ReopenWithin(xFile, xFolder, xName, xAccess, wait, opened);
    return opened;
}

int LockUserFile(int& rFile, int xFolder, const std::string& xName, CWaitBudget& xBudget,
                 CFileSystemTrust*& rTrust) {
    rTrust = &TrustOf(rFile);
    const int error = LockWithinWhereKept(rFile, LOCK_EX, *rTrust, xBudget);
    if (error != EBADF) return error;
    const ROpenedFile writable = ReopenUserFile(rFile, xFolder, xName, O_RDWR, xBudget);
    if (writable.File < 0) return writable.Error;
    ::close(std::exchange(rFile, writable.File));
    rTrust = &TrustOf(rFile);
    return LockWithinWhereKept(rFile, LOCK_EX, *rTrust, xBudget);
}
