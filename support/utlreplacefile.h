#pragma once
/// A file written whole or not at all: the new content goes to a new file beside the old one
/// and only then is renamed over it, so the path always names either the complete old file or
/// the complete new one. A file that cannot be made again is synced to the disk first, so that
/// even a crash of the system leaves one of the two. A file its owner may not write is never
/// replaced. The new file is named after the process that writes it (".quill-PID-N.tmp"), so that
/// one left by a killed process can be told apart and removed later.

#include <cstddef>
#include <string>

/// How much a replacement outlives a crash of the system.
enum class EFileSync {
    Durable,    ///< synced before and after the rename: a file only the user can make again
    Regenerable ///< replaced as a whole, not synced: a file the program makes again (a page)
};

/// The step of a replacement that failed.
enum class EFileStep { None, Open, Write, Replace };

/// Removes from the folder `xFolder` (Windows-1252) the new files of replacements whose process no
/// longer runs, as a kill during a write leaves them; nothing for a path this system cannot reach.
void RemoveLeftoverReplacements(const std::string& xFolder);

/// The new content of one file, taking the file's place on Commit.
class CReplacementFile {
public:
    /// Creates the new, empty file in the folder of the Windows-1252 path `xPath`. An existing file
    /// that its owner may not write (no owner's write bit), or this process may not, is refused as
    /// a failed write (EACCES). A durable replacement first removes the leftovers of ended
    /// processes from its folder (RemoveLeftoverReplacements).
    explicit CReplacementFile(const std::string& xPath, EFileSync xSync = EFileSync::Durable);
    /// Removes the new file unless it took the old one's place.
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    /// Appends `xCount` bytes; false once any step failed.
    bool Write(const char* xText, std::size_t xCount);
    /// Appends xText, whose buffer is taken over instead of copied while nothing is pending;
    /// xText is left empty. False once any step failed.
    bool Write(std::string&& xText);
    /// Writes out the rest, syncs it when durable and renames it over the path, keeping an old
    /// file's permissions. False when any step failed; the path then names what it named before.
    bool Commit();
    /// The step that failed, None while all went well.
    EFileStep FailedStep() const { return m_FailedStep; }
    /// The system's description of the failure; empty while all went well.
    std::string FailureReason() const;

private:
    bool Fail(EFileStep xStep, int xError);
    bool WriteOut();
    void Discard();

    std::string m_Name;    ///< the file system's name of the path
    std::string m_NewName; ///< the new file beside it
    int m_File = -1;       ///< the new file while it is open
    std::string m_Pending; ///< bytes not yet handed to the system
    EFileStep m_FailedStep = EFileStep::None;
    int m_Error = 0; ///< errno of the failure
    EFileSync m_Sync;
};
