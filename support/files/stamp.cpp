/*
 * Fetches file status afresh through statx and turns it into stamps that later saves compare.
 * FreshStatx copies statx's fields into a struct stat, and the three FreshStatus entry points
 * differ only in how they name the file. IsUnchanged uses device and number only where the
 * folder's trust says they stay stable; otherwise it uses the change time.
 */
#include "stamp.h"

#include "support/encoding/filesystemname.h"

#include <fcntl.h>
#include <sys/sysmacros.h>

namespace {

bool SameTime(const timespec& xOne, const timespec& xOther) {
    return xOne.tv_sec == xOther.tv_sec && xOne.tv_nsec == xOther.tv_nsec;
}

timespec TimeOf(const statx_timestamp& xTime) {
    return {xTime.tv_sec, xTime.tv_nsec};
}

// statx asked to fetch the attributes from the file system (AT_STATX_FORCE_SYNC), as stat.
bool FreshStatx(int xFolder, const char* xName, int xFlags, struct stat& xStatus) {
    struct statx fresh {};
    if (::statx(xFolder, xName, xFlags | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &fresh) != 0) return false;
    // Zeroed first, so fields that statx does not fill stay zero rather than holding the caller's
    // old values.
    xStatus = {};
    xStatus.st_dev = makedev(fresh.stx_dev_major, fresh.stx_dev_minor);
    xStatus.st_ino = fresh.stx_ino;
    xStatus.st_mode = fresh.stx_mode;
    xStatus.st_nlink = fresh.stx_nlink;
    xStatus.st_uid = fresh.stx_uid;
    xStatus.st_gid = fresh.stx_gid;
    xStatus.st_rdev = makedev(fresh.stx_rdev_major, fresh.stx_rdev_minor);
    xStatus.st_size = static_cast<off_t>(fresh.stx_size);
    xStatus.st_blksize = static_cast<blksize_t>(fresh.stx_blksize);
    xStatus.st_blocks = static_cast<blkcnt_t>(fresh.stx_blocks);
    xStatus.st_atim = TimeOf(fresh.stx_atime);
    xStatus.st_mtim = TimeOf(fresh.stx_mtime);
    xStatus.st_ctim = TimeOf(fresh.stx_ctime);
    return true;
}

} // namespace

bool RFileStamp::operator==(const RFileStamp& xOther) const {
    return Device == xOther.Device && Number == xOther.Number && Size == xOther.Size &&
           SameTime(Modified, xOther.Modified) && SameTime(Changed, xOther.Changed) && Named == xOther.Named;
}

// Named is true only while the file has a link; a file read through a descriptor after its last
// name went has st_nlink 0.
RFileStamp StampOf(const struct stat& xStatus) {
    return {xStatus.st_dev,  xStatus.st_ino,  xStatus.st_size,
            xStatus.st_mtim, xStatus.st_ctim, xStatus.st_nlink > 0};
}

bool IsUnchanged(const RFileStamp& xLoaded, const RFileStamp& xNow, const CFileSystemTrust& xTrust) {
    // A stamp with no name never matches. A differing size or modification time means changed on
    // any file system.
    if (!xLoaded.Named || xLoaded.Size != xNow.Size || !SameTime(xLoaded.Modified, xNow.Modified))
        return false;
    // Where numbers are stable, the identity decides and the change time is not compared.
    if (xTrust.StableNumbers()) return xLoaded.Device == xNow.Device && xLoaded.Number == xNow.Number;
    return SameTime(xLoaded.Changed, xNow.Changed);
}

std::optional<RFileStamp> FileStampOf(const std::string& xPath) {
    struct stat status {};
    if (!FreshStatus(FileSystemName(xPath), status)) return std::nullopt;
    return StampOf(status);
}

bool FreshStatus(const std::string& xName, struct stat& xStatus) {
    return FreshStatx(AT_FDCWD, xName.c_str(), 0, xStatus);
}

bool FreshStatus(int xFile, struct stat& xStatus) {
    // An empty name with AT_EMPTY_PATH makes statx report on the descriptor itself.
    return FreshStatx(xFile, "", AT_EMPTY_PATH, xStatus);
}

bool FreshStatusAt(int xFolder, const std::string& xName, struct stat& xStatus) {
    return FreshStatx(xFolder, xName.c_str(), AT_SYMLINK_NOFOLLOW, xStatus);
}
