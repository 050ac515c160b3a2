#include "site/projectfile/projectbackup.h"

#include "site/projectfile/projectfilenames.h"
#include "support/utlfilename.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool BackupProjectFile(const std::string& xPath) {
    std::error_code error;
    const std::string path = FileSystemName(xPath);
    if (!fs::exists(path, error)) return true;
    const std::string backup = FileSystemName(BackupFileName(xPath));
    if (fs::exists(backup, error) && !fs::remove(backup, error)) return false;
    fs::rename(path, backup, error);
    return !error;
}

bool RestoreProjectBackup(const std::string& xPath) {
    std::error_code error;
    fs::rename(FileSystemName(BackupFileName(xPath)), FileSystemName(xPath), error);
    return !error;
}
