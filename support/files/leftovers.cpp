#include "leftovers.h"

#include "caseprobe.h"
#include "descriptor.h"
#include "detail/lockedfiles.h"
#include "detail/openuserfile.h"
#include "detail/stillnamed.h"
#include "detail/writesteps.h"

#include <cerrno>
#include <cstddef>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the locks of the folder xFolder tell a living file from a leftover: not where the file
// system keeps none, nor where a file is seen under another identity through another spelling (nor
// where that cannot be asked), as a living writer that reached the folder through another spelling
// holds a lock unseen here. Asked only once a file could go, so that a folder without leftovers
// costs nothing.
class CLocksProve {
public:
    explicit CLocksProve(const CHeldFolder& xFolder) : m_Folder(xFolder) {}
    bool operator()() {
        if (!Trust().KeepsLocks()) return false;
        if (!m_Asked) {
            const EFolderCase found = FolderCaseOf(m_Folder);
            m_Prove = found == EFolderCase::KeepsCase || found == EFolderCase::OneFile;
            m_Asked = true;
        }
        return m_Prove;
    }
    /// The record of the folder's file system, looked up at the first file that could go.
    CFileSystemTrust& Trust() { return m_Folder.Trust(); }

private:
    const CHeldFolder& m_Folder;
    bool m_Asked = false;
    bool m_Prove = false;
};

// Removes the file xName of the folder xFolder when its lock can be taken at once and that lock
// proves its maker ended. It is removed while the lock is held, and only if the name still names
// the file locked, since its maker may have renamed it into place before letting go of it.
void RemoveWhenUnlocked(int xFolder, const char* xName, CLocksProve& xLocksProve) {
    // Nothing but a regular file is opened, and none is waited for. It is opened for writing, as NFS
    // grants an exclusive lock only on such a file.
    CWaitBudget none(std::chrono::milliseconds(0));
    const CFileDescriptor file(OpenUserFile(xFolder, xName, O_RDWR, none).File);
    struct stat now {};
    if (file && LockWhereKept(file.Get(), LOCK_EX | LOCK_NB, xLocksProve.Trust()) == 0 &&
        StillNamed(xFolder, xName, file.Get(), now) == EVerdict::Named && xLocksProve())
        ::unlinkat(xFolder, xName, 0);
}

} // namespace

void RemoveLeftovers(const CHeldFolder& xFolder) {
    const int listed = ::openat(xFolder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* folder = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!folder) {
        if (listed >= 0) ::close(listed);
        return;
    }
    const int descriptor = ::dirfd(folder);
    CLocksProve locksProve(xFolder);
    while (const dirent* entry = ::readdir(folder))
        if (IsLockedFileName(entry->d_name)) RemoveWhenUnlocked(descriptor, entry->d_name, locksProve);
    ::closedir(folder);
}
