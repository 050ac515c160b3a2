#include "lockedfiles.h"

#include "stillnamed.h"
#include "support/files/stamp.h"
#include "writesteps.h"

#include <cctype>
#include <cerrno>
#include <cstddef>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kStem[] = ".quill-";
const char kEnd[] = ".locked.tmp";
// The whole name, each '#' standing for one or more digits (the process id and a counter).
const std::string kPattern = std::string(kStem) + "#-#" + kEnd;

bool IsDigit(char xChar) {
    return std::isdigit(static_cast<unsigned char>(xChar)) != 0;
}

} // namespace

bool IsLockedFileName(const std::string& xName) {
    std::size_t at = 0;
    for (const char wanted : kPattern) {
        if (wanted != '#') {
            if (at >= xName.size() || xName[at++] != wanted) return false;
            continue;
        }
        const std::size_t start = at;
        while (at < xName.size() && IsDigit(xName[at]))
            ++at;
        if (at == start) return false;
    }
    return at == xName.size();
}

namespace {

// Whether the file open as xFile, just made as xName of the folder xFolder and locked, still has that
// name, its status in rStatus. Only a clean-up removes such a file, and none renames it: on a local
// file system one name counted tells that it has its own; elsewhere, and where it has more, the name
// is judged.
bool StillMade(int xFolder, const std::string& xName, int xFile, const CFileSystemTrust& xTrust,
               struct stat& rStatus) {
    if (xTrust.Local() && FreshStatus(xFile, rStatus) && rStatus.st_nlink == 1) return true;
    return StillNamed(xFolder, xName, xFile, rStatus) == EVerdict::Named;
}

} // namespace

// The file is created under its name and locked after: a file created unnamed (O_TMPFILE) and
// linked once locked is not offered by many of the file systems sites are kept on (vfat, SMB,
// NFS). In the moment between, a clean-up may take the lock first; it removes the file only while
// it holds the lock, and holds it only for that moment. So the maker waits for the lock and then
// checks that its name still names its file; if not, the file is gone, and it takes a fresh name.
// Where the file system keeps no locks, no clean-up can take one either, and the file goes
// unlocked. A lock refused for any other reason fails at once, and the file goes.
int CreateLockedFile(int xFolder, CFileSystemTrust& xTrust, mode_t xMode, std::string& xName,
                     struct stat* xStatus) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int file = CreateFreshFile(xFolder, kStem, kEnd, xMode, xName);
        if (file < 0) return -1;
        const int error = LockWhereKept(file, LOCK_EX, xTrust);
        struct stat status {};
        if (error == 0 && StillMade(xFolder, xName, file, xTrust, status)) {
            if (xStatus) *xStatus = status;
            return file;
        }
        // Unlocked, the name is still this process's own: no clean-up removes what it cannot lock.
        if (error != 0) ::unlinkat(xFolder, xName.c_str(), 0);
        ::close(file);
        if (error != 0) {
            xName.clear();
            errno = error;
            return -1;
        }
    }
    xName.clear();
    errno = EEXIST;
    return -1;
}
