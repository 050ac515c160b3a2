#pragma once
/// What the file system of a folder can be trusted with: one record for each mounted file system,
/// looked up by the folder's device, mount and type, filled once per process and read by every
/// decision of the write layer, as SQLite picks one locking style per file system.
///
/// The file system's type (statfs) settles what that type always does: whether a file keeps its
/// inode number for as long as it exists (ext2/3/4, XFS, btrfs, tmpfs, NFS; not FUSE, vfat, exFAT,
/// overlay, SMB, 9p nor any type not named here, which number a file anew once the kernel forgot
/// it, or on a copy-up), and whether a failed write may show only when the file is closed (NFS,
/// SMB, FUSE, 9p and any unknown type). What the type leaves open is learned from the first call
/// that shows it, so that asking costs nothing: whether locks are kept (a lock refused as not kept:
/// NFS mounted without locks, some FUSE views; a local file system keeps them all), whether a
/// rename can refuse to replace a file (RENAME_NOREPLACE), and whether names in another case name
/// the same file (caseprobe.h). Records live as long as the process; they may be read and
/// learned from any thread.

#include <atomic>
#include <string>

/// Whether a folder takes a name in another case for the same file, as a USB stick (vfat, exFAT),
/// an SMB share or a case-folding view does, and whether it shows that file as one.
enum class EFolderCase {
    Unprobed,  ///< not known: no probe file could be made there, or none was made yet
    KeepsCase, ///< a name in another case names no file
    OneFile,   ///< it names the same file (device and inode)
    Apart      ///< it names the file under another identity: a lock there proves nothing
};

/// What one file system can be trusted with.
class CFileSystemTrust {
public:
    /// A record for a file system of the type xType (statfs f_type; 0 where it cannot be asked).
    /// xLearns false: a record shared by file systems that cannot be told apart, which learns
    /// nothing from any one of them.
    explicit CFileSystemTrust(unsigned long xType, bool xLearns = true) : m_Type(xType), m_Learns(xLearns) {}
    CFileSystemTrust(const CFileSystemTrust&) = delete;
    CFileSystemTrust& operator=(const CFileSystemTrust&) = delete;

    /// True where a file keeps its device and inode number for as long as it exists, so that a
    /// new number means another file.
    bool StableNumbers() const;
    /// True where a failed write may show only at the close of the file.
    bool ErrorsAtClose() const { return !Local(); }
    /// True on a file system of this machine's own kernel (ext2/3/4, XFS, btrfs, tmpfs, vfat, exFAT,
    /// f2fs): it reports a failed write at the write, keeps every lock asked of it, and counts a
    /// file's names as they are, a file removed while open at none (NFS keeps such a file under a
    /// name of its own, a FUSE view under a hidden one).
    bool Local() const;
    /// True until a lock there was refused as not kept (NoteNoLocks).
    bool KeepsLocks() const { return !m_NoLocks; }
    /// Learns that locks are not kept there; not on a local file system, which keeps them all, so
    /// that such a refusal there (ENOLCK: the kernel out of lock records for a moment) is a failure
    /// of that one lock, never a reason to leave every later file unlocked.
    void NoteNoLocks();
    /// True until a rename there could not refuse to replace a file (NoteCannotRefuse).
    bool RefusesToReplace() const { return !m_CannotRefuse; }
    void NoteCannotRefuse() { m_CannotRefuse = m_Learns; }
    /// True where folders ignore case one by one (ext4, f2fs and tmpfs fold the names of a folder
    /// marked so): there each folder is asked, and the record keeps no answer.
    bool CaseByFolder() const;
    /// What a probe of one of its folders found; Unprobed until one could be made.
    EFolderCase FolderCase() const { return m_Case; }
    void NoteFolderCase(EFolderCase xCase) {
        if (m_Learns) m_Case = xCase;
    }

private:
    const unsigned long m_Type;
    const bool m_Learns;
    // Atomic each, as records are shared between threads; a fact learned twice is the same fact.
    std::atomic<bool> m_NoLocks = false;
    std::atomic<bool> m_CannotRefuse = false;
    std::atomic<EFolderCase> m_Case = EFolderCase::Unprobed;
};

/// The record of the file system the folder xFolder (a file system name; empty for the current
/// folder) lies on, a link to a folder followed; one that cannot be asked gets a record of no known
/// type, trusted with nothing, which learns nothing.
CFileSystemTrust& FolderTrust(const std::string& xFolder);

/// The record of the file system of the file or folder open as xFile (an O_PATH descriptor will
/// do): a file mounted over its name has its own, not its folder's. Where it cannot be asked, as
/// FolderTrust.
CFileSystemTrust& TrustOf(int xFile);
