#include "stillnamed.h"

#include "sharedfolder.h"
#include "support/files/pathwalk.h"
#include "support/files/stamp.h"
#include "support/files/trust.h"

#include <cerrno>

#include <fcntl.h>

namespace {

bool SameTime(const timespec& xOne, const timespec& xOther) {
    return xOne.tv_sec == xOther.tv_sec && xOne.tv_nsec == xOther.tv_nsec;
}

// Whether the names of the file looked at as xLooked, now xNow, were given or taken since: a new or a
// lost name changes the count, or at least the change time, but not the modification time, which a
// write changes with it, as another program that writes the file often may.
bool NamesChanged(const struct stat& xLooked, const struct stat& xNow) {
    return xNow.st_nlink != xLooked.st_nlink ||
           (!SameTime(xNow.st_ctim, xLooked.st_ctim) && SameTime(xNow.st_mtim, xLooked.st_mtim));
}

} // namespace

// A file held open keeps its number, so another file never shows it: equal numbers are that file
// on any file system.
bool SameFile(const struct stat& xJudged, const struct stat& xNow, int xFile) {
    if (xJudged.st_dev != xNow.st_dev || (xJudged.st_mode & S_IFMT) != (xNow.st_mode & S_IFMT)) return false;
    if (xJudged.st_ino == xNow.st_ino) return true;
    return !TrustOf(xFile).StableNumbers() && xJudged.st_size == xNow.st_size &&
           SameTime(xJudged.st_mtim, xNow.st_mtim) && SameTime(xJudged.st_ctim, xNow.st_ctim);
}

int NameVerdict(int xFolder, const std::string& xName, const struct stat& xNamed, int xFile,
                const struct stat& xOpen, const struct stat* xLooked) {
    if (!S_ISREG(xNamed.st_mode) || !SameFile(xOpen, xNamed, xFile)) return ESTALE;
    // The look may have caught the file with one name fewer than it has: the higher count tells.
    if (IsSharedSecondName(xFolder, xName, xOpen.st_nlink >= xNamed.st_nlink ? xOpen : xNamed)) return EACCES;
    return xLooked && NamesChanged(*xLooked, xOpen) && InSharedFolder(xFolder, xName) ? ESTALE : 0;
}

int StillNamed(int xFolder, const std::string& xName, int xFile, struct stat& rNow,
               const struct stat* xLooked) {
    struct stat named {};
    if (!FreshStatus(xFile, rNow) || !FreshStatusAt(xFolder, xName, named)) return errno;
    return NameVerdict(xFolder, xName, named, xFile, rNow, xLooked);
}
