#pragma once
/// The write in place of a replacement (support/files/replace.h) whose file cannot be renamed over: it
/// has other names (hard links), or a new file cannot have all it has. The writer locks the file
/// itself (flock, waiting for it as long as support/files/lockwait.h lets it, or takes it over from the save
/// that holds it), so that two writers never interleave: the second writes whole after the first. Under the
/// lock it keeps a complete copy of the old text beside the file (support/files/keptcopies.h; made under a
/// temporary name, which a clean-up takes after a kill, and named a copy only once complete), with the file's
/// group, mode and ACL, so that the file's readers can read it (attributes.h), then overwrites the file, and
/// removes the copy once the file is whole. A write the file system took with success but did not
/// keep (the file's length afterwards tells it: vfat through FUSE) fails. A write that fails midway
/// puts the old text back from the copy, syncs the file and removes the copy then, once the file,
/// read back, holds the old text; a failure that changed nothing removes it too. Where the putting
/// back fails as well, or is cut short by a kill, the copy stays, for it holds the only whole text.
/// Where a failed write may show only at the close (support/files/trust.h), the file is closed, and
/// read back, before the write counts as whole, durable or not. Set-id bits and a file capability that the
/// writes take away are given back as far as the writer may (only an owner sets set-id bits, only root a
/// capability).

#include "attributes.h"
#include "openuserfile.h"
#include "support/files/descriptor.h"
#include "support/files/failedstep.h"
#include "support/files/heldfolders.h"
#include "support/files/lockwait.h"
#include "support/files/stamp.h"
#include "support/files/trust.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>

/// One write in place.
class CInPlaceWrite {
public:
    /// xName: an existing file of the folder xFolder (its name there; a link in its place is not
    /// written through); xDurable: synced as EFileSync::Durable; xBudget and xAttempts: the save's,
    /// which every open and lock of the write shares. What the file can be trusted with is its own file
    /// system's record, taken from it once open: a file mounted over its name from elsewhere has its own.
    CInPlaceWrite(const CHeldFolder& xFolder, const std::string& xName, bool xDurable, CWaitBudget& xBudget,
                  CAttempts& xAttempts)
        : m_Folder(xFolder), m_Name(xName), m_Durable(xDurable), m_Budget(xBudget), m_Attempts(xAttempts) {}
    /// Lets go of the locks; the copy goes unless a failure kept it.
    ~CInPlaceWrite();
    CInPlaceWrite(const CInPlaceWrite&) = delete;
    CInPlaceWrite& operator=(const CInPlaceWrite&) = delete;

    /// Takes over xLock, the file open and locked (LOCK_EX) by the save that hands it on, so that the
    /// write neither lets go of the lock nor waits for it again, while that file has the name.
    void TakeLock(int xLock) { m_Lock = xLock; }
    /// Writes xText into the file; given xLoaded, only while the file is still the one loaded,
    /// as found once the lock is held. It writes the very file it locked and checked, opened again
    /// for writing through its descriptor; where another file has taken the name by then, or takes
    /// it while the copy is made or the file written (the file then gets its old text back), that is
    /// a change for a writer told xLoaded, and any other starts again on the file named now. The step
    /// that failed, None when the file holds xText.
    EFileStep Write(const std::string& xText, const std::optional<RFileStamp>* xLoaded);
    /// Has the copy of the old text take the name xName (a name in the folder) once the file is
    /// whole, replacing what has that name, instead of going.
    void KeepCopyAs(const std::string& xName) { m_KeepAs = xName; }
    /// After a successful write told KeepCopyAs: 0, or the errno for which the copy could not take
    /// its name; it is gone then.
    int KeepAsError() const { return m_KeepAsError; }
    /// The errno of the failure.
    int Error() const { return m_Error; }
    /// The copy that a failure left (a file system name); empty when there is none.
    std::string KeptCopy() const;
    /// True when the write changed the file, whole or not: after a failure, it was put back (PutBack)
    /// or is torn (KeptCopy).
    bool Touched() const { return m_Changed; }
    /// After a failure that changed the file: true when its old text was put back.
    bool PutBack() const { return m_PutBack; }
    /// True when a device, a FIFO or a socket took the file's name: it was refused (EPERM) unopened.
    bool NotRegular() const { return m_NotRegular; }
    /// True when the file has a second name in a shared folder: it was refused (EACCES) unopened.
    bool SecondName() const { return m_SecondName; }
    /// True when the write gave up as other files kept taking the name, as often as the save's
    /// attempts let it look afresh: the step Open failed (ESTALE), and nothing was written.
    bool NameKeptChanging() const { return m_NameKeptChanging; }
    /// The file after a write that changed it: as written, or as a failure left it, put back or torn.
    const struct stat& Written() const { return m_Status; }

private:
    /// Write, once: the step that failed, Changed with m_NameLeft where the file left its name.
    EFileStep WriteOnce(const std::string& xText, const std::optional<RFileStamp>* xLoaded);
    /// Notes that the write gave up as the name kept changing; the errno it fails with.
    int GaveUp();
    /// Judges the name again (StillNamedAs): None where it names the file written, or gave it a second
    /// name in a shared folder meanwhile; Changed, and m_NameLeft, where another file has it, or none;
    /// Open where the look failed, its errno in m_Error.
    EFileStep JudgedAgain();
    /// True while the copy holds the only whole old text of a file that still has a name.
    bool CopyNeeded() const;
    /// Tells keptcopies.h that the caller names the copy a failure kept.
    void NoteKeptCopy() const;
    /// Lets go of the file that left its name, its lock and its copy, to start again.
    void LetGo();
    /// Opens the file, locked and checked against xLoaded, for writing (m_File); the step that failed.
    EFileStep OpenChecked(const std::optional<RFileStamp>* xLoaded);
    /// Opens the file and waits for its lock, unless handed on; 0, or the errno.
    int OpenLocked();
    /// StillNamed on the file open as xFile, whose status now goes to m_Status, as the steps here
    /// answer: 0 where the name names it, kNameTaken where another file has the name, ENOENT where none
    /// has, EACCES for a second name in a shared folder (noted in m_SecondName), or the errno of a look
    /// that failed.
    int StillNamedAs(int xFile);
    /// The errno of an open that failed, noting a place that held no regular file.
    int Refusal(const ROpenedFile& xOpened);
    int OpenForWriting();
    /// The step that failed, None when the copy stands under its name; the errno in m_Error.
    EFileStep KeepCopy();
    int NameCopy(const std::string& xTemporary);
    int Overwrite(const std::string& xText);
    /// After a failed Overwrite of the file of xOldSize bytes, writes the whole old text back from
    /// the copy; m_PutBack when the file is as it was, m_Status the file as left. 0, or the errno of
    /// the step that failed (EIO where the file read back holds something else).
    int PutBack(off_t xOldSize);
    /// Whether a piece of the file, xCount bytes at xAt, is as it should be.
    using TSamePiece = std::function<bool(const char* xPiece, std::size_t xCount, off_t xAt)>;
    /// A descriptor to read the file written through: one of its own, opened again, in rOwn, or
    /// m_File where no name opens it any more; -1 where neither can be had.
    int Reader(CFileDescriptor& rOwn) const;
    /// True when the file, opened again and read back, holds xSize bytes, each piece as xSame says.
    bool Holds(off_t xSize, const TSamePiece& xSame) const;
    /// How much of the file, from its start, must be written back to hold the copy's xOldSize bytes:
    /// up to its last byte that differs from the copy; all of them where the file is shorter, or
    /// cannot be read.
    off_t ChangedUpTo(off_t xOldSize) const;
    /// True when the file holds the xSize bytes of the copy, and no more.
    bool HoldsCopy(off_t xSize) const;
    /// True when the file holds xText, and no more.
    bool HoldsText(const std::string& xText) const;
    /// Gives the file again what the write took from it (LostByWrites).
    void GiveBackLost();

    const CHeldFolder& m_Folder;
    std::string m_Name;
    bool m_Durable;
    CWaitBudget& m_Budget;
    CAttempts& m_Attempts;
    CFileSystemTrust* m_Trust = nullptr; ///< the file's own file system's record, once it is open
    int m_Lock = -1;                     ///< the file, open and locked
    int m_File = -1;        ///< the locked file, open for writing once known to be the one loaded
    int m_Copy = -1;        ///< the copy, open and locked while it is written
    std::string m_CopyName; ///< the copy's name in the folder once complete
    std::string m_KeepAs;   ///< the name the copy takes once the file is whole; empty: it goes
    int m_KeepAsError = 0;
    bool m_Changed = false;          ///< the file was touched
    bool m_Done = false;             ///< the file holds the new text
    bool m_PutBack = false;          ///< a failed write was undone: the file holds the old text
    bool m_NotRegular = false;       ///< a device, a FIFO or a socket took the name
    bool m_SecondName = false;       ///< the file has a second name in a shared folder
    bool m_NameLeft = false;         ///< another file took the name while the file was written
    bool m_Nameless = false;         ///< the file that left the name has no name left: no one's to put back
    bool m_NameKeptChanging = false; ///< the write gave up as other files kept taking the name
    int m_Error = 0;
    struct stat m_Status {};               ///< the file: as found under the lock, then as written
    std::optional<RFileAttributes> m_Lost; ///< the file's attributes, where the write takes some away
};
