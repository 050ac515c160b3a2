#include "utlfilestamp.h"

#include "utlfilename.h"

bool RFileStamp::operator==(const RFileStamp& xOther) const {
    return Device == xOther.Device && Number == xOther.Number && Size == xOther.Size &&
           Modified.tv_sec == xOther.Modified.tv_sec && Modified.tv_nsec == xOther.Modified.tv_nsec;
}

RFileStamp StampOf(const struct stat& xStatus) {
    return {xStatus.st_dev, xStatus.st_ino, xStatus.st_size, xStatus.st_mtim};
}

std::optional<RFileStamp> FileStampOf(const std::string& xPath) {
    struct stat status {};
    if (::stat(FileSystemName(xPath).c_str(), &status) != 0) return std::nullopt;
    return StampOf(status);
}
