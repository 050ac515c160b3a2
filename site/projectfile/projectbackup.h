#pragma once
/// The one backup generation of a project file (see BackupFileName). A save keeps the previous
/// file under a temporary name while it writes, and only once the new file is in place does the
/// previous file take the backup name, replacing the backup of the save before. A save that
/// fails thus leaves the project file and its old backup as they were.

#include <string>

/// The previous project file, kept while a save runs.
class CProjectBackup {
public:
    /// Keeps the file `xPath` (Windows-1252) under a temporary name beside it ("NAME.bak.PID.tmp"),
    /// as a second link to it or else as a copy, when the file exists. Such files left by saves
    /// whose process was killed are removed first.
    explicit CProjectBackup(const std::string& xPath);
    /// Drops the temporary name unless Complete moved it to the backup name.
    ~CProjectBackup();
    CProjectBackup(const CProjectBackup&) = delete;
    CProjectBackup& operator=(const CProjectBackup&) = delete;

    /// True when there was no file to back up, or when its backup is kept and the backup name
    /// can take it.
    bool IsReady() const { return m_Ready; }
    /// Gives the kept file the backup name, replacing the older backup. Called once the new
    /// project file is in place.
    void Complete();

private:
    std::string m_Kept;   ///< the file system's temporary name of the kept file; empty when none
    std::string m_Backup; ///< the file system's backup name
    bool m_Ready = true;
};
