#include "utlkeptcopies.h"

#include "utlfilename.h"
#include "utlfilesteps.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <set>
#include <tuple>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kCopyMark[] = ".quill-old-";

// A copy as this process named it: its name, and the file under it. Neither alone tells one copy
// from a later one: a file's number is taken again once the file is gone, and a name comes again
// where its writer's process id does (the first process of a container, of another PID namespace).
using TNamedCopy = std::tuple<std::string, dev_t, ino_t, off_t, std::int64_t, long>;

std::mutex s_NamedLock;
std::set<TNamedCopy> s_NamedCopies;

// True the first time the copy xCopy is named.
bool FirstNaming(const std::string& xCopy) {
    struct stat status {};
    ::lstat(xCopy.c_str(), &status);
    const TNamedCopy copy{xCopy,          status.st_dev,         status.st_ino,
                          status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    const std::lock_guard<std::mutex> guard(s_NamedLock);
    return s_NamedCopies.insert(copy).second;
}

bool IsDigits(const std::string& xText, std::size_t xFrom, std::size_t xTo) {
    return xFrom < xTo &&
           std::all_of(xText.begin() + static_cast<long>(xFrom), xText.begin() + static_cast<long>(xTo),
                       [](char xChar) { return std::isdigit(static_cast<unsigned char>(xChar)); });
}

// True when xName is xStem followed by "PID-N".
bool IsCopyName(const std::string& xName, const std::string& xStem) {
    if (xName.compare(0, xStem.size(), xStem) != 0) return false;
    const std::size_t dash = xName.find('-', xStem.size());
    return dash != std::string::npos && IsDigits(xName, xStem.size(), dash) &&
           IsDigits(xName, dash + 1, xName.size());
}

// Whether a living writer holds the lock on the file xName. A regular file that cannot be opened
// or asked shows no living writer.
enum class ELock { Free, Held, NoFile };

ELock LockOf(const std::string& xName, CFileSystemTrust& xTrust) {
    struct stat status {};
    const int file = ::open(xName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return ::lstat(xName.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? ELock::Free : ELock::NoFile;
    ELock lock = ELock::NoFile;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode))
        lock = LockWhereKept(file, LOCK_SH | LOCK_NB, xTrust) == EWOULDBLOCK ? ELock::Held : ELock::Free;
    ::close(file);
    return lock;
}

// The copy is asked before its file: a writer locks the file before its copy has a name, and
// lets go of it only after the copy is gone, so a copy found free while its file is free too
// belongs to no living writer.
bool IsLeft(const std::string& xFile, const std::string& xCopy) {
    CFileSystemTrust& trust = FolderTrust(FolderOf(xCopy));
    return LockOf(xCopy, trust) == ELock::Free && LockOf(xFile, trust) != ELock::Held;
}

std::string PathOf(const std::string& xName) {
    std::string path = xName;
    PathFromFileSystem(xName, path);
    return path;
}

std::vector<std::string> CopyNames(const std::string& xFolder) {
    std::vector<std::string> names;
    DIR* folder = ::opendir(xFolder.empty() ? "." : xFolder.c_str());
    if (!folder) return names;
    while (const dirent* entry = ::readdir(folder))
        if (std::string(entry->d_name).find(kCopyMark) != std::string::npos)
            names.emplace_back(entry->d_name);
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Adds the left copies of the file xName of the folder xFolder among the sorted names xCopies.
void Collect(const std::string& xFolder, const std::string& xName, const std::vector<std::string>& xCopies,
             std::vector<RKeptCopy>& xFound) {
    const std::string file = xFolder + xName;
    const std::string stem = KeptCopyStem(xName);
    for (auto at = std::lower_bound(xCopies.begin(), xCopies.end(), stem);
         at != xCopies.end() && at->compare(0, stem.size(), stem) == 0; ++at) {
        const std::string copy = xFolder + *at;
        if (IsCopyName(*at, stem) && IsLeft(file, copy) && FirstNaming(copy))
            xFound.push_back({PathOf(file), PathOf(copy), IsMountedOver(file)});
    }
}

std::string NameInFolder(const std::string& xName) {
    return xName.substr(FolderOf(xName).size());
}

} // namespace

bool IsMountedOver(const std::string& xName) {
    struct statx status {};
    return ::statx(AT_FDCWD, xName.c_str(), 0, 0, &status) == 0 &&
           (status.stx_attributes & status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0;
}

std::string KeptCopyStem(const std::string& xName) {
    return xName + kCopyMark;
}

void NoteCopyNamed(const std::string& xCopy) {
    FirstNaming(xCopy);
}

std::vector<RKeptCopy> LeftCopiesOf(const std::string& xPath) {
    std::string name = FileSystemName(xPath);
    struct stat status {};
    std::string refused;
    std::vector<RKeptCopy> found;
    // Nothing is looked up through a link that a save would not follow.
    if (!FollowLink(name, status, refused) && !refused.empty()) return found;
    const std::string folder = FolderOf(name);
    const std::string inFolder = NameInFolder(name);
    Collect(folder, inFolder, CopyNames(folder), found);
    return found;
}

CKeptCopies::CKeptCopies(const std::string& xFolder) : m_Folder(xFolder) {
    if (!m_Folder.empty() && m_Folder.back() != '/') m_Folder += '/';
    m_Copies = CopyNames(m_Folder);
}

void CKeptCopies::CollectLeft(const std::string& xName, std::vector<RKeptCopy>& xFound) const {
    if (!m_Copies.empty()) Collect(m_Folder, NameInFolder(xName), m_Copies, xFound);
}
