#include "utlpathwalk.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// The text of the link xLink; false with errno set where it cannot be read.
bool ReadLink(const std::string& xLink, std::string& xTarget) {
    char text[PATH_MAX];
    const ssize_t size = ::readlink(xLink.c_str(), text, sizeof text);
    if (size < 0) return false;
    if (static_cast<std::size_t>(size) == sizeof text) {
        errno = ENAMETOOLONG;
        return false;
    }
    xTarget.assign(text, static_cast<std::size_t>(size));
    return true;
}

// One walk: the components still to go in m_Rest from m_At on, the path walked in m_Walked.Name
// (empty for the root).
class CWalk {
public:
    explicit CWalk(std::string xRest) : m_Rest(std::move(xRest)) {}
    RWalkedPath Run();

private:
    /// Takes the next component into xPart; false when none is left.
    bool NextComponent(std::string& xPart);
    void Step(const std::string& xPart);
    /// Follows the link xLink, whose own status is xStatus, where the rule lets the user.
    void Follow(const std::string& xLink, const struct stat& xStatus);
    /// Ends the walk at xName for the reason xError; the rest is taken as written.
    void Stop(const std::string& xName, int xError);
    std::string Folder() const { return m_Walked.Name.empty() ? "/" : m_Walked.Name; }

    std::string m_Rest;
    std::size_t m_At = 0;
    int m_Links = 0;
    bool m_Known = false; ///< m_Walked.Status is that of m_Walked.Name
    const uid_t m_User = FileSystemUser();
    RWalkedPath m_Walked;
};

RWalkedPath CWalk::Run() {
    if (m_Rest.empty() || m_Rest.front() != '/') {
        const std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
        if (!current) {
            m_Walked.Name = m_Rest;
            m_Walked.Error = errno;
            return m_Walked;
        }
        m_Rest = std::string(current.get()) + "/" + m_Rest;
    }
    std::string part;
    while (NextComponent(part))
        Step(part);
    if (m_Walked.Name.empty()) m_Walked.Name = "/";
    if (m_Walked.Error == 0 && !m_Known && ::lstat(m_Walked.Name.c_str(), &m_Walked.Status) != 0)
        m_Walked.Error = errno;
    return std::move(m_Walked);
}

bool CWalk::NextComponent(std::string& xPart) {
    if (m_At > m_Rest.size()) return false;
    const std::size_t end = std::min(m_Rest.find('/', m_At), m_Rest.size());
    xPart.assign(m_Rest, m_At, end - m_At);
    m_At = end + 1;
    return true;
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
    if (m_Known && !S_ISDIR(m_Walked.Status.st_mode)) return Stop(next, ENOTDIR);
    if (xPart == "..") {
        walked.erase(std::min(walked.rfind('/'), walked.size()));
        m_Known = false;
        return;
    }
    struct stat status {};
    if (::lstat(next.c_str(), &status) != 0) return Stop(next, errno);
    if (S_ISLNK(status.st_mode)) return Follow(next, status);
    walked = std::move(next);
    m_Walked.Status = status;
    m_Known = true;
}

void CWalk::Follow(const std::string& xLink, const struct stat& xStatus) {
    if (++m_Links > kMostLinks) return Stop(xLink, ELOOP);
    struct stat folder {};
    if (::lstat(Folder().c_str(), &folder) != 0) return Stop(xLink, errno);
    if (!MayFollowLink(xStatus, folder, m_User)) {
        m_Walked.RefusedLink = xLink;
        return Stop(xLink, EACCES);
    }
    std::string target;
    if (!ReadLink(xLink, target)) return Stop(xLink, errno);
    m_Walked.Linked = true;
    // The link's text goes in its place, read from the link's own folder unless it is absolute.
    if (!target.empty() && target.front() == '/') m_Walked.Name.clear();
    m_Rest = target + (m_At < m_Rest.size() ? "/" + m_Rest.substr(m_At) : "");
    m_At = 0;
    m_Known = false;
}

void CWalk::Stop(const std::string& xName, int xError) {
    m_Walked.Name = xName;
    m_Walked.Error = xError;
    m_Known = false;
}

} // namespace

bool MayFollowLink(const struct stat& xLink, const struct stat& xFolder, uid_t xUser) {
    if (xLink.st_uid == xUser) return true;
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (xFolder.st_mode & kShared) != kShared || xLink.st_uid == xFolder.st_uid;
}

uid_t FileSystemUser() {
    // An id that is no one's changes nothing, and the call answers the one in force.
    return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
}

RWalkedPath WalkPath(const std::string& xName) {
    return CWalk(xName).Run();
}
