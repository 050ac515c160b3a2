#include "keptcopies.h"

#include "detail/openuserfile.h"
#include "detail/writesteps.h"
#include "pathwalk.h"
#include "support/encoding/filesystemname.h"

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

// True the first time the copy whose status is xStatus is named as the file system name xNamed.
bool FirstNaming(const struct stat& xStatus, const std::string& xNamed) {
    const TNamedCopy copy{xNamed,          xStatus.st_dev,         xStatus.st_ino,
                          xStatus.st_size, xStatus.st_mtim.tv_sec, xStatus.st_mtim.tv_nsec};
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

// Whether a living writer holds the lock on the file xName of the folder. A regular file that cannot
// be opened or asked shows no living writer; one another program holds a lease on is in use. The
// status of the file asked goes to xStatus.
enum class ELock { Free, Held, NoFile };

ELock LockOf(const CHeldFolder& xFolder, const std::string& xName, struct stat& xStatus) {
    CWaitBudget none(std::chrono::milliseconds(0));
    const ROpenedFile opened = OpenUserFile(xFolder.Descriptor(), xName, O_RDONLY, none);
    xStatus = opened.Status;
    // A second name in a shared folder is never one of the program's copies, which have one name.
    if (opened.SecondName) return ELock::NoFile;
    if (opened.Error == EWOULDBLOCK) return ELock::Held;
    if (opened.File < 0)
        return opened.Error != 0 && S_ISREG(opened.Status.st_mode) ? ELock::Free : ELock::NoFile;
    const bool held = LockWhereKept(opened.File, LOCK_SH | LOCK_NB, xFolder.Trust()) == EWOULDBLOCK;
    ::close(opened.File);
    return held ? ELock::Held : ELock::Free;
}

// The copy is asked before its file: a writer locks the file before its copy has a name, and
// lets go of it only after the copy is gone, so a copy found free while its file is free too
// belongs to no living writer. The status of the copy found free goes to xCopyStatus, so that the
// copy named is the one asked, not whatever took its name since.
bool IsLeft(const CHeldFolder& xFolder, const std::string& xFile, const std::string& xCopy,
            struct stat& xCopyStatus) {
    struct stat file {};
    return LockOf(xFolder, xCopy, xCopyStatus) == ELock::Free && LockOf(xFolder, xFile, file) != ELock::Held;
}

std::vector<std::string> CopyNames(const CHeldFolder& xFolder) {
    std::vector<std::string> names;
    const int listed = ::openat(xFolder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* folder = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!folder) {
        if (listed >= 0) ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(folder))
        if (std::string(entry->d_name).find(kCopyMark) != std::string::npos)
            names.emplace_back(entry->d_name);
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Adds the left copies of the file xName of the folder xFolder among the sorted names xCopies.
void Collect(const CHeldFolder& xFolder, const std::string& xName, const std::vector<std::string>& xCopies,
             std::vector<RKeptCopy>& xFound) {
    const std::string stem = KeptCopyStem(xName);
    for (auto at = std::lower_bound(xCopies.begin(), xCopies.end(), stem);
         at != xCopies.end() && at->compare(0, stem.size(), stem) == 0; ++at) {
        const std::string copy = xFolder.Name() + *at;
        struct stat status {};
        if (IsCopyName(*at, stem) && IsLeft(xFolder, xName, *at, status) && FirstNaming(status, copy))
            xFound.push_back({PathOfName(xFolder.Name() + xName), PathOfName(copy),
                              IsMountedOver(xFolder.Descriptor(), xName)});
    }
}

} // namespace

bool IsMountedOver(int xFolder, const std::string& xName) {
    struct statx status {};
    return ::statx(xFolder, xName.c_str(), AT_SYMLINK_NOFOLLOW, 0, &status) == 0 &&
           (status.stx_attributes & status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0;
}

std::string KeptCopyStem(const std::string& xName) {
    return xName + kCopyMark;
}

// The copy is known by its descriptor, never by a look at its name, which another file may have
// taken since.
void NoteCopyNamed(const std::string& xCopy, int xCopyFile) {
    struct stat status {};
    if (::fstat(xCopyFile, &status) == 0) FirstNaming(status, xCopy);
}

std::vector<RKeptCopy> LeftCopiesOf(const std::string& xPath) {
    RWalkedPath walked = WalkPath(FileSystemName(xPath));
    std::vector<RKeptCopy> found;
    // Nothing is looked up through a link that a save would not follow.
    if (!walked.Folder || !walked.RefusedLink.empty()) return found;
    const std::string name = LastComponent(walked.Name);
    const CHeldFolder folder(std::move(walked.Folder), FolderOf(walked.Name));
    Collect(folder, name, CopyNames(folder), found);
    return found;
}

CKeptCopies::CKeptCopies(std::shared_ptr<const CHeldFolder> xFolder) : m_Folder(std::move(xFolder)) {
    m_Copies = CopyNames(*m_Folder);
}

void CKeptCopies::CollectLeft(const std::string& xName, std::vector<RKeptCopy>& xFound) const {
    if (!m_Copies.empty()) Collect(*m_Folder, xName, m_Copies, xFound);
}
