#include "openuserfile.h"

#include "descriptorfolder.h"
#include "sharedfolder.h"
#include "support/files/descriptor.h"
#include "support/files/pathwalk.h"

#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kOpen = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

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
// look (NameVerdict): where it is not the file looked at, it is closed, and a second name in a shared
// folder refused (EACCES). Its status goes to rOpened.Status.
EVerdict Judged(int xFolder, const std::string& xName, const struct stat& xNamed, ROpenedFile& rOpened) {
    struct stat open {};
    const EVerdict verdict = ::fstat(rOpened.File, &open) != 0
                                 ? EVerdict::Failed
                                 : NameVerdict(xFolder, xName, xNamed, open, &xNamed);
    if (verdict == EVerdict::Named) {
        rOpened.Status = open;
        return verdict;
    }
    if ((rOpened.SecondName = verdict == EVerdict::SecondName)) rOpened.Error = EACCES;
    ::close(std::exchange(rOpened.File, -1));
    return verdict;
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
    if (rOpened.File < 0) return false;
    const EVerdict verdict = Judged(xFolder, xName, looked, rOpened);
    return verdict == EVerdict::Named || verdict == EVerdict::SecondName;
}

// Opens the regular file held as xPlace, judged as xJudged, through that descriptor; where /proc is
// not mounted, by its name in xFolder, looked at first and taken only while it is that file, so that
// what took the name is not opened unless it did so in the moment between. -1 with errno set where
// it cannot be opened, and rTaken where another file has the name.
int Reopen(int xPlace, int xFolder, const std::string& xName, int xAccess, const struct stat& xJudged,
           bool& rTaken) {
    const int descriptors = DescriptorFolder();
    const int file =
        descriptors < 0 ? -1 : ::openat(descriptors, std::to_string(xPlace).c_str(), xAccess | kOpen);
    if (file >= 0 || (descriptors >= 0 && errno != ENOENT)) return file;
    struct stat looked {};
    if (::fstatat(xFolder, xName.c_str(), &looked, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    if (SameFile(xJudged, looked)) {
        CFileDescriptor named(::openat(xFolder, xName.c_str(), xAccess | kOpen | O_NOFOLLOW));
        struct stat opened {};
        if (!named || ::fstat(named.Get(), &opened) != 0) return -1;
        if (SameFile(xJudged, opened)) return named.Release();
    }
    rTaken = true;
    errno = ESTALE;
    return -1;
}

// Opens the regular file held as xPlace, whose status rOpened.Status has, through it (Reopen), tried
// again after each of xWait's pauses while another program's lease keeps it: that file, never one
// that took the name meanwhile (another program's save, a FIFO). True where it paused.
bool ReopenWithin(int xPlace, int xFolder, const std::string& xName, int xAccess, CRetryWait& xWait,
                  ROpenedFile& rOpened) {
    bool paused = false;
    for (;;) {
        rOpened.File = Reopen(xPlace, xFolder, xName, xAccess, rOpened.Status, rOpened.NameTaken);
        rOpened.Error = rOpened.File >= 0 ? 0 : errno;
        if (rOpened.Error != EWOULDBLOCK || !xWait.Pause()) return paused;
        paused = true;
    }
}

// Judges the file open as rOpened.File, found in the place of the name xName of xFolder as xJudged,
// again (StillNamed): where the name names it no more, it is closed, with the refusal or the error in
// rOpened. True where another file has the name, or none, which is then looked at afresh.
bool NamedNoMore(int xFolder, const std::string& xName, const struct stat& xJudged, ROpenedFile& rOpened) {
    const EVerdict verdict = StillNamed(xFolder, xName, rOpened.File, rOpened.Status, &xJudged);
    if (verdict == EVerdict::Named) return false;
    rOpened.SecondName = verdict == EVerdict::SecondName;
    rOpened.Error = rOpened.SecondName ? EACCES : verdict == EVerdict::Failed ? errno : 0;
    ::close(std::exchange(rOpened.File, -1));
    return verdict == EVerdict::Other || verdict == EVerdict::Unnamed;
}

// The sure way: the file's place opened by itself (O_PATH) and looked at, and only a regular file
// then opened through it. The name is looked at again once the file is open in a shared folder, as
// the place opened by the name may have left it before it was looked at, with one name fewer than it
// had there; and after a wait for another program's lease, which may have saved the file by rename
// meanwhile. True where another file took the name, which is then looked at afresh.
bool OpenThroughPlace(int xFolder, const std::string& xName, int xAccess, CRetryWait& xWait,
                      ROpenedFile& rOpened) {
    const CFileDescriptor place(::openat(xFolder, xName.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!place || ::fstat(place.Get(), &rOpened.Status) != 0) {
        rOpened.Error = errno;
        // One whose file system no longer answers for it (ESTALE) may have left the name meanwhile.
        return place && LeftTheName(xFolder, xName, place.Get());
    }
    if (Refused(xFolder, xName, rOpened)) return false;
    const struct stat judged = rOpened.Status;
    const bool waited = ReopenWithin(place.Get(), xFolder, xName, xAccess, xWait, rOpened);
    if (rOpened.File < 0) return rOpened.NameTaken;
    if (waited || InSharedFolder(xFolder, xName)) return NamedNoMore(xFolder, xName, judged, rOpened);
    if (::fstat(rOpened.File, &rOpened.Status) != 0) {
        rOpened.Error = errno;
        ::close(std::exchange(rOpened.File, -1));
    }
    return false;
}

} // namespace

// A name that another file took between the look and the open, a file system that numbers a file
// anew at each look (a FUSE view that forgot it), a file under a lease and an open that fails are
// opened the sure way, which costs more. Where that too finds another file in the name, the name is
// looked at afresh, as long as the caller's attempts last.
ROpenedFile OpenUserFile(int xFolder, const std::string& xName, int xAccess, CWaitBudget& xBudget,
                         CAttempts& xAttempts) {
    CRetryWait wait(xBudget);
    for (;;) {
        ROpenedFile opened;
        if (OpenByName(xFolder, xName, xAccess, opened)) return opened;
        opened = {};
        if (!OpenThroughPlace(xFolder, xName, xAccess, wait, opened)) return opened;
        if (!xAttempts.LookAgain()) {
            ROpenedFile gaveUp;
            gaveUp.Error = ESTALE;
            gaveUp.NameKeptChanging = true;
            return gaveUp;
        }
    }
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
    if (writable.File < 0) return writable.NameTaken ? kNameTaken : writable.Error;
    ::close(std::exchange(rFile, writable.File));
    rTrust = &TrustOf(rFile);
    return LockWithinWhereKept(rFile, LOCK_EX, *rTrust, xBudget);
}
