/*
 * Records a file's device, number, size and times from stat, and compares two such records.
 */
#include "utlfilestamp.h"

#include "utlfilename.h"

namespace {

bool SameTime(const timespec& xOne, const timespec& xOther) {
    return xOne.tv_sec == xOther.tv_sec && xOne.tv_nsec == xOther.tv_nsec;
}

} // namespace

bool RFileStamp::operator==(const RFileStamp& xOther) const {
    return Device == xOther.Device && Number == xOther.Number && Size == xOther.Size &&
           SameTime(Modified, xOther.Modified) && SameTime(Changed, xOther.Changed);
}

RFileStamp StampOf(const struct stat& xStatus) {
    return {xStatus.st_dev, xStatus.st_ino, xStatus.st_size, xStatus.st_mtim, xStatus.st_ctim};
}

// Size and modification time must match in every case. Where the file system keeps inode numbers,
// an unchanged device and number prove it is the same file; elsewhere, an unchanged change time
// stands in for them.
bool IsUnchanged(const RFileStamp& xLoaded, const RFileStamp& xNow, const CFileSystemTrust& xTrust) {
    if (xLoaded.Size != xNow.Size || !SameTime(xLoaded.Modified, xNow.Modified)) return false;
    if (xTrust.StableNumbers()) return xLoaded.Device == xNow.Device && xLoaded.Number == xNow.Number;
    return SameTime(xLoaded.Changed, xNow.Changed);
}

std::optional<RFileStamp> FileStampOf(const std::string& xPath) {
    struct stat status {};
    // stat follows a link, so the stamp is that of the file the link names.
    if (::stat(FileSystemName(xPath).c_str(), &status) != 0) return std::nullopt;
    return StampOf(status);
}
