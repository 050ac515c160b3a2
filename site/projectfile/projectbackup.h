#pragma once
/// The one backup generation of a project file (see BackupFileName). A save keeps a copy of the
/// previous file under a temporary name while it writes, and only once the new file is in place
/// does the copy take the backup name, replacing the backup of the save before. A save that fails
/// thus leaves the project file and its old backup as they were. A file written in place keeps such
/// a copy anyway (utlinplacewrite.h); there that copy becomes the backup, and none is made here.

#include <string>

class CReplacementFile;

/// The previous project file, kept while a save runs.
class CProjectBackup {
public:
    /// Keeps a copy of the file `xPath` (Windows-1252; the file a link names), when it exists,
    /// beside it as one of the
    /// program's locked temporary files (utllockedfiles.h), with its permissions and, where the
    /// system permits, its owner and group. Such files left by saves whose process was killed are
    /// removed first; files a person named stay, whatever their name. Where `xFile`, the started
    /// replacement of that file, writes it in place, its copy is to become the backup instead.
    CProjectBackup(const std::string& xPath, CReplacementFile& xFile);
    /// Drops the kept copy unless Complete gave it the backup name.
    ~CProjectBackup();
    CProjectBackup(const CProjectBackup&) = delete;
    CProjectBackup& operator=(const CProjectBackup&) = delete;

    /// True when there was no file to back up, or when its copy is kept whole (or is to be, by the
    /// write in place) and the backup name can take it.
    bool IsReady() const { return m_Ready; }
    /// Gives the kept copy the backup name, replacing the older backup. Called once the new project
    /// file is in place. 0, or the errno when the copy cannot take the name (a name too long for
    /// the file system, an older backup that another user owns in a shared folder); the older
    /// backup then stays, and the copy goes.
    int Complete();
    /// The backup's path (Windows-1252 where it can be): beside the file, a link followed.
    std::string Path() const;

private:
    bool Keep(const std::string& xProject, const std::string& xFolder);

    CReplacementFile& m_File;

    std::string m_Kept;   ///< the file system's temporary name of the kept copy; empty when none
    std::string m_Backup; ///< the file system's backup name
    int m_Copy = -1;      ///< the kept copy, open and locked while it is kept
    bool m_Ready = true;
};
