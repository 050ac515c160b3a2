#include "site/projectfile/projectbackup.h"

#include "site/projectfile/projectfilenames.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool BackupProjectFile(const std::string& xPath) {
    std::error_code error;
    if (!fs::exists(xPath, error)) return true;
    const std::string backup = BackupFileName(xPath);
    if (fs::exists(backup, error) && !fs::remove(backup, error)) return false;
    fs::rename(xPath, backup, error);
    return !error;
}

bool RestoreProjectBackup(const std::string& xPath) {
    std::error_code error;
    fs::rename(BackupFileName(xPath), xPath, error);
    return !error;
}
