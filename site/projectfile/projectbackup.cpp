#include "site/projectfile/projectbackup.h"

#include "site/projectfile/projectfilenames.h"
#include "support/utlfileattributes.h"
#include "support/utlfilename.h"
#include "support/utlfilesteps.h"
#include "support/utlleftovers.h"
#include "support/utllockedfiles.h"
#include "support/utlreplacefile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

CProjectBackup::CProjectBackup(const std::string& xPath, CReplacementFile& xFile) : m_File(xFile) {
    // Beside the file a link names, as the file saved is that one: the backup takes its folder's
    // protection, not the link's.
    std::string path = FileSystemName(xPath);
    struct stat status {};
    const bool exists = FollowLink(path, status);
    m_Backup = BackupFileName(path);
    const std::string folder = fs::path(m_Backup).parent_path().string();
    RemoveLeftovers(folder);
    if (!exists) return;
    std::error_code error;
    // A folder in the backup's place could not be replaced by the rename that completes the backup.
    if (fs::is_directory(m_Backup, error))
        m_Ready = false;
    else if (m_File.WritesInPlace())
        m_File.KeepPreviousAs(m_Backup);
    else
        m_Ready = Keep(path, folder);
}

std::string CProjectBackup::Path() const {
    std::string path = m_Backup;
    PathFromFileSystem(m_Backup, path);
    return path;
}

CProjectBackup::~CProjectBackup() {
    if (!m_Kept.empty()) std::remove(m_Kept.c_str());
    if (m_Copy >= 0) ::close(m_Copy);
}

int CProjectBackup::Complete() {
    if (!m_Ready) return 0;
    if (m_Kept.empty()) return m_File.KeepPreviousError();
    if (::rename(m_Kept.c_str(), m_Backup.c_str()) != 0) return errno;
    m_Kept.clear();
    return 0;
}

// A copy rather than a second link to the project file: a link would share the file with its
// backup, so that a save that writes the file in place (it has other links, or its owner cannot be
// kept) would write into the backup too, and the kept file's lock would lie on the user's file.
bool CProjectBackup::Keep(const std::string& xProject, const std::string& xFolder) {
    const int project = ::open(xProject.c_str(), O_RDONLY | O_CLOEXEC);
    if (project < 0) return false;
    m_Copy = CreateLockedFile(xFolder, 0600, m_Kept);
    struct stat status {};
    RFileAttributes attributes;
    const bool kept = m_Copy >= 0 && CopyContent(project, m_Copy) == 0 && ::fsync(m_Copy) == 0 &&
                      ::fstat(project, &status) == 0;
    // Else it stays this process's, for its owner only.
    if (kept && ReadAttributes(project, status, attributes)) GiveAttributesOrKeepPrivate(m_Copy, attributes);
    ::close(project);
    return kept;
}
