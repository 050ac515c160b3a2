#pragma once
/// The one backup generation of a project file: before each save the previous file is moved
/// to its backup name (see BackupFileName), replacing the backup of the save before.

#include <string>

/// Moves the file xPath to its backup name, deleting an older backup first. True when
/// there was no file to back up or the backup was made.
bool BackupProjectFile(const std::string& xPath);

/// Moves the backup of xPath back to xPath after a failed save, replacing what the save
/// left there. True when the previous file is in place again.
bool RestoreProjectBackup(const std::string& xPath);
