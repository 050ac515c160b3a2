#include "replace.h"

#include "detail/attributes.h"
#include "detail/copy.h"
#include "detail/descriptorfolder.h"
#include "detail/inplacewrite.h"
#include "detail/lockedfiles.h"
#include "detail/openuserfile.h"
#include "detail/retried.h"
#include "detail/stillnamed.h"
#include "detail/writesteps.h"
#include "keptcopies.h"
#include "leftovers.h"
#include "pathwalk.h"
#include "support/encoding/filesystemname.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 1 << 16;

// Reads the whole file open as xFile into xText; 0 or the errno.
int ReadAll(int xFile, std::string& xText) {
    char buffer[kChunk];
    for (off_t at = 0;;) {
        const ssize_t read = Retried([&] { return ::pread(xFile, buffer, sizeof buffer, at); });
        if (read < 0) return errno;
        if (read == 0) return 0;
        xText.append(buffer, static_cast<std::size_t>(read));
        at += read;
    }
}

// A file its owner may not write is not replaced behind the owner's back. Whether this process
// may write it needs no asking: a new file takes the old one's owner only for its owner or root,
// and any other writer is left to write in place, which the system refuses where it must.
int WriteRefusal(const struct stat& xStatus) {
    return (xStatus.st_mode & S_IWUSR) == 0 ? EACCES : 0;
}

} // namespace

CReplacementFile::CReplacementFile(const std::string& xPath, EFileSync xSync, CHeldFolders* xFolders,
                                   TBackupName xBackupName)
    : m_Name(FileSystemName(xPath)), m_Attempts(std::make_unique<CAttempts>()), m_Sync(xSync) {
    Start(xBackupName, xFolders);
}

CReplacementFile::CReplacementFile(const std::string& xPath, const std::optional<RFileStamp>& xLoaded,
                                   EFileSync xSync, TBackupName xBackupName)
    : m_Name(FileSystemName(xPath)), m_Attempts(std::make_unique<CAttempts>()), m_Loaded(xLoaded),
      m_CheckLoaded(true), m_Sync(xSync) {
    Start(xBackupName, nullptr);
}

void CReplacementFile::Start(TBackupName xBackupName, CHeldFolders* xFolders) {
    while (StartOnce(xBackupName, xFolders))
        if (!m_Attempts->LookAgain()) {
            m_NameKeptChanging = true;
            Fail(EFileStep::Open, ESTALE);
            return;
        }
}

bool CReplacementFile::StartOnce(TBackupName xBackupName, CHeldFolders* xFolders) {
    struct stat old {};
    // The old file as found, held until what it has is read, and let go of before anything takes its
    // name: a file held past its last name is kept as an orphan by the file system meanwhile.
    CFileDescriptor judged;
    bool exists = Place(xFolders, old, judged);
    // A file held as found whose file system no longer answers for it (a FUSE view's file that another
    // program's save removed meanwhile: ESTALE) is judged: where it left the name, that is looked at
    // afresh.
    if (!exists && judged && LeftTheName(FolderDescriptor(), m_Leaf, judged.Get())) return true;
    // A name that cannot be saved through (links in a loop, a link refused, a folder missing) is
    // refused as the system says, before anything is written.
    if (!exists && (errno != ENOENT || FolderDescriptor() < 0)) {
        Fail(EFileStep::Open, errno);
        return false;
    }
    m_Trust = &m_Folder->Trust();
    // The file is checked, and copied for its backup, under its lock, which this save holds until its
    // rename, or hands on to its write in place; one of no name at the look was renamed over in that
    // moment, and whatever has the name is locked.
    if ((m_CheckLoaded || xBackupName) && exists && S_ISREG(old.st_mode) && old.st_nlink < 2 &&
        !LockChecked(exists, old))
        return false;
    // A file changed on disk since the caller loaded it is not overwritten unasked.
    if (m_CheckLoaded && !IsLoadedFile(exists, old)) {
        Fail(EFileStep::Changed, 0);
        return false;
    }
    // Only a file can be replaced; a folder or a device in its place is refused as it is. So is a
    // second name in a shared folder, as found once locked, which may be another user's plant.
    if (exists && !S_ISREG(old.st_mode)) {
        Fail(EFileStep::Open, NotAFile(old.st_mode));
        return false;
    }
    if (exists && (m_SecondName = IsSharedSecondName(FolderDescriptor(), m_Leaf, old))) {
        Fail(EFileStep::Open, EACCES);
        return false;
    }
    if (const int refusal = exists ? WriteRefusal(old) : 0) {
        Fail(EFileStep::Write, refusal);
        return false;
    }
    if (m_Sync == EFileSync::Durable) RemoveLeftovers(*m_Folder);
    if (exists && xBackupName) m_Backup = LastComponent(xBackupName(m_Name));
    // A file mounted over its name is written in place, with its backup made once, by that write.
    m_InPlace =
        exists && (old.st_nlink > 1 || (!m_Backup.empty() && IsMountedOver(FolderDescriptor(), m_Leaf)));
    if (m_InPlace) return false;
    struct stat created {};
    // Beside a file, the new one has its permission bits at most (TakeAttributes).
    m_File = CreateLockedFile(FolderDescriptor(), *m_Trust, exists ? old.st_mode & 0777 : 0666, m_NewName,
                              &created);
    if (m_File < 0) {
        Fail(exists && errno == EACCES ? EFileStep::Folder : EFileStep::Open, errno);
        return false;
    }
    // Where the new file cannot have all the old one has, the old file is written in place,
    // which keeps it all; unless what it has could not be read as it had left the name meanwhile
    // (another program's save removed it from a FUSE view): the name is looked at afresh then.
    if (exists && !TakeAttributes(created, old, judged.Get())) {
        DropNewFile();
        if (m_Lock < 0 && LeftTheName(FolderDescriptor(), m_Leaf, judged.Get())) return true;
        m_InPlace = true;
    }
    return false;
}

// The folders of a run are walked once, and its files are looked at there; a link in a file's place
// is followed as a walk of its own follows it. Any other file's path is walked whole. The file found
// is held (O_PATH), as judged, unopened: opening it would break another program's lease.
bool CReplacementFile::Place(CHeldFolders* xFolders, struct stat& xStatus, CFileDescriptor& rJudged) {
    if (xFolders) {
        m_Folder = xFolders->Folder(FolderOf(m_Name));
        m_Leaf = LastComponent(m_Name);
        if (m_Folder->Descriptor() < 0) {
            m_RefusedLink = m_Folder->Walk().RefusedLink;
            errno = m_Folder->Walk().Error;
            return false;
        }
        rJudged.Reset(::openat(m_Folder->Descriptor(), m_Leaf.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!rJudged || ::fstat(rJudged.Get(), &xStatus) != 0) return false;
        if (!S_ISLNK(xStatus.st_mode)) return true;
        rJudged.Reset();
    }
    RWalkedPath walked = WalkPath(m_Name, xFolders ? xFolders->User() : FileSystemUser());
    m_RefusedLink = walked.RefusedLink;
    if (walked.Linked && m_RefusedLink.empty()) m_Name = walked.Name;
    m_Leaf = LastComponent(walked.Name);
    m_Folder = std::make_shared<const CHeldFolder>(std::move(walked.Folder), FolderOf(walked.Name));
    rJudged = std::move(walked.Place);
    xStatus = walked.Status;
    errno = walked.Error;
    return walked.Error == 0;
}

// A file gone between the look and the lock was replaced or removed meanwhile (a rename over it on a
// FUSE view may leave the name empty for a moment): a change, where it was loaded.
bool CReplacementFile::LockChecked(bool& rExists, struct stat& rStatus) {
    do {
        const int error = LockOld();
        if (error == ENOENT && m_CheckLoaded) return Fail(EFileStep::Changed, 0);
        if (error == ENOENT) {
            rExists = false;
            return true;
        }
        if (error != 0 && error != kNameTaken)
            return Fail(error == EWOULDBLOCK ? EFileStep::Locked : EFileStep::Open, error);
        // The name must still name the file locked: a file that took the name while this save waited
        // for the lock, or since, is the one to lock.
        const EVerdict verdict =
            error == kNameTaken ? EVerdict::Other : StillNamed(FolderDescriptor(), m_Leaf, m_Lock, rStatus);
        if (verdict == EVerdict::Named || verdict == EVerdict::Unnamed) {
            rExists = verdict == EVerdict::Named;
            return true;
        }
        if (verdict == EVerdict::SecondName) {
            m_SecondName = true;
            return Fail(EFileStep::Open, EACCES);
        }
        if (verdict == EVerdict::Failed) return Fail(EFileStep::Open, errno);
        ::close(std::exchange(m_Lock, -1));
    } while (m_Attempts->LookAgain());
    m_NameKeptChanging = true;
    return Fail(EFileStep::Open, ESTALE);
}

// Opened for reading, as a file opened for writing is copied up from an overlay's lower layer, with
// a new change time; for writing only where the file system grants an exclusive lock on such a file
// alone (NFS). A link found in the file's place now was put there since the walk, and is not
// followed. The file's own file system decides, where another is mounted over its name.
int CReplacementFile::LockOld() {
    const ROpenedFile opened = OpenUserFile(FolderDescriptor(), m_Leaf, O_RDONLY, m_Waits, *m_Attempts);
    if ((m_Lock = opened.File) < 0) {
        m_SecondName = opened.SecondName;
        m_NameKeptChanging = opened.NameKeptChanging;
        return opened.NotRegular ? NotAFile(opened.Status.st_mode) : opened.Error;
    }
    return LockUserFile(m_Lock, FolderDescriptor(), m_Leaf, m_Waits, m_FileTrust);
}

int CReplacementFile::NotAFile(mode_t xMode) {
    m_NotRegular = !S_ISDIR(xMode);
    return S_ISDIR(xMode) ? EISDIR : EPERM;
}

bool CReplacementFile::IsLoadedFile(bool xExists, const struct stat& xStatus) const {
    const CFileSystemTrust& trust = m_FileTrust ? *m_FileTrust : *m_Trust;
    return xExists ? m_Loaded && IsUnchanged(*m_Loaded, StampOf(xStatus), trust) : !m_Loaded;
}

bool CReplacementFile::TakeAttributes(const struct stat& xCreated, const struct stat& xOld, int xJudged) {
    RFileAttributes old;
    RFileAttributes created;
    if (!ReadJudgedAttributes(xOld, xJudged, old) || !ReadAttributes(m_File, xCreated, created)) return false;
    // A new file that differs from the old one (another group, an ACL from the folder) may have
    // been opened by someone the old one kept out, to read the text written later: it is made
    // anew, its maker's alone, before anything is in it. One that agrees lets in no one new.
    if (created != old && !RemakePrivate(created)) return false;
    if (!GiveAttributes(m_File, created, old)) return false;
    if (LostByWrites(old)) m_Old = std::make_unique<RFileAttributes>(std::move(old));
    return true;
}

// The file this save judged: locked where the save holds its lock, else held as found, unopened.
// Where /proc is not mounted, such a file is opened for reading after all, through its name while
// that still names it: a page is replaced whole there as elsewhere, not written in place for want of
// what the old one has.
bool CReplacementFile::ReadJudgedAttributes(const struct stat& xOld, int xJudged, RFileAttributes& rOld) {
    if (m_Lock >= 0) return ReadAttributes(m_Lock, xOld, rOld);
    if (DescriptorFolder() >= 0) return ReadAttributesOfPlace(xJudged, xOld, rOld);
    const CFileDescriptor opened(ReopenUserFile(xJudged, FolderDescriptor(), m_Leaf, O_RDONLY, m_Waits).File);
    return opened && ReadAttributes(opened.Get(), xOld, rOld);
}

bool CReplacementFile::RemakePrivate(RFileAttributes& xCreated) {
    ::unlinkat(FolderDescriptor(), m_NewName.c_str(), 0);
    ::close(m_File);
    struct stat created {};
    m_File = CreateLockedFile(FolderDescriptor(), *m_Trust, 0600, m_NewName, &created);
    if (m_File >= 0) return ReadAttributes(m_File, created, xCreated);
    m_NewName.clear();
    return false;
}

CReplacementFile::~CReplacementFile() {
    Discard();
}

bool CReplacementFile::Write(const char* xText, std::size_t xCount) {
    if (m_FailedStep != EFileStep::None) return false;
    m_Pending.append(xText, xCount);
    return m_InPlace || m_Old || m_Pending.size() < kChunk || WriteOut();
}

bool CReplacementFile::Write(std::string&& xText) {
    if (m_FailedStep != EFileStep::None) return false;
    if (m_Pending.empty())
        m_Pending.swap(xText);
    else
        m_Pending.append(xText);
    xText.clear();
    return m_InPlace || m_Old || m_Pending.size() < kChunk || WriteOut();
}

bool CReplacementFile::Commit() {
    if (m_FailedStep != EFileStep::None) return false;
    // A folder in the backup's place could not be replaced by it.
    struct stat backup {};
    if (!m_Backup.empty() && ::fstatat(FolderDescriptor(), m_Backup.c_str(), &backup, 0) == 0 &&
        S_ISDIR(backup.st_mode))
        return Fail(EFileStep::Backup, EISDIR);
    if (m_InPlace) return WriteInPlace();
    return m_Old ? WriteOutKeepingAttributes() : WriteOut() && KeepBackup() && Rename();
}

std::string CReplacementFile::FailureReason() const {
    return m_Error == 0 ? std::string() : std::generic_category().message(m_Error);
}

std::string CReplacementFile::KeptCopy() const {
    return PathOfName(m_CopyName);
}

std::string CReplacementFile::BackupPath() const {
    return m_Backup.empty() ? std::string() : PathOfName(m_Folder->Name() + m_Backup);
}

std::string CReplacementFile::RefusedLink() const {
    return PathOfName(m_RefusedLink);
}

std::string CReplacementFile::Folder() const {
    std::string name = m_Folder ? m_Folder->Name() : FolderOf(m_Name);
    if (name.empty()) return ".";
    if (name.size() > 1) name.pop_back();
    return PathOfName(name);
}

bool CReplacementFile::Fail(EFileStep xStep, int xError) {
    m_FailedStep = xStep;
    m_Error = xError;
    Discard();
    return false;
}

bool CReplacementFile::WriteOut() {
    if (const int error = WriteAll(m_File, m_Pending.data(), m_Pending.size()))
        return Fail(EFileStep::Write, error);
    m_Pending.clear();
    return true;
}

// The text stays pending until the new file is known to keep all, so that the old file can still
// be written with it in place.
bool CReplacementFile::WriteOutKeepingAttributes() {
    if (const int error = WriteAll(m_File, m_Pending.data(), m_Pending.size()))
        return Fail(EFileStep::Write, error);
    struct stat written {};
    RFileAttributes now;
    if (::fstat(m_File, &written) == 0 && ReadAttributes(m_File, written, now) &&
        GiveAttributes(m_File, now, *m_Old)) {
        m_Pending.clear();
        return KeepBackup() && Rename();
    }
    DropNewFile();
    return WriteInPlace();
}

// The file copied is the one locked and checked (LockOld), under that lock, which keeps other saves
// from changing it while it is copied.
bool CReplacementFile::KeepBackup() {
    if (m_Backup.empty()) return true;
    struct stat status {};
    RFileAttributes attributes;
    const bool read = ::fstat(m_Lock, &status) == 0 && ReadAttributes(m_Lock, status, attributes);
    m_BackupFile = CopyBeside(m_Lock, read ? &attributes : nullptr, FolderDescriptor(),
                              m_Sync == EFileSync::Durable, *m_Trust, m_BackupCopy);
    return m_BackupFile >= 0 || Fail(EFileStep::Backup, errno);
}

bool CReplacementFile::Rename() {
    const bool durable = m_Sync == EFileSync::Durable;
    if (durable && ::fsync(m_File) != 0) return Fail(EFileStep::Write, errno);
    // A failed write that shows only at the close must show before the rename: such a file is
    // closed first, and a second descriptor keeps its lock until the rename, so that no clean-up
    // takes it. So too for a synced file: a FUSE view may answer a sync it does not keep with
    // success.
    if (m_Trust->ErrorsAtClose())
        if (const int error = CloseForVerdict(m_File)) return Fail(EFileStep::Write, error);
    // Under the old file's lock no other save replaces it; a writer that takes no lock may have. One
    // that has other names by now (a look may have caught it while another program's save held its
    // name) is written in place after all, so that its other names keep it.
    struct stat now {};
    const bool exists = m_CheckLoaded && FreshStatusAt(FolderDescriptor(), m_Leaf, now);
    if (m_CheckLoaded && !IsLoadedFile(exists, now)) return Fail(EFileStep::Changed, 0);
    if (exists && now.st_nlink > 1) return WriteInPlaceInstead();
    if (const int error = RenameIntoPlace(); error == EEXIST)
        return Fail(EFileStep::Changed, 0);
    else if (error == EBUSY)
        return WriteInPlaceInstead();
    else if (error != 0)
        return Fail(EFileStep::Replace, error);
    // Stamped once in place, as a rename changes the file's change time, and on a FUSE view of a
    // stick its modification time too; only for a caller that keeps the stamp.
    struct stat written {};
    if (m_CheckLoaded && FreshStatus(m_File, written)) m_Written = StampOf(written);
    m_NewName.clear();
    // Still under the lock; one sync of the folder below makes both names durable.
    if (!m_BackupCopy.empty() &&
        (m_BackupError = NameBackup(FolderDescriptor(), m_BackupCopy, m_Backup, false)) == 0)
        m_BackupCopy.clear();
    Discard();
    if (durable) SyncFolder(FolderDescriptor());
    return true;
}

int CReplacementFile::RenameIntoPlace() {
    const int folder = FolderDescriptor();
    // Where no file was loaded, one that appeared since is never replaced, even by a save that
    // passed the check above at the same moment.
    if (m_CheckLoaded && !m_Loaded) {
        if (!m_Trust->RefusesToReplace()) return RenameOverClaim();
        if (::renameat2(folder, m_NewName.c_str(), folder, m_Leaf.c_str(), RENAME_NOREPLACE) == 0) return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;
        m_Trust->NoteCannotRefuse();
        return RenameOverClaim();
    }
    return ::renameat(folder, m_NewName.c_str(), folder, m_Leaf.c_str()) == 0 ? 0 : errno;
}

// For a file system that cannot refuse to replace (FUSE views): the name is claimed by an empty
// file first, which only one save can make.
int CReplacementFile::RenameOverClaim() {
    const int folder = FolderDescriptor();
    const int claim =
        ::openat(folder, m_Leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (claim < 0) return errno;
    struct stat claimed {};
    const bool known = ::fstat(claim, &claimed) == 0;
    ::close(claim);
    if (::renameat(folder, m_NewName.c_str(), folder, m_Leaf.c_str()) == 0) return 0;
    const int error = errno;
    // Only the claim itself goes: another save may have put its file there since.
    struct stat named {};
    if (known && ::fstatat(folder, m_Leaf.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == claimed.st_dev && named.st_ino == claimed.st_ino && named.st_size == 0)
        ::unlinkat(folder, m_Leaf.c_str(), 0);
    return error;
}

// A file mounted over its name (a container's volume of one file) cannot be renamed over, and one
// that has other names by now must not be: it is written in place, with the text the new file holds.
bool CReplacementFile::WriteInPlaceInstead() {
    std::string text;
    if (const int error = ReadAll(m_File, text)) return Fail(EFileStep::Write, error);
    DropNewFile();
    m_Pending = std::move(text);
    return WriteInPlace();
}

bool CReplacementFile::WriteInPlace() {
    CInPlaceWrite write(*m_Folder, m_Leaf, m_Sync == EFileSync::Durable, m_Waits, *m_Attempts);
    // The save's lock goes on to the write, which would wait for it for ever otherwise.
    if (m_Lock >= 0) write.TakeLock(std::exchange(m_Lock, -1));
    if (!m_Backup.empty()) write.KeepCopyAs(m_Backup);
    const EFileStep step = write.Write(m_Pending, m_CheckLoaded ? &m_Loaded : nullptr);
    m_Pending.clear();
    // Done with, as after a rename: a further commit fails instead of writing the file again.
    m_InPlace = false;
    // A failure that changed the file left it put back or torn: that is the file there now, the
    // caller's own write, not a change on disk; unless another file took its name meanwhile.
    if (step == EFileStep::None || (write.Touched() && step != EFileStep::Changed))
        m_Written = StampOf(write.Written());
    if (step != EFileStep::None) {
        m_CopyName = write.KeptCopy();
        m_CopyBesideMount = !m_CopyName.empty() && IsMountedOver(FolderDescriptor(), m_Leaf);
        m_PutBack = write.PutBack();
        m_NotRegular = write.NotRegular();
        m_SecondName = write.SecondName();
        m_NameKeptChanging = write.NameKeptChanging();
        return Fail(step, write.Error());
    }
    m_BackupError = write.KeepAsError();
    return true;
}

void CReplacementFile::DropNewFile() {
    if (!m_NewName.empty()) ::unlinkat(FolderDescriptor(), m_NewName.c_str(), 0);
    m_NewName.clear();
    // The copy for the backup goes while still locked, so that no clean-up finds it free in between.
    if (!m_BackupCopy.empty()) ::unlinkat(FolderDescriptor(), m_BackupCopy.c_str(), 0);
    m_BackupCopy.clear();
    if (m_BackupFile >= 0) ::close(m_BackupFile);
    m_BackupFile = -1;
    if (m_File >= 0) ::close(m_File);
    m_File = -1;
}

void CReplacementFile::Discard() {
    DropNewFile();
    if (m_Lock >= 0) ::close(m_Lock);
    m_Lock = -1;
}
