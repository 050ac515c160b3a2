#include "sharedfolder.h"

#include <fcntl.h>

bool IsSharedFolder(const struct stat& xFolder) {
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (xFolder.st_mode & kShared) == kShared;
}

bool InSharedFolder(int xFolder, const std::string& xName) {
    const std::size_t slash = xName.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : xName.substr(0, slash + 1);
    struct stat status {};
    // A folder that cannot be looked at cannot be told safe.
    return ::fstatat(xFolder, folder.c_str(), &status, 0) != 0 || IsSharedFolder(status);
}
