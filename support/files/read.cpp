#include "read.h"

#include "descriptor.h"
#include "detail/openuserfile.h"
#include "detail/retried.h"
#include "detail/sharedfolder.h"
#include "detail/stillnamed.h"
#include "detail/writesteps.h"
#include "lockwait.h"
#include "pathwalk.h"
#include "stamp.h"
#include "support/encoding/filesystemname.h"
#include "support/text/text.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

RFileRead SystemFailure(int xError) {
    return {EReadFailure::System, xError, 0, {}};
}

// The whole content of an open file, read straight into the text: the size the file system
// gives is a hint only, so a file that grows or reports no size is read to its end all the same,
// up to one byte more than kMaxReadSize. A file of a known size ends where a read gives less than
// it asked for; one that reports none (a file of the proc file system gives its text in pieces)
// ends where a read gives nothing.
RFileRead ReadAll(int xFile, std::size_t xSizeHint, bool xSized, std::string& xContent) {
    std::size_t request = xSizeHint + 1;
    for (;;) {
        const std::size_t used = xContent.size();
        if (used > kMaxReadSize) return {EReadFailure::TooLarge, 0, used, {}};
        request = std::min<std::size_t>(request, kMaxReadSize + 1 - used);
        // The text is cut back to what was read after each failed try, before any next one.
        const ssize_t got = Retried([&] {
            xContent.resize(used + request);
            const ssize_t read = ::read(xFile, xContent.data() + used, request);
            if (read < 0) {
                const int error = errno;
                xContent.resize(used);
                errno = error;
            }
            return read;
        });
        if (got < 0) return SystemFailure(errno);
        xContent.resize(used + static_cast<std::size_t>(got));
        if (got == 0 || (xSized && static_cast<std::size_t>(got) < request)) return {};
        request = std::max<std::size_t>(xContent.size(), 1 << 16);
    }
}

// The record of the file open as xFile, whose status is xStatus, of the folder xFolder: the folder's
// own, looked up once, unless another file system is mounted over the file's name.
CFileSystemTrust& TrustOfFileIn(const CHeldFolder& xFolder, int xFile, const struct stat& xStatus) {
    return xStatus.st_dev == xFolder.Walk().Status.st_dev ? xFolder.Trust() : TrustOf(xFile);
}

// Whether the judge's verdict xVerdict on a file being read (StillNamed) lets the reader go on: not
// where the file has a second name in a shared folder, or a look failed, which rRead then says, nor
// where another file has the name by now, or none, which is read afresh.
bool Judged(EVerdict xVerdict, RFileRead& rRead) {
    if (xVerdict == EVerdict::SecondName) rRead = {EReadFailure::SecondName, EACCES, 0, {}};
    if (xVerdict == EVerdict::Failed) rRead = SystemFailure(errno);
    return xVerdict == EVerdict::Named;
}

// Takes the shared lock on xFile, the file xName of the folder xFolder, of the status xStatus, out of
// xBudget, where its file system keeps locks, as a writer asks first. False, with rRead the
// failure, where it cannot be had, or, with rRead fine, where another file took the name while the
// reader waited: that one is the one to read. A lock the file system refuses as not kept goes through
// its record, as a writer's does.
bool LockForReading(int xFile, const CHeldFolder& xFolder, const std::string& xName,
                    const struct stat& xStatus, CWaitBudget& xBudget, RFileRead& rRead) {
    CFileSystemTrust& trust = TrustOfFileIn(xFolder, xFile, xStatus);
    if (!trust.KeepsLocks()) return true;
    int error = LockFile(xFile, LOCK_SH | LOCK_NB);
    const bool waited = error == EWOULDBLOCK;
    if (waited) error = LockWithin(xFile, LOCK_SH, xBudget);
    error = NotedWhereNoLocks(error, trust);
    if (error == EWOULDBLOCK)
        rRead = {EReadFailure::Locked, 0, 0, {}};
    else if (error != 0)
        rRead = SystemFailure(error);
    if (!rRead || !waited) return static_cast<bool>(rRead);
    struct stat now {};
    return Judged(StillNamed(xFolder.Descriptor(), xName, xFile, now), rRead);
}

// What an open refused or failed at tells the reader.
RFileRead OpenFailure(const ROpenedFile& xOpened) {
    if (xOpened.NotRegular) return {EReadFailure::NotRegular, 0, 0, {}};
    if (xOpened.SecondName) return {EReadFailure::SecondName, EACCES, 0, {}};
    if (xOpened.NameKeptChanging) return {EReadFailure::NameKeptChanging, ESTALE, 0, {}};
    return xOpened.Error == EWOULDBLOCK ? RFileRead{EReadFailure::Locked, 0, 0, {}}
                                        : SystemFailure(xOpened.Error);
}

// A file read is judged once more in a shared folder, where the kernel may show a file through a name
// that another file is taking from it in that moment, already with one name fewer; and where the
// caller keeps its status to tell a change on disk later, which must be the status of the file the
// name names, not of one another program's save replaced meanwhile. A file that left the name is read
// afresh.
bool StillNamedOnceRead(const CHeldFolder& xFolder, const std::string& xName, int xFile, bool xStamped,
                        RFileRead& rRead) {
    if (!xStamped && !IsSharedFolder(xFolder.Walk().Status)) return true;
    struct stat now {};
    return Judged(StillNamed(xFolder.Descriptor(), xName, xFile, now), rRead);
}

// What one read may spend: its waits and its looks afresh at the name.
struct RReadBudget {
    CWaitBudget Waits;
    CAttempts Attempts;
};

// Reads the file xName of the folder xFolder within xBudget.
RFileRead ReadIn(std::string& xBytes, const CHeldFolder& xFolder, const std::string& xName, EReadLock xLock,
                 RReadBudget& xBudget, struct stat* xStatus) {
    do {
        const ROpenedFile opened =
            OpenUserFile(xFolder.Descriptor(), xName, O_RDONLY, xBudget.Waits, xBudget.Attempts);
        if (opened.File < 0) return OpenFailure(opened);
        const CFileDescriptor file(opened.File);
        RFileRead read;
        if (xLock == EReadLock::Shared &&
            !LockForReading(file.Get(), xFolder, xName, opened.Status, xBudget.Waits, read)) {
            if (!read) return read;
            continue;
        }
        struct stat status = opened.Status;
        if (xStatus && !FreshStatus(file.Get(), status)) return SystemFailure(errno);
        const auto size = static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, 0));
        if (size > kMaxReadSize) return {EReadFailure::TooLarge, 0, size, {}};
        std::string content;
        read = ReadAll(file.Get(), static_cast<std::size_t>(size), size > 0, content);
        if (read && !StillNamedOnceRead(xFolder, xName, file.Get(), xStatus != nullptr, read)) {
            if (!read) return read;
            continue;
        }
        if (read) xBytes = std::move(content);
        if (read && xStatus) *xStatus = status;
        return read;
    } while (xBudget.Attempts.LookAgain());
    return {EReadFailure::NameKeptChanging, ESTALE, 0, {}};
}

// The file of the file system name xName, walked link by link.
RFileRead WalkAndRead(std::string& xBytes, const std::string& xName, EReadLock xLock, RReadBudget& xBudget,
                      struct stat* xStatus, uid_t xUser) {
    RWalkedPath walked = WalkPath(xName, xUser);
    if (!walked.RefusedLink.empty()) return {EReadFailure::LinkRefused, EACCES, 0, walked.RefusedLink};
    if (walked.Error != 0) return SystemFailure(walked.Error);
    // Looked at before it is opened, as the walk has it at hand.
    if (!S_ISREG(walked.Status.st_mode)) return {EReadFailure::NotRegular, 0, 0, {}};
    const std::string leaf = LastComponent(walked.Name);
    const CHeldFolder folder(std::move(walked.Folder), FolderOf(walked.Name));
    return ReadIn(xBytes, folder, leaf, xLock, xBudget, xStatus);
}

} // namespace

RFileRead FileToBytes(std::string& xBytes, const std::string& xPath, EReadLock xLock, struct stat* xStatus) {
    RReadBudget budget;
    return WalkAndRead(xBytes, FileSystemName(xPath), xLock, budget, xStatus, FileSystemUser());
}

RFileRead FileToBytes(std::string& xBytes, CHeldFolders& xFolders, const std::string& xPath,
                      EReadLock xLock) {
    const std::string name = FileSystemName(xPath);
    const auto folder = xFolders.Folder(FolderOf(name));
    const RWalkedPath& walk = folder->Walk();
    if (!walk.RefusedLink.empty()) return {EReadFailure::LinkRefused, EACCES, 0, walk.RefusedLink};
    if (folder->Descriptor() < 0) return SystemFailure(walk.Error);
    RReadBudget budget;
    const RFileRead read = ReadIn(xBytes, *folder, LastComponent(name), xLock, budget, nullptr);
    // A link in the file's own place is judged as a walk judges it.
    if (read.Failure == EReadFailure::System && read.Error == ELOOP)
        return WalkAndRead(xBytes, name, xLock, budget, nullptr, xFolders.User());
    return read;
}

RFileRead FileToString(std::string& xText, const std::string& xPath, EReadLock xLock,
                       CHeldFolders* xFolders) {
    std::string bytes;
    const RFileRead read =
        xFolders ? FileToBytes(bytes, *xFolders, xPath, xLock) : FileToBytes(bytes, xPath, xLock);
    if (read) xText = CrLfToLf(std::move(bytes));
    return read;
}
