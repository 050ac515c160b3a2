#include "utlreplacefile.h"

#include "utlfilename.h"
#include "utlfilesystem.h"
#include "utlleftovers.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 1 << 16;

// A new file is named ".quill-PID-N.tmp": the process that made it, and its count.
const RLeftoverName kNewFileName{".quill-", "-#.tmp"};

// The folder part of a file system name, with its closing slash; empty for a bare name.
std::string FolderOf(const std::string& xName) {
    const std::size_t slash = xName.rfind('/');
    return slash == std::string::npos ? std::string() : xName.substr(0, slash + 1);
}

// Creates a file of a fresh name in xFolder; its descriptor, or -1 with errno set.
int CreateNewFile(const std::string& xFolder, std::string& xName) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        xName = xFolder + kNewFileName.Prefix + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
                ".tmp";
        const int file = ::open(xName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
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
    if (!IsUnreachablePath(xFolder)) RemoveLeftovers(FileSystemName(xFolder), kNewFileName);
}

CReplacementFile::CReplacementFile(const std::string& xPath, EFileSync xSync)
    : m_Name(FileSystemName(xPath)), m_Sync(xSync) {
    // A link is followed, so that the file it names is replaced and the link stays.
    if (char* target = ::realpath(m_Name.c_str(), nullptr)) {
        m_Name = target;
        std::free(target);
    }
    struct stat old {};
    const bool exists = ::stat(m_Name.c_str(), &old) == 0;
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
    if (m_Sync == EFileSync::Durable) RemoveLeftovers(FolderOf(m_Name), kNewFileName);
    m_File = CreateNewFile(FolderOf(m_Name), m_NewName);
    if (m_File < 0) {
        Fail(EFileStep::Open, errno);
        return;
    }
    // The new file keeps the permissions of the one it replaces.
    if (exists) ::fchmod(m_File, old.st_mode & 07777);
}

CReplacementFile::~CReplacementFile() {
    Discard();
}

bool CReplacementFile::Write(const char* xText, std::size_t xCount) {
    if (m_FailedStep != EFileStep::None) return false;
    m_Pending.append(xText, xCount);
    return m_Pending.size() < kChunk || WriteOut();
}

bool CReplacementFile::Write(std::string&& xText) {
    if (m_FailedStep != EFileStep::None) return false;
    if (m_Pending.empty())
        m_Pending.swap(xText);
    else
        m_Pending.append(xText);
    xText.clear();
    return m_Pending.size() < kChunk || WriteOut();
}

bool CReplacementFile::Commit() {
    if (m_FailedStep != EFileStep::None || !WriteOut()) return false;
    const bool durable = m_Sync == EFileSync::Durable;
    if (durable && ::fsync(m_File) != 0) return Fail(EFileStep::Write, errno);
    const int closed = ::close(m_File);
    m_File = -1;
    if (closed != 0) return Fail(EFileStep::Write, errno);
    if (::rename(m_NewName.c_str(), m_Name.c_str()) != 0) return Fail(EFileStep::Replace, errno);
    m_NewName.clear();
    if (durable) SyncFolder(FolderOf(m_Name));
    return true;
}

std::string CReplacementFile::FailureReason() const {
    return m_Error == 0 ? std::string() : std::generic_category().message(m_Error);
}

bool CReplacementFile::Fail(EFileStep xStep, int xError) {
    m_FailedStep = xStep;
    m_Error = xError;
    Discard();
    return false;
}

bool CReplacementFile::WriteOut() {
    std::size_t done = 0;
    while (done < m_Pending.size()) {
        const ssize_t written = ::write(m_File, m_Pending.data() + done, m_Pending.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Fail(EFileStep::Write, errno);
        if (written == 0) return Fail(EFileStep::Write, ENOSPC); // no progress: the disk takes no more
        done += static_cast<std::size_t>(written);
    }
    m_Pending.clear();
    return true;
}

void CReplacementFile::Discard() {
    if (m_File >= 0) ::close(m_File);
    m_File = -1;
    if (!m_NewName.empty()) std::remove(m_NewName.c_str());
    m_NewName.clear();
}
