#include "inplacewrite.h"

#include "attributes.h"
#include "copy.h"
#include "openuserfile.h"
#include "retried.h"
#include "support/files/descriptor.h"
#include "support/files/keptcopies.h"
#include "support/files/pathwalk.h"
#include "writesteps.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CInPlaceWrite::~CInPlaceWrite() {
    // The copy goes while still locked, so that no reader finds it free in between.
    if (m_Copy >= 0 && !m_CopyName.empty() && !CopyNeeded())
        ::unlinkat(m_Folder.Descriptor(), m_CopyName.c_str(), 0);
    if (m_Copy >= 0) ::close(m_Copy);
    if (m_File >= 0) ::close(m_File);
    if (m_Lock >= 0) ::close(m_Lock);
}

std::string CInPlaceWrite::KeptCopy() const {
    return CopyNeeded() && !m_CopyName.empty() ? m_Folder.Name() + m_CopyName : std::string();
}

bool CInPlaceWrite::CopyNeeded() const {
    return m_Changed && !m_Done && !m_PutBack && !m_Nameless;
}

// A page whose name another program's save took while it was written starts again on the file that
// has the name now, as long as the save's attempts last; a save that loaded the file finds it changed.
EFileStep CInPlaceWrite::Write(const std::string& xText, const std::optional<RFileStamp>* xLoaded) {
    do {
        const EFileStep step = WriteOnce(xText, xLoaded);
        if (step != EFileStep::Changed || xLoaded || !m_NameLeft) return step;
        LetGo();
    } while (m_Attempts.LookAgain());
    m_Error = GaveUp();
    return EFileStep::Open;
}

int CInPlaceWrite::GaveUp() {
    m_NameKeptChanging = true;
    return ESTALE;
}

// The name is judged again once the copy is made, which takes a while (a durable one is synced),
// and once the file is written: only where it names the file still was the text written to the file
// the name names. Where it does not, or the look fails, the text goes back from the copy, unless
// the file that left the name has no name left: another program's save replaced it whole, and it is
// no one's file any more.
EFileStep CInPlaceWrite::WriteOnce(const std::string& xText, const std::optional<RFileStamp>* xLoaded) {
    if (const EFileStep step = OpenChecked(xLoaded); step != EFileStep::None) return step;
    if (const EFileStep step = KeepCopy(); step != EFileStep::None) return step;
    if (const EFileStep step = JudgedAgain(); step != EFileStep::None) return step;
    const off_t old = m_Status.st_size;
    if ((m_Error = Overwrite(xText)) != 0) {
        // A write that failed may have changed the file all the same (fusefat keeps part of a write
        // it answers with an error): what the file holds decides, not what the calls answered.
        m_Changed = m_Changed || !HoldsCopy(old);
        if (m_Changed) PutBack(old);
        NoteKeptCopy();
        return EFileStep::Write;
    }
    if (const EFileStep step = JudgedAgain(); step != EFileStep::None) {
        m_Nameless = m_NameLeft && m_Status.st_nlink == 0;
        const int undone = m_Nameless ? 0 : PutBack(old);
        if (m_NameLeft && undone == 0) return EFileStep::Changed;
        if (m_NameLeft) m_Error = undone;
        NoteKeptCopy();
        return EFileStep::Write;
    }
    m_Done = true;
    GiveBackLost();
    // Still under the lock, so that no reader finds the copy free before it is renamed.
    if (!m_KeepAs.empty() &&
        (m_KeepAsError = NameBackup(m_Folder.Descriptor(), m_CopyName, m_KeepAs, m_Durable)) == 0)
        m_CopyName.clear();
    return EFileStep::None;
}

// The caller names a copy kept with a failure: it is not named again as left.
void CInPlaceWrite::NoteKeptCopy() const {
    if (const std::string kept = KeptCopy(); !kept.empty()) NoteCopyNamed(kept, m_Copy);
}

EFileStep CInPlaceWrite::JudgedAgain() {
    const int verdict = StillNamedAs(m_File);
    m_NameLeft = verdict == kNameTaken || verdict == ENOENT;
    if (verdict == 0 || verdict == EACCES) return EFileStep::None;
    if (m_NameLeft) return EFileStep::Changed;
    m_Error = verdict;
    return EFileStep::Open;
}

// The copy goes while the file is still locked, so that no reader finds it free in between.
void CInPlaceWrite::LetGo() {
    if (m_Copy >= 0 && !m_CopyName.empty()) ::unlinkat(m_Folder.Descriptor(), m_CopyName.c_str(), 0);
    m_CopyName.clear();
    for (int* file : {&m_Copy, &m_File, &m_Lock})
        if (*file >= 0) ::close(std::exchange(*file, -1));
    m_Changed = m_PutBack = m_NameLeft = m_Nameless = false;
    m_Lost.reset();
}

namespace {

// The step that failed at an open or a lock that answered xError.
EFileStep OpenStep(int xError) {
    return xError == EWOULDBLOCK ? EFileStep::Locked : EFileStep::Open;
}

} // namespace

// A file that took the name while the locked one was opened for writing (another program's save,
// renamed over it during a lease's wait) is, for a writer that loaded the file, a change; any other
// writer starts again on the file that has the name now, locked and checked as the first was, as
// long as the save's attempts last.
EFileStep CInPlaceWrite::OpenChecked(const std::optional<RFileStamp>* xLoaded) {
    do {
        if ((m_Error = OpenLocked()) != 0) return OpenStep(m_Error);
        // A writer that waited for the lock finds the file as the one before it left it.
        if (xLoaded && !(*xLoaded && IsUnchanged(**xLoaded, StampOf(m_Status), *m_Trust)))
            return EFileStep::Changed;
        if ((m_Error = OpenForWriting()) == 0) return EFileStep::None;
        if (m_Error != kNameTaken) return OpenStep(m_Error);
        m_Error = 0;
        if (xLoaded) return EFileStep::Changed;
        ::close(std::exchange(m_File, -1));
        ::close(std::exchange(m_Lock, -1));
    } while (m_Attempts.LookAgain());
    m_Error = GaveUp();
    return EFileStep::Open;
}

// Opens the file and waits for its lock, within the save's wait budget; the status under the lock in
// m_Status. A file that took the name while this writer waited is the one written. It is opened for
// reading, as a file opened for writing is copied up from an overlay's lower layer, with a new
// change time, before it is known to be the one loaded; for writing only where the file system
// grants an exclusive lock on such a file alone (NFS), through the descriptor of the file judged.
int CInPlaceWrite::OpenLocked() {
    if (m_Lock >= 0) {
        m_Trust = &TrustOf(m_Lock);
        // A lock handed on whose file has lost the name since is let go of: the file named now is
        // locked and checked as any.
        if (const int verdict = StillNamedAs(m_Lock); verdict != kNameTaken) return verdict;
        ::close(std::exchange(m_Lock, -1));
        if (!m_Attempts.LookAgain()) return GaveUp();
    }
    do {
        const ROpenedFile opened =
            OpenUserFile(m_Folder.Descriptor(), m_Name, O_RDONLY, m_Budget, m_Attempts);
        if ((m_Lock = opened.File) < 0) return Refusal(opened);
        int error = LockUserFile(m_Lock, m_Folder.Descriptor(), m_Name, m_Budget, m_Trust);
        if (error == 0) error = StillNamedAs(m_Lock);
        if (error != kNameTaken) return error;
        ::close(std::exchange(m_Lock, -1));
    } while (m_Attempts.LookAgain());
    return GaveUp();
}

int CInPlaceWrite::Refusal(const ROpenedFile& xOpened) {
    m_NotRegular = xOpened.NotRegular;
    m_SecondName = xOpened.SecondName;
    m_NameKeptChanging = xOpened.NameKeptChanging;
    return xOpened.NotRegular ? EPERM : xOpened.Error;
}

// A second name given the file in a shared folder while this writer waited for its lock is refused
// as one found before.
int CInPlaceWrite::StillNamedAs(int xFile) {
    const EVerdict verdict = StillNamed(m_Folder.Descriptor(), m_Name, xFile, m_Status);
    if (verdict == EVerdict::Failed) return errno;
    m_SecondName = verdict == EVerdict::SecondName;
    return verdict == EVerdict::Named     ? 0
           : verdict == EVerdict::Other   ? kNameTaken
           : verdict == EVerdict::Unnamed ? ENOENT
                                          : EACCES;
}

// The file under its lock, opened again for writing: that very file, never one that took its name.
// Its status goes to m_Status; kNameTaken where the name names another file by then.
int CInPlaceWrite::OpenForWriting() {
    const ROpenedFile opened = ReopenUserFile(m_Lock, m_Folder.Descriptor(), m_Name, O_RDWR, m_Budget);
    if ((m_File = opened.File) < 0) return opened.NameTaken ? kNameTaken : opened.Error;
    return StillNamedAs(m_File);
}

// Copies the old text beside the file as one of the program's temporary files, so that a kill
// midway leaves nothing that looks like a copy, and names it a copy once complete. It is read through
// the lock's descriptor, so that the one written through was never read from: fusefat writes where
// its last read of that open file ended, whatever the offset asked.
EFileStep CInPlaceWrite::KeepCopy() {
    RFileAttributes attributes;
    const bool read = ReadAttributes(m_File, m_Status, attributes);
    if (read && LostByWrites(attributes)) m_Lost = attributes;
    std::string temporary;
    m_Copy = CopyBeside(m_Lock, read ? &attributes : nullptr, m_Folder.Descriptor(), m_Durable,
                        m_Folder.Trust(), temporary);
    if (m_Copy < 0) {
        m_Error = errno;
        return m_Error == EACCES ? EFileStep::Folder : EFileStep::Write;
    }
    if ((m_Error = NameCopy(temporary)) != 0) {
        ::unlinkat(m_Folder.Descriptor(), temporary.c_str(), 0);
        ::close(m_Copy);
        m_Copy = -1;
        return EFileStep::Copy;
    }
    if (m_Durable) SyncFolder(m_Folder.Descriptor());
    return EFileStep::None;
}

// Under the file's lock no other writer names a copy of it, so a copy name found free stays free:
// the rename takes no one's copy.
int CInPlaceWrite::NameCopy(const std::string& xTemporary) {
    struct stat taken {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = NextFreshName(KeptCopyStem(m_Name), "");
        const int folder = m_Folder.Descriptor();
        if (::fstatat(folder, name.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) continue;
        if (errno != ENOENT) return errno;
        if (::renameat(folder, xTemporary.c_str(), folder, name.c_str()) != 0) return errno;
        m_CopyName = name;
        return 0;
    }
    return EEXIST;
}

namespace {

// Reads up to xCount bytes of xFile at xAt into xBuffer; how many, or -1 with errno set.
ssize_t ReadAt(int xFile, char* xBuffer, std::size_t xCount, off_t xAt) {
    return Retried([&] { return ::pread(xFile, xBuffer, xCount, xAt); });
}

// Writes the bytes from xFrom to xTo of xSource at the same place in xTarget.
int CopyRange(int xSource, int xTarget, off_t xFrom, off_t xTo) {
    char buffer[1 << 16];
    while (xFrom < xTo) {
        const auto want = static_cast<std::size_t>(std::min<off_t>(xTo - xFrom, sizeof buffer));
        const ssize_t read = ReadAt(xSource, buffer, want, xFrom);
        if (read <= 0) return read < 0 ? errno : EIO; // the copy is shorter than the file was
        for (ssize_t done = 0; done < read;) {
            const ssize_t written = Retried([&] {
                return ::pwrite(xTarget, buffer + done, static_cast<std::size_t>(read - done), xFrom + done);
            });
            if (written <= 0) return written < 0 ? errno : ENOSPC;
            done += written;
        }
        xFrom += read;
    }
    return 0;
}

} // namespace

// The old text is written back from the start of the file to the last byte that differs from it,
// not only what the failed write is known to have reached: a file system may keep part of a write it
// answered with an error, wherever it put it (fusefat), and writes where its last write through an
// open file ended, whatever the offset asked, so that the one range written starts at the file's
// start. Bytes past the last one that differs are not written again: a file system that failed the
// write part way may fail them as well. The verdict is what the file holds then, read back, not what
// the calls answered, as a file system may take writes with success and keep them not (vfat through
// FUSE), or fail writes of bytes that hold the old text already; where it holds the old text still,
// nothing is written back, as such a file system could tear it doing so. A sync or a close that
// fails (a full disk on a file system that copies on write, an error shown only at the close)
// leaves the file torn, and the copy stays for it.
int CInPlaceWrite::PutBack(off_t xOldSize) {
    int error = 0;
    if (!HoldsCopy(xOldSize)) {
        const off_t changed = ChangedUpTo(xOldSize);
        // Written back through a descriptor of its own where one can be had (see above).
        const ROpenedFile fresh = ReopenUserFile(m_File, m_Folder.Descriptor(), m_Name, O_RDWR, m_Budget);
        if (fresh.File >= 0) ::close(std::exchange(m_File, fresh.File));
        const int written = CopyRange(m_Copy, m_File, 0, changed);
        struct stat now {};
        // A file of the old length is not cut to it, which vfat through FUSE refuses (EPERM).
        if (!(FreshStatus(m_File, now) && now.st_size == xOldSize) && ::ftruncate(m_File, xOldSize) != 0)
            error = errno;
        if (error == 0 && ::fsync(m_File) != 0) error = errno;
        if (error == 0) error = CloseForVerdict(m_File);
        if (error == 0 && !HoldsCopy(xOldSize)) error = written != 0 ? written : EIO;
    }
    m_PutBack = error == 0;
    if (m_PutBack && FreshStatus(m_File, m_Status)) GiveBackLost();
    FreshStatus(m_File, m_Status);
    return error;
}

// Read through a descriptor of its own: opening it makes a FUSE view drop what the kernel keeps of
// it, which may be a write the file system took with success and did not keep. It is the file
// written, opened again, not whatever has its name by then; one that another file took the name of
// cannot be opened again where /proc is not mounted, and is read through the descriptor written.
int CInPlaceWrite::Reader(CFileDescriptor& rOwn) const {
    const ROpenedFile opened = ReopenUserFile(m_File, m_Folder.Descriptor(), m_Name, O_RDONLY, m_Budget);
    rOwn.Reset(opened.File);
    return rOwn ? rOwn.Get() : opened.NameTaken ? m_File : -1;
}

bool CInPlaceWrite::Holds(off_t xSize, const TSamePiece& xSame) const {
    CFileDescriptor own;
    const int file = Reader(own);
    struct stat status {};
    bool same = file >= 0 && FreshStatus(file, status) && status.st_size == xSize;
    char text[1 << 15];
    for (off_t at = 0; same && at < xSize;) {
        const auto want = static_cast<std::size_t>(std::min<off_t>(xSize - at, sizeof text));
        const ssize_t read = ReadAt(file, text, want, at);
        same = read > 0 && xSame(text, static_cast<std::size_t>(read), at);
        at += read;
    }
    return same;
}

off_t CInPlaceWrite::ChangedUpTo(off_t xOldSize) const {
    CFileDescriptor own;
    const int file = Reader(own);
    char text[1 << 15];
    char copy[1 << 15];
    off_t changed = 0;
    off_t at = 0;
    while (file >= 0 && at < xOldSize) {
        const auto want = static_cast<std::size_t>(std::min<off_t>(xOldSize - at, sizeof text));
        const ssize_t read = ReadAt(file, text, want, at);
        if (read <= 0 || ReadAt(m_Copy, copy, static_cast<std::size_t>(read), at) != read) break;
        for (ssize_t byte = read; byte > 0; --byte)
            if (text[byte - 1] != copy[byte - 1]) {
                changed = at + byte;
                break;
            }
        at += read;
    }
    return at < xOldSize ? xOldSize : changed;
}

bool CInPlaceWrite::HoldsCopy(off_t xSize) const {
    char copy[1 << 15];
    return Holds(xSize, [&](const char* xPiece, std::size_t xCount, off_t xAt) {
        return ReadAt(m_Copy, copy, xCount, xAt) == static_cast<ssize_t>(xCount) &&
               std::memcmp(xPiece, copy, xCount) == 0;
    });
}

bool CInPlaceWrite::HoldsText(const std::string& xText) const {
    return Holds(static_cast<off_t>(xText.size()), [&](const char* xPiece, std::size_t xCount, off_t xAt) {
        return xText.compare(static_cast<std::size_t>(xAt), xCount, xPiece, xCount) == 0;
    });
}

// As far as this writer may: only the owner sets set-id bits, only root a capability.
void CInPlaceWrite::GiveBackLost() {
    RFileAttributes now;
    if (m_Lost && ReadAttributes(m_File, m_Status, now)) GiveAttributes(m_File, now, *m_Lost);
}

// A file that shrinks is cut first, so that a file system that cannot cut a file to a size refuses
// before anything changed; the new bytes then take the old ones' room. One that takes the cut with
// success and keeps it not (vfat through FUSE) shows it in the length afterwards.
int CInPlaceWrite::Overwrite(const std::string& xText) {
    const off_t size = static_cast<off_t>(xText.size());
    if (size < m_Status.st_size) {
        if (::ftruncate(m_File, size) != 0) return errno;
        m_Changed = true;
    }
    if (::lseek(m_File, 0, SEEK_SET) != 0) return errno;
    bool written = false;
    const int error = WriteAll(m_File, xText.data(), xText.size(), &written);
    m_Changed = m_Changed || written;
    if (error != 0) return error;
    if (m_Durable && ::fsync(m_File) != 0) return errno;
    // Where a failed write may show only at the close (a FUSE view, whose sync may do nothing, NFS),
    // it shows before the write counts as whole, durable or not.
    if (m_Trust->ErrorsAtClose())
        if (const int error = CloseForVerdict(m_File)) return error;
    if (!FreshStatus(m_File, m_Status)) return errno;
    // A file system that answered the cut and the writes with success and kept them not (vfat
    // through FUSE) shows it in the length, or, where it kept them elsewhere in the file (fusefat
    // writes where it last read or wrote), in what the file holds, read back where failures may be
    // kept for the close.
    if (m_Status.st_size != size) return EIO;
    return !m_Trust->ErrorsAtClose() || HoldsText(xText) ? 0 : EIO;
}
