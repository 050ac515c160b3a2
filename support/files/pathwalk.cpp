#include "pathwalk.h"

#include "detail/sharedfolder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int kMostLinks = 40;

constexpr int kPlace = O_PATH | O_NOFOLLOW | O_CLOEXEC;

// The text of the link held open as xLink (O_PATH); false with errno set where it cannot be read.
bool ReadLink(int xLink, std::string& xTarget) {
    char text[PATH_MAX];
    const ssize_t size = ::readlinkat(xLink, "", text, sizeof text);
    if (size < 0) return false;
    if (static_cast<std::size_t>(size) == sizeof text) {
        errno = ENAMETOOLONG;
        return false;
    }
    xTarget.assign(text, static_cast<std::size_t>(size));
    return true;
}

// One walk: the components still to go in m_Rest from m_At on, the path walked in m_Walked.Name
// (empty for the root), held open as m_Here, its folder as m_Folder.
class CWalk {
public:
    CWalk(std::string xRest, uid_t xUser) : m_Rest(std::move(xRest)), m_User(xUser) {}
    RWalkedPath Run();

private:
    /// Takes the next component into xPart; false when none is left.
    bool NextComponent(std::string& xPart);
    /// True when no component but "" and "." is left.
    bool NoneLeft() const;
    void Step(const std::string& xPart);
    /// Goes to the root.
    bool Root();
    /// Goes back to the folder of the path walked.
    void Up(const std::string& xName);
    /// Follows the link xLink, held open as xHeld, whose own status is xStatus, where the rule lets
    /// the user.
    void Follow(const std::string& xLink, int xHeld, const struct stat& xStatus);
    /// Ends the walk at xName for the reason xError; the rest is taken as written.
    void Stop(const std::string& xName, int xError);

    std::string m_Rest;
    std::size_t m_At = 0;
    int m_Links = 0;
    const uid_t m_User;
    RWalkedPath m_Walked;
    CFileDescriptor m_Here;    ///< what the path walked names, while the walk goes on
    CFileDescriptor m_Folder;  ///< the folder that holds it (the root's is the root)
    bool m_HereIsLast = false; ///< the walk stopped at the last component: m_Here is its folder
};

RWalkedPath CWalk::Run() {
    if (m_Rest.empty() || m_Rest.front() != '/') {
        const std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
        if (!current) {
            m_Walked.Name = m_Rest;
            m_Walked.Error = errno;
            return std::move(m_Walked);
        }
        m_Rest = std::string(current.get()) + "/" + m_Rest;
    }
    if (!Root()) return std::move(m_Walked);
    std::string part;
    while (NextComponent(part))
        Step(part);
    if (m_Walked.Name.empty()) m_Walked.Name = "/";
    if (m_Walked.Error == 0) {
        m_Walked.Folder = std::move(m_Folder);
        m_Walked.Place = std::move(m_Here);
    }
    if (m_HereIsLast) m_Walked.Folder = std::move(m_Here);
    return std::move(m_Walked);
}

bool CWalk::NextComponent(std::string& xPart) {
    if (m_At > m_Rest.size()) return false;
    const std::size_t end = std::min(m_Rest.find('/', m_At), m_Rest.size());
    xPart.assign(m_Rest, m_At, end - m_At);
    m_At = end + 1;
    return true;
}

bool CWalk::NoneLeft() const {
    for (std::size_t at = m_At; at <= m_Rest.size();) {
        const std::size_t end = std::min(m_Rest.find('/', at), m_Rest.size());
        const std::size_t size = end - at;
        if (size > 1 || (size == 1 && m_Rest[at] != '.')) return false;
        at = end + 1;
    }
    return true;
}

bool CWalk::Root() {
    m_Walked.Name.clear();
    m_Here.Reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    m_Folder.Reset(m_Here ? ::fcntl(m_Here.Get(), F_DUPFD_CLOEXEC, 0) : -1);
    if (m_Folder && ::fstat(m_Here.Get(), &m_Walked.Status) == 0) return true;
    Stop("/", errno);
    return false;
}

void CWalk::Step(const std::string& xPart) {
    std::string& walked = m_Walked.Name;
    if (xPart.empty() || xPart == ".") return;
    std::string next = walked + "/" + xPart;
    // Where the kernel stops, so does the walk: a ".." after it steps back over nothing.
    if (m_Walked.Error != 0) {
        walked = std::move(next);
        return;
    }
    if (!S_ISDIR(m_Walked.Status.st_mode)) return Stop(next, ENOTDIR);
    if (xPart == "..") return Up(walked.substr(0, std::min(walked.rfind('/'), walked.size())));
    CFileDescriptor held(::openat(m_Here.Get(), xPart.c_str(), kPlace));
    struct stat status {};
    if (!held || ::fstat(held.Get(), &status) != 0) return Stop(next, errno);
    if (S_ISLNK(status.st_mode)) return Follow(next, held.Get(), status);
    walked = std::move(next);
    m_Folder = std::move(m_Here);
    m_Here = std::move(held);
    m_Walked.Status = status;
}

// The folder's own "..", as the kernel takes it: the path walked names folders only, links followed.
void CWalk::Up(const std::string& xName) {
    CFileDescriptor above(::openat(m_Folder.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!above || ::fstat(m_Folder.Get(), &status) != 0) return Stop(xName, errno);
    m_Here = std::move(m_Folder);
    m_Folder = std::move(above);
    m_Walked.Name = xName;
    m_Walked.Status = status;
}

void CWalk::Follow(const std::string& xLink, int xHeld, const struct stat& xStatus) {
    if (++m_Links > kMostLinks) return Stop(xLink, ELOOP);
    if (!MayFollowLink(xStatus, m_Walked.Status, m_User)) {
        m_Walked.RefusedLink = xLink;
        return Stop(xLink, EACCES);
    }
    std::string target;
    if (!ReadLink(xHeld, target)) return Stop(xLink, errno);
    m_Walked.Linked = true;
    // The link's text goes in its place, read from the link's own folder unless it is absolute.
    if (!target.empty() && target.front() == '/' && !Root()) return;
    m_Rest = target + (m_At < m_Rest.size() ? "/" + m_Rest.substr(m_At) : "");
    m_At = 0;
}

void CWalk::Stop(const std::string& xName, int xError) {
    m_HereIsLast = NoneLeft() && S_ISDIR(m_Walked.Status.st_mode) && m_Here;
    m_Walked.Name = xName;
    m_Walked.Error = xError;
}

} // namespace

bool MayFollowLink(const struct stat& xLink, const struct stat& xFolder, uid_t xUser) {
    return xLink.st_uid == xUser || !IsSharedFolder(xFolder) || xLink.st_uid == xFolder.st_uid;
}

bool IsSharedSecondName(int xFolder, const std::string& xName, const struct stat& xFile) {
    return S_ISREG(xFile.st_mode) && xFile.st_nlink > 1 && InSharedFolder(xFolder, xName);
}

uid_t FileSystemUser() {
    // An id that is no one's changes nothing, and the call answers the one in force.
    return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
}

RWalkedPath WalkPath(const std::string& xName, uid_t xUser) {
    return CWalk(xName, xUser).Run();
}

std::string LastComponent(const std::string& xName) {
    const std::size_t slash = xName.rfind('/');
    return slash == std::string::npos ? xName : xName.substr(slash + 1);
}

std::string FolderOf(const std::string& xName) {
    const std::size_t slash = xName.rfind('/');
    return slash == std::string::npos ? std::string() : xName.substr(0, slash + 1);
}

// The links met are judged and followed once, here; the caller writes through what they lead to.
bool FollowLink(std::string& xName, struct stat& xStatus, std::string& xRefusedLink) {
    const RWalkedPath walked = WalkPath(xName);
    xRefusedLink = walked.RefusedLink;
    if (walked.Linked && xRefusedLink.empty()) xName = walked.Name;
    xStatus = walked.Status;
    errno = walked.Error;
    return walked.Error == 0;
}
