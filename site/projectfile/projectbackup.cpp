#include "site/projectfile/projectbackup.h"

#include "site/projectfile/projectfilenames.h"
#include "support/utlfilename.h"
#include "support/utlleftovers.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A kept file is named "NAME.bak.PID.tmp" after the backup and the process that keeps it; those of
// processes killed during a save go with the next save.
void RemoveKeptFilesOfEndedSaves(const std::string& xBackup) {
    const fs::path backup(xBackup);
    RemoveLeftovers(backup.parent_path().string(), {backup.filename().string() + ".", ".tmp"});
}

} // namespace

CProjectBackup::CProjectBackup(const std::string& xPath) : m_Backup(FileSystemName(BackupFileName(xPath))) {
    const std::string path = FileSystemName(xPath);
    RemoveKeptFilesOfEndedSaves(m_Backup);
    std::error_code error;
    if (!fs::exists(path, error)) return;
    const std::string kept = m_Backup + "." + std::to_string(::getpid()) + ".tmp";
    fs::remove(kept, error);
    // A second link costs nothing and cannot fail on a full disk; file systems without links get a copy.
    m_Kept = kept;
    const bool isKept = ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
                        fs::copy_file(path, kept, error);
    // A folder in the backup's place could not be replaced by the rename that completes the backup.
    m_Ready = isKept && !fs::is_directory(m_Backup, error);
}

CProjectBackup::~CProjectBackup() {
    std::error_code error;
    if (!m_Kept.empty()) fs::remove(m_Kept, error);
}

void CProjectBackup::Complete() {
    if (!m_Ready || m_Kept.empty()) return;
    std::error_code error;
    fs::rename(m_Kept, m_Backup, error);
    if (!error) m_Kept.clear();
}
