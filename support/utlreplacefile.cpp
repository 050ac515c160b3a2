#include "utlreplacefile.h"

#include "utlfilename.h"
#include "utlfilesteps.h"
#include "utlfilesystem.h"
#include "utlleftovers.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 1 << 16;

// The folder part of a file system name, with its closing slash; empty for a bare name.
std::string FolderOf(const std::string& xName) {
    const std::size_t slash = xName.rfind('/');
    return slash == std::string::npos ? std::string() : xName.substr(0, slash + 1);
}

// Makes a rename in xFolder durable; a folder that cannot be synced changes nothing here.
void SyncFolder(const std::string& xFolder) {
    const int folder = ::open(xFolder.empty() ? "." : xFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

// 0 when the owner of the file may write it and so may this process; else why not. Root passes
// every access check, so the owner's write bit is looked at as well.
int WriteRefusal(const std::string& xName, const struct stat& xStatus) {
    if (::access(xName.c_str(), W_OK) != 0) return errno;
    return (xStatus.st_mode & S_IWUSR) == 0 ? EACCES : 0;
}

} // namespace

void RemoveLeftoverReplacements(const std::string& xFolder) {
    if (!IsUnreachablePath(xFolder)) RemoveLeftovers(FileSystemName(xFolder));
}

CReplacementFile::CReplacementFile(const std::string& xPath, EFileSync xSync)
    : m_Name(FileSystemName(xPath)), m_Sync(xSync) {
    Start(nullptr);
}

CReplacementFile::CReplacementFile(const std::string& xPath, const std::optional<RFileStamp>& xLoaded,
                                   EFileSync xSync)
    : m_Name(FileSystemName(xPath)), m_Sync(xSync) {
    Start(&xLoaded);
}

void CReplacementFile::Start(const std::optional<RFileStamp>* xLoaded) {
    // A link is followed, so that the file it names is replaced and the link stays.
    if (char* target = ::realpath(m_Name.c_str(), nullptr)) {
        m_Name = target;
        std::free(target);
    }
    struct stat old {};
    const bool exists = ::stat(m_Name.c_str(), &old) == 0;
    // A file changed on disk since the caller loaded it is not overwritten unasked.
    if (xLoaded && (exists ? *xLoaded != StampOf(old) : xLoaded->has_value())) {
        Fail(EFileStep::Changed, 0);
        return;
    }
    // Only a file can be replaced; a folder or a device in its place is refused as it is.
    if (exists && !S_ISREG(old.st_mode)) {
        Fail(EFileStep::Open, S_ISDIR(old.st_mode) ? EISDIR : EPERM);
        return;
    }
    // A file its owner may not write is not replaced behind the owner's back.
    if (const int refusal = exists ? WriteRefusal(m_Name, old) : 0) {
        Fail(EFileStep::Write, refusal);
        return;
    }
    if (m_Sync == EFileSync::Durable) RemoveLeftovers(FolderOf(m_Name));
    m_Old = old;
    m_InPlace = exists && old.st_nlink > 1;
    if (m_InPlace) return;
    m_File = CreateLockedFile(FolderOf(m_Name), 0666, m_NewName);
    if (m_File < 0) {
        Fail(EFileStep::Open, errno);
        return;
    }
    // Where the new file cannot take the old one's owner, group or permissions, the old file is
    // written in place, which keeps them.
    if (exists && TakeOwnerAndMode(m_File, old) != 0) {
        Discard();
        m_InPlace = true;
    }
}

CReplacementFile::~CReplacementFile() {
    Discard();
}

bool CReplacementFile::Write(const char* xText, std::size_t xCount) {
    if (m_FailedStep != EFileStep::None) return false;
    m_Pending.append(xText, xCount);
    return m_InPlace || m_Pending.size() < kChunk || WriteOut();
}

bool CReplacementFile::Write(std::string&& xText) {
    if (m_FailedStep != EFileStep::None) return false;
    if (m_Pending.empty())
        m_Pending.swap(xText);
    else
        m_Pending.append(xText);
    xText.clear();
    return m_InPlace || m_Pending.size() < kChunk || WriteOut();
}

bool CReplacementFile::Commit() {
    if (m_FailedStep != EFileStep::None) return false;
    return m_InPlace ? WriteInPlace() : WriteOut() && Rename();
}

std::string CReplacementFile::FailureReason() const {
    return m_Error == 0 ? std::string() : std::generic_category().message(m_Error);
}

std::string CReplacementFile::KeptCopy() const {
    std::string path = m_CopyName;
    PathFromFileSystem(m_CopyName, path);
    return path;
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

bool CReplacementFile::Rename() {
    const bool durable = m_Sync == EFileSync::Durable;
    if (durable && ::fsync(m_File) != 0) return Fail(EFileStep::Write, errno);
    // The file is closed before the rename, as some file systems (NFS) report failed writes only
    // then; a second descriptor keeps its lock until the rename, so that no clean-up takes it.
    const int lock = ::dup(m_File);
    if (lock < 0) return Fail(EFileStep::Write, errno);
    const int closed = ::close(m_File);
    m_File = lock;
    if (closed != 0) return Fail(EFileStep::Write, errno);
    struct stat written {};
    if (::fstat(m_File, &written) != 0) return Fail(EFileStep::Write, errno);
    if (::rename(m_NewName.c_str(), m_Name.c_str()) != 0) return Fail(EFileStep::Replace, errno);
    m_Written = StampOf(written);
    m_NewName.clear();
    Discard();
    if (durable) SyncFolder(FolderOf(m_Name));
    return true;
}

bool CReplacementFile::WriteInPlace() {
    const int file = ::open(m_Name.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0) return Fail(EFileStep::Open, errno);
    int error = CopyOldFile(file);
    if (error == 0) error = Overwrite(file);
    struct stat written {};
    if (error == 0 && ::fstat(file, &written) != 0) error = errno;
    if (::close(file) != 0 && error == 0) error = errno;
    if (error != 0) return Fail(EFileStep::Write, error);
    std::remove(m_CopyName.c_str());
    m_CopyName.clear();
    m_Pending.clear();
    m_Written = StampOf(written);
    // Done with, as after a rename: a further commit fails instead of writing the file again.
    m_InPlace = false;
    return true;
}

// Copies the old file, open as xFile, beside it, as the owner and permissions allow; 0 or errno,
// with no copy left after a failure.
int CReplacementFile::CopyOldFile(int xFile) {
    const int copy = CreateFreshFile(m_Name + ".quill-old-", "", 0600, m_CopyName);
    if (copy < 0) return errno;
    TakeOwnerAndMode(copy, m_Old); // else it stays this process's, for its owner only
    const bool durable = m_Sync == EFileSync::Durable;
    int error = CopyContent(xFile, copy);
    if (error == 0 && durable && ::fsync(copy) != 0) error = errno;
    if (::close(copy) != 0 && error == 0) error = errno;
    if (error != 0) {
        std::remove(m_CopyName.c_str());
        m_CopyName.clear();
    } else if (durable) {
        SyncFolder(FolderOf(m_Name));
    }
    return error;
}

// Puts the new content in place of the old in the file open as xFile; 0 or errno. The old bytes
// are written over before the rest is cut, so that a file that does not grow needs no new room.
int CReplacementFile::Overwrite(int xFile) {
    if (::lseek(xFile, 0, SEEK_SET) != 0) return errno;
    if (const int error = WriteAll(xFile, m_Pending.data(), m_Pending.size())) return error;
    if (::ftruncate(xFile, static_cast<off_t>(m_Pending.size())) != 0) return errno;
    return m_Sync == EFileSync::Durable && ::fsync(xFile) != 0 ? errno : 0;
}

void CReplacementFile::Discard() {
    if (!m_NewName.empty()) std::remove(m_NewName.c_str());
    m_NewName.clear();
    if (m_File >= 0) ::close(m_File);
    m_File = -1;
}
