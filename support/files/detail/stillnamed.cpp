#include "stillnamed.h"

#include "sharedfolder.h"
#include "support/files/pathwalk.h"
#include "support/files/stamp.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/sysmacros.h>

namespace {

bool SameTime(const timespec& xOne, const timespec& xOther) {
    return xOne.tv_sec == xOther.tv_sec && xOne.tv_nsec == xOther.tv_nsec;
}

// Whether the names of the file looked at as xLooked, now xNow, were given or taken since: a new or a
// lost name changes the count, or at least the change time, but not the modification time, which a
// write changes with it, as another program that writes the file often may. A change time that came
// with a new mode, owner or group is that change's: only the file's owner or root makes it, and a
// file another user gave a name in a shared folder is not that user's to change.
bool NamesChanged(const struct stat& xLooked, const struct stat& xNow) {
    if (xNow.st_nlink != xLooked.st_nlink) return true;
    const bool attributes =
        xNow.st_mode != xLooked.st_mode || xNow.st_uid != xLooked.st_uid || xNow.st_gid != xLooked.st_gid;
    return !attributes && !SameTime(xNow.st_ctim, xLooked.st_ctim) && SameTime(xNow.st_mtim, xLooked.st_mtim);
}

// The identity of the file held as xFile as the kernel keeps it, without asking its file system, into
// rStatus (device, number and type only).
bool KeptIdentity(int xFile, struct stat& rStatus) {
    struct statx kept {};
    if (::statx(xFile, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO, &kept) != 0)
        return false;
    rStatus = {};
    rStatus.st_dev = makedev(kept.stx_dev_major, kept.stx_dev_minor);
    rStatus.st_ino = kept.stx_ino;
    rStatus.st_mode = kept.stx_mode;
    return true;
}

} // namespace

bool SameFile(const struct stat& xJudged, const struct stat& xNow) {
    return xJudged.st_dev == xNow.st_dev && xJudged.st_ino == xNow.st_ino &&
           (xJudged.st_mode & S_IFMT) == (xNow.st_mode & S_IFMT);
}

EVerdict NameVerdict(int xFolder, const std::string& xName, const struct stat& xNamed,
                     const struct stat& xOpen, const struct stat* xLooked) {
    if (!S_ISREG(xNamed.st_mode) || !SameFile(xOpen, xNamed)) return EVerdict::Other;
    // The look may have caught the file with one name fewer than it has: the higher count tells.
    if (IsSharedSecondName(xFolder, xName, xOpen.st_nlink >= xNamed.st_nlink ? xOpen : xNamed))
        return EVerdict::SecondName;
    return xLooked && NamesChanged(*xLooked, xOpen) && InSharedFolder(xFolder, xName) ? EVerdict::Other
                                                                                      : EVerdict::Named;
}

bool LeftTheName(int xFolder, const std::string& xName, int xFile) {
    const int error = errno;
    struct stat now {};
    const EVerdict verdict = StillNamed(xFolder, xName, xFile, now);
    errno = error;
    return verdict == EVerdict::Other || verdict == EVerdict::Unnamed;
}

EVerdict StillNamed(int xFolder, const std::string& xName, int xFile, struct stat& rNow,
                    const struct stat* xLooked) {
    struct stat named {};
    if (!FreshStatusAt(xFolder, xName, named)) return errno == ENOENT ? EVerdict::Unnamed : EVerdict::Failed;
    if (FreshStatus(xFile, rNow)) return NameVerdict(xFolder, xName, named, rNow, xLooked);
    const int error = errno;
    struct stat kept {};
    if (KeptIdentity(xFile, kept) && !SameFile(kept, named)) {
        rNow = kept;
        return EVerdict::Other;
    }
    errno = error;
    return EVerdict::Failed;
}
