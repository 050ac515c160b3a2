#pragma once
/// A file written safely, keeping what its user set on it. It is written one of two ways, and each
/// makes one promise:
/// - a rename is whole or nothing: the path names the complete old file or the complete new one;
/// - a write in place is whole, or put back, or leaves a named whole copy of the old text that the
///   file's readers can read.
/// Neither waits for the file's lock, nor another program's lease on it, without limit: every open
/// and lock of one save waits out of one budget (lockwait.h, detail/openuserfile.h), and
/// neither holds the lock once Commit returns, so that the caller may tell the user what came of it.
///
/// The new content goes to a new file beside the old one, which is given the old file's owner,
/// group, permissions and extended attributes (its ACL among them), and only then is renamed over
/// it, so that the path always names either the complete old file or the complete new one. Whether
/// the new file has them all is judged by what it has afterwards, read back (detail/attributes.h):
/// on a file system that keeps no modes or no attributes (vfat, exFAT) the two files agree anyway.
/// Set-id bits and a file capability, which the kernel takes from a file as it is written, are
/// given again after the last write, and judged then. A file that cannot be made again is synced
/// to the disk first, so that even a crash of the system leaves one of the two. A file its owner
/// may not write is never replaced, and neither is a file whose folder cannot be written: no whole
/// new file can be made beside it.
///
/// A rename would cut the file from its other hard links, and would drop what the new file could
/// not be given, and it cannot replace a file mounted over its name (a bind mount, a container's
/// volume of one file: EBUSY). Such a file is written in place (detail/inplacewrite.h), under a lock on the
/// file itself, so that two writers never interleave: a complete copy of the old text is kept beside it
/// ("NAME.quill-old-PID-N"), with the file's group, mode and ACL, while the file is overwritten,
/// and goes once the new content is whole. A failure midway puts the old text back from the copy
/// (PutBack), and the copy goes. Where that fails too, or a kill cuts the write short, the copy
/// stays, which nothing removes, since it holds the only whole text; KeptCopy names it, and
/// keptcopies.h finds those that a kill left.
///
/// A caller may ask for a backup, as GLib's file replacement makes one: the old file is kept under
/// a name of the caller's (the project's ".bak"), replacing the older backup, once the new file is
/// in place. It is made in one place whichever way the file is written (detail/copy.h): by a rename,
/// a copy of the old file made under its lock right before the rename; in place, the copy the write
/// keeps anyway. Where it cannot be made, nothing is written, the lock goes, and the caller may ask
/// the user and save again without one.
///
/// The new file beside the old one is one of the program's locked temporary files (detail/lockedfiles.h):
/// one that a killed process left is removed later, one of a living process never.
///
/// A link in the file's place or in its folders is followed only where the kernel's rule for
/// shared folders lets the user follow it (pathwalk.h), and the file written is the one the
/// links judged lead to: everything the save opens, makes, renames and removes it does in the folder
/// it holds from that walk (heldfolders.h), a link in the file's place since not followed.
/// Through a link refused nothing is written: the step Open fails (EACCES), and RefusedLink names
/// the link. Nor is anything written to a file with a second name in such a shared folder
/// (IsSharedSecondName), which may be another user's plant as much as a link: the step Open fails
/// (EACCES), and SecondName tells it. A file with other names elsewhere is written in place.
///
/// Whether the name still names the file the save judged, one judge decides (detail/stillnamed.h),
/// and every look afresh of one save, however its steps nest, spends from one budget: a name that
/// other files keep taking fails the save soon (NameKeptChanging), never as a file in use.

#include "descriptor.h"
#include "failedstep.h"
#include "heldfolders.h"
#include "lockwait.h"
#include "stamp.h"
#include "trust.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <sys/stat.h>

class CAttempts;
struct RFileAttributes;

/// How much a replacement outlives a crash of the system.
enum class EFileSync {
    Durable,    ///< synced before and after the rename: a file only the user can make again
    Regenerable ///< replaced as a whole, not synced: a file the program makes again (a page)
};

/// The name of the backup of the file named xName (a file system name, a link followed), in its
/// folder.
using TBackupName = std::string (*)(const std::string& xName);

/// The new content of one file, taking the file's place on Commit.
class CReplacementFile {
public:
    /// Starts the new content of the Windows-1252 path `xPath`. An existing file that its owner may
    /// not write (no owner's write bit) is refused as a failed write (EACCES); one this process may
    /// not write fails to open when it is written in place. A durable replacement first removes
    /// the leftovers of ended processes from its folder (RemoveLeftovers). xFolders: the folders of
    /// a caller that writes many files (a run), which the file's folder is taken from, judged once;
    /// else the path is walked for this file alone. xBackupName, where given, names the backup an
    /// existing file is kept as.
    explicit CReplacementFile(const std::string& xPath, EFileSync xSync = EFileSync::Durable,
                              CHeldFolders* xFolders = nullptr, TBackupName xBackupName = nullptr);
    /// As above, for a caller that loaded the file as `xLoaded` (none: there was no file): where
    /// the path's place holds anything else now, nothing is written and the step Changed fails.
    /// "Anything else" as far as the file system can tell (IsUnchanged): where it numbers files
    /// anew (FUSE, vfat, exFAT, overlay), a change that keeps the size and falls within one tick of
    /// its clock (2 s on FAT) goes unseen.
    /// Such a replacement holds the lock (flock, waiting for it as long as lockwait.h lets it,
    /// else the step Locked fails) of the file it replaces from this
    /// check to its rename, and checks again right before the rename; a write in place checks once
    /// it holds the lock. So of two such saves of one file at once, the second finds the first
    /// one's file, and fails as Changed; so too where no file was loaded, as the new file then
    /// takes a place that nothing has taken since.
    CReplacementFile(const std::string& xPath, const std::optional<RFileStamp>& xLoaded,
                     EFileSync xSync = EFileSync::Durable, TBackupName xBackupName = nullptr);
    /// Removes the new file unless it took the old one's place.
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    /// Appends `xCount` bytes; false once any step failed.
    bool Write(const char* xText, std::size_t xCount);
    /// Appends xText, whose buffer is taken over instead of copied while nothing is pending;
    /// xText is left empty. False once any step failed.
    bool Write(std::string&& xText);
    /// Writes out the rest, syncs it when durable and puts it in the path's place, by a rename or
    /// in place. False when any step failed; the path then names what it named before, or, after
    /// a failed write in place, the old text put back (PutBack) or, where it could not be, the
    /// file torn and KeptCopy holding what it named.
    bool Commit();
    /// After a successful Commit that was to keep a backup: 0, or the errno for which the old file's
    /// copy could not take the backup's name (a name too long for the file system, an older backup
    /// that another user owns in a shared folder); the older backup then stays, and the copy goes.
    int BackupError() const { return m_BackupError; }
    /// The path (Windows-1252 where it can be) of the backup an existing file is kept as; empty
    /// when none is.
    std::string BackupPath() const;
    /// The step that failed, None while all went well.
    EFileStep FailedStep() const { return m_FailedStep; }
    /// The system's description of the failure; empty while all went well.
    std::string FailureReason() const;
    /// After a Commit that wrote into the file, the stamp of the file the path names now, for a
    /// caller that told what it loaded and saves it again later: the file written or, after a failed
    /// write in place, the file as that left it, put back or torn; none before, and none where the
    /// file was not touched. A caller that told nothing gets it only from a write in place.
    std::optional<RFileStamp> WrittenStamp() const { return m_Written; }
    /// After a failed write in place that changed the file: true when its old text was put back,
    /// so that the file is as it was.
    bool PutBack() const { return m_PutBack; }
    /// The path (Windows-1252 where it can be) of the complete copy of the old file that a failed
    /// write in place left beside it, as it could not put the old text back; empty when there is
    /// none.
    std::string KeptCopy() const;
    /// True when KeptCopy lies beside a file mounted over its name (IsMountedOver): in a folder that
    /// may not outlive the container the file is mounted into.
    bool KeptCopyBesideMount() const { return m_CopyBesideMount; }
    /// True when a device, a FIFO or a socket stands in the file's place: the step Open failed (EPERM),
    /// and it was never opened.
    bool NotRegular() const { return m_NotRegular; }
    /// True when the file in the path's place has a second name in a shared folder: the step Open
    /// failed (EACCES), and nothing was written to it.
    bool SecondName() const { return m_SecondName; }
    /// True when other files kept taking the path's name while the save looked at it, as many times
    /// as one save looks afresh (CAttempts): the step Open failed (ESTALE), and nothing was written.
    bool NameKeptChanging() const { return m_NameKeptChanging; }
    /// The path (Windows-1252 where it can be) of the link that the save did not follow, another
    /// user's in a shared folder; empty when there is none.
    std::string RefusedLink() const;
    /// The path (Windows-1252 where it can be) of the folder the file is written in, the folder of
    /// the file a link names; what the step Folder could not write.
    std::string Folder() const;

private:
    /// Starts the replacement; told what the caller loaded, refuses a file that is not the one loaded.
    void Start(TBackupName xBackupName, CHeldFolders* xFolders);
    /// Start, once: true where the name is to be looked at afresh, the file judged having left it.
    bool StartOnce(TBackupName xBackupName, CHeldFolders* xFolders);
    /// Finds the folder the file lies in (m_Folder), its name there (m_Leaf) and, where it exists,
    /// holds it (O_PATH) in rJudged, its status in xStatus; false with errno set where there is no
    /// such file.
    bool Place(CHeldFolders* xFolders, struct stat& xStatus, CFileDescriptor& rJudged);
    /// The errno of a place that holds no regular file of the mode xMode: EISDIR for a folder, else
    /// EPERM, noted as NotRegular.
    int NotAFile(mode_t xMode);
    /// Locks the old file (LockOld), the one the name names once the lock is held, whose status goes
    /// to rStatus, or rExists false where it is gone; false after failing the step that failed.
    bool LockChecked(bool& rExists, struct stat& rStatus);
    /// Opens and locks the file that has the name (m_Lock) within the save's wait budget; 0, EWOULDBLOCK
    /// when another kept it, or the errno. Where the file system keeps no locks, nothing can keep
    /// another writer out, and the file goes unlocked.
    int LockOld();

    /// True when the file that is xStatus, or no file (xExists false), is the one the caller loaded.
    bool IsLoadedFile(bool xExists, const struct stat& xStatus) const;
    /// True when the new file, whose status is xCreated, has all that the old one (xOld, held as
    /// xJudged, or locked) has, as far as it could be given; what writes take away is given again
    /// after the last (m_Old).
    bool TakeAttributes(const struct stat& xCreated, const struct stat& xOld, int xJudged);
    /// The attributes of the old file, whose status is xOld, as this save judged it: locked, or held
    /// as xJudged.
    bool ReadJudgedAttributes(const struct stat& xOld, int xJudged, RFileAttributes& rOld);
    /// Replaces the new file, still empty, by one open to its maker alone, whose attributes go to
    /// xCreated; false when none can be made.
    bool RemakePrivate(RFileAttributes& xCreated);
    /// Writes all that is pending and gives the new file again what the writes took from it; where
    /// it cannot have that, the old file is written in place instead.
    bool WriteOutKeepingAttributes();
    /// Copies the old file, locked, for its backup; false after failing the step Backup.
    bool KeepBackup();
    bool Fail(EFileStep xStep, int xError);
    bool WriteOut();
    bool Rename();
    /// Renames the new file into the path's place; 0, EEXIST where a file appeared there though
    /// none was loaded, or the errno.
    int RenameIntoPlace();
    /// RenameIntoPlace where no file was loaded, on a file system that cannot refuse to replace.
    int RenameOverClaim();
    bool WriteInPlaceInstead();
    /// Writes the old file in place, handing the lock this save holds on to the write.
    bool WriteInPlace();
    /// Removes the new file and the backup's copy; the old file's lock stays.
    void DropNewFile();
    void Discard();
    int FolderDescriptor() const { return m_Folder ? m_Folder->Descriptor() : -1; }

    std::string m_Name;                          ///< the file system name of the file, a link followed
    std::string m_Leaf;                          ///< its name in its folder
    std::shared_ptr<const CHeldFolder> m_Folder; ///< the folder it lies in, held
    std::string m_RefusedLink;                   ///< the link not followed, where the save refused one
    std::string m_NewName;                       ///< the new file beside it, while there is one
    std::string m_CopyName;         ///< the copy of the old file a failed write in place left beside it
    bool m_CopyBesideMount = false; ///< the copy lies beside a file mounted over its name
    std::string m_Backup;           ///< the name in the folder the old file is kept as; empty: none
    std::string m_BackupCopy;       ///< the copy for the backup while it has a temporary name
    int m_BackupFile = -1;          ///< the copy for the backup, open and locked
    int m_BackupError = 0;
    int m_File = -1; ///< the new file while it is open
    int m_Lock = -1; ///< the old file, locked while a save that loaded it, or keeps its backup, replaces it
    CFileSystemTrust* m_Trust = nullptr; ///< what the file system of the file's folder can be trusted with
    CFileSystemTrust* m_FileTrust = nullptr; ///< the old file's own file system's, once it is locked
    CWaitBudget m_Waits;                     ///< of every open and lock of this save
    std::unique_ptr<CAttempts> m_Attempts;   ///< of every look afresh at the name of this save
    std::string m_Pending;              ///< bytes not yet handed to the system; all of them when in place
    std::optional<RFileStamp> m_Loaded; ///< the file as the caller loaded it
    bool m_CheckLoaded = false;         ///< the caller said what it loaded
    bool m_InPlace = false;
    bool m_PutBack = false;                 ///< a failed write in place put the old text back
    bool m_NotRegular = false;              ///< a device, a FIFO or a socket stands in the file's place
    bool m_SecondName = false;              ///< a file of several names in a shared folder stands there
    bool m_NameKeptChanging = false;        ///< the save gave up as other files kept taking the name
    std::unique_ptr<RFileAttributes> m_Old; ///< the old file's attributes, where writes take some away
    EFileStep m_FailedStep = EFileStep::None;
    int m_Error = 0; ///< errno of the failure
    EFileSync m_Sync;
    std::optional<RFileStamp> m_Written; ///< the file in the path's place after Commit
};
