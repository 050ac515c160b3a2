#include "utlleftovers.h"

#include "utlcaseprobe.h"
#include "utlfilesteps.h"

#include <cctype>
#include <cerrno>
#include <cstddef>

#include <dirent.h>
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

bool IsTemporaryName(const std::string& xName) {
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

// True when the name xName in the folder xFolder names the regular file whose status is xOpen.
bool Names(int xFolder, const char* xName, const struct stat& xOpen) {
    struct stat named {};
    return S_ISREG(xOpen.st_mode) && ::fstatat(xFolder, xName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == xOpen.st_dev && named.st_ino == xOpen.st_ino;
}

// True when the name xName in the folder xFolder still names the regular file open as xFile.
bool StillNames(int xFolder, const char* xName, int xFile) {
    struct stat open {};
    return ::fstat(xFile, &open) == 0 && Names(xFolder, xName, open);
}

// Whether the locks of the folder xFolder tell a living file from a leftover: not where the file
// system keeps none, nor where a file is seen under another identity through another spelling (nor
// where that cannot be asked), as a living writer that reached the folder through another spelling
// holds a lock unseen here. Asked only once a file could go, so that a folder without leftovers
// costs nothing.
class CLocksProve {
public:
    explicit CLocksProve(const std::string& xFolder) : m_Folder(xFolder) {}
    bool operator()() {
        if (!Trust().KeepsLocks()) return false;
        if (!m_Asked) {
            const EFolderCase found = FolderCaseOf(m_Folder, Trust());
            m_Prove = found == EFolderCase::KeepsCase || found == EFolderCase::OneFile;
            m_Asked = true;
        }
        return m_Prove;
    }
    /// The record of the folder's file system, looked up at the first file that could go.
    CFileSystemTrust& Trust() {
        if (!m_Trust) m_Trust = &FolderTrust(m_Folder);
        return *m_Trust;
    }

private:
    const std::string& m_Folder;
    CFileSystemTrust* m_Trust = nullptr;
    bool m_Asked = false;
    bool m_Prove = false;
};

// Removes the file xName of the folder xFolder when its lock can be taken at once and that lock
// proves its maker ended. It is removed while the lock is held, and only if the name still names
// the file locked, since its maker may have renamed it into place before letting go of it.
void RemoveWhenUnlocked(int xFolder, const char* xName, CLocksProve& xLocksProve) {
    struct stat status {};
    // A device is never opened: opening one may act on it. The file is opened for writing, as NFS
    // grants an exclusive lock only on such a file.
    if (::fstatat(xFolder, xName, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) return;
    const int file = ::openat(xFolder, xName, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return;
    if (LockWhereKept(file, LOCK_EX | LOCK_NB, xLocksProve.Trust()) == 0 &&
        StillNames(xFolder, xName, file) && xLocksProve())
        ::unlinkat(xFolder, xName, 0);
    ::close(file);
}

} // namespace

// The file is created under its name and locked after: a file created unnamed (O_TMPFILE) and
// linked once locked is not offered by many of the file systems sites are kept on (vfat, SMB,
// NFS). In the moment between, a clean-up may take the lock first; it removes the file only while
// it holds the lock, and holds it only for that moment. So the maker waits for the lock and then
// checks that its name still names its file; if not, the file is gone, and it takes a fresh name.
// Where the file system keeps no locks, no clean-up can take one either, and the file goes
// unlocked. A lock refused for any other reason fails at once, and the file goes.
int CreateLockedFile(const std::string& xFolder, mode_t xMode, std::string& xName, struct stat* xStatus,
                     CFileSystemTrust* xTrust) {
    const std::string stem =
        xFolder.empty() || xFolder.back() == '/' ? xFolder + kStem : xFolder + "/" + kStem;
    CFileSystemTrust& trust = xTrust ? *xTrust : FolderTrust(xFolder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int file = CreateFreshFile(stem, kEnd, xMode, xName);
        if (file < 0) return -1;
        int error = LockWhereKept(file, LOCK_EX, trust);
        struct stat status {};
        if (error == 0 && ::fstat(file, &status) != 0) error = errno;
        if (error == 0 && Names(AT_FDCWD, xName.c_str(), status)) {
            if (xStatus) *xStatus = status;
            return file;
        }
        // Unlocked, the name is still this process's own: no clean-up removes what it cannot lock.
        if (error != 0) ::unlink(xName.c_str());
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

void RemoveLeftovers(const std::string& xFolder) {
    DIR* folder = ::opendir(xFolder.empty() ? "." : xFolder.c_str());
    if (!folder) return;
    const int descriptor = ::dirfd(folder);
    CLocksProve locksProve(xFolder);
    while (const dirent* entry = ::readdir(folder))
        if (IsTemporaryName(entry->d_name)) RemoveWhenUnlocked(descriptor, entry->d_name, locksProve);
    ::closedir(folder);
}
