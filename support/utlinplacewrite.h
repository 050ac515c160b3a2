#pragma once
/// The write in place of a replacement (utlreplacefile.h) whose file cannot be renamed over: it
/// has other names (hard links), or a new file cannot have all it has. The writer locks the file
/// itself (flock, waiting for it as long as utllockwait.h lets it), so that two writers never
/// interleave: the second writes whole after the first. Under the lock it keeps a complete copy of
/// the old text beside the file (utlkeptcopies.h; made under a temporary name, which a clean-up
/// takes after a kill, and named a copy only once complete), with the file's group, mode and ACL,
/// so that the file's readers can read it (utlfileattributes.h), then overwrites the file, and
/// removes the copy once the file is whole. A write the file system took with success but did not
/// keep (the file's length afterwards tells it: vfat through FUSE) fails. A write that fails midway
/// puts the old text back from the copy, syncs the file and removes the copy then, once the file,
/// read back, holds the old text; a failure that changed nothing removes it too. Where the putting
/// back fails as well, or is cut short by a kill, the copy stays, for it holds the only whole text.
/// Where a failed write may show only at the close (utlfilesystemtrust.h), the file is closed before
/// the write counts as whole, durable or not. Set-id bits and a file capability that the writes take
/// away are given back as far as the writer may (only an owner sets set-id bits, only root a
/// capability).

#include "utlfileattributes.h"
#include "utlfilestamp.h"
#include "utlfilestep.h"
#include "utlfilesystemtrust.h"

#include <limits>
#include <optional>
#include <string>

#include <sys/stat.h>

/// One write in place.
class CInPlaceWrite {
public:
    /// xName: the file system name of an existing file, its links followed (a link in its place is
    /// not written through); xDurable: synced as EFileSync::Durable; xTrust: the record of its
    /// folder's file system.
    CInPlaceWrite(const std::string& xName, bool xDurable, CFileSystemTrust& xTrust)
        : m_Name(xName), m_Durable(xDurable), m_Trust(xTrust) {}
    /// Lets go of the locks; the copy goes unless a failure kept it.
    ~CInPlaceWrite();
    CInPlaceWrite(const CInPlaceWrite&) = delete;
    CInPlaceWrite& operator=(const CInPlaceWrite&) = delete;

    /// Writes xText into the file; given xLoaded, only while the file is still the one loaded,
    /// as found once the lock is held. The step that failed, None when the file holds xText.
    EFileStep Write(const std::string& xText, const std::optional<RFileStamp>* xLoaded);
    /// Has the copy of the old text take the name xName (a file system name) once the file is whole,
    /// replacing what has that name, instead of going.
    void KeepCopyAs(const std::string& xName) { m_KeepAs = xName; }
    /// After a successful write told KeepCopyAs: 0, or the errno for which the copy could not take
    /// its name; it is gone then.
    int KeepAsError() const { return m_KeepAsError; }
    /// The errno of the failure.
    int Error() const { return m_Error; }
    /// The copy that a failure left (a file system name); empty when there is none.
    std::string KeptCopy() const { return m_Changed && !m_Done && !m_PutBack ? m_CopyName : std::string(); }
    /// True when the write changed the file, whole or not: after a failure, it was put back (PutBack)
    /// or is torn (KeptCopy).
    bool Touched() const { return m_Changed; }
    /// After a failure that changed the file: true when its old text was put back.
    bool PutBack() const { return m_PutBack; }
    /// The file after a write that changed it: as written, or as a failure left it, put back or torn.
    const struct stat& Written() const { return m_Status; }

private:
    int OpenLocked();
    int OpenForWriting();
    /// The step that failed, None when the copy stands under its name; the errno in m_Error.
    EFileStep KeepCopy();
    int NameCopy(const std::string& xTemporary);
    int Overwrite(const std::string& xText);
    /// Closes the file's descriptor for the verdict of the close, which some file systems give only
    /// then, and writes on through another (m_File); 0 or the errno of the close.
    int CloseForVerdict();
    /// After a failed Overwrite of the file of xOldSize bytes, writes the old text back from the
    /// copy; m_PutBack when the file is as it was, m_Status the file as left.
    void PutBack(off_t xOldSize);
    /// Gives the file again what the write took from it (LostByWrites).
    void GiveBackLost();

    std::string m_Name;
    bool m_Durable;
    CFileSystemTrust& m_Trust;
    int m_Lock = -1;        ///< the file, open and locked
    int m_File = -1;        ///< the file, open for writing once known to be the one loaded
    int m_Copy = -1;        ///< the copy, open and locked while it is written
    std::string m_CopyName; ///< the copy's name once complete
    std::string m_KeepAs;   ///< the name the copy takes once the file is whole; empty: it goes
    int m_KeepAsError = 0;
    bool m_Changed = false; ///< the file was touched
    bool m_Done = false;    ///< the file holds the new text
    bool m_PutBack = false; ///< a failed write was undone: the file holds the old text
    off_t m_Cut = std::numeric_limits<off_t>::max(); ///< the length a cut left it; max: not cut
    int m_Error = 0;
    struct stat m_Status {};               ///< the file: as found under the lock, then as written
    std::optional<RFileAttributes> m_Lost; ///< the file's attributes, where the write takes some away
};
