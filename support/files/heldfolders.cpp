#include "heldfolders.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <sys/resource.h>

namespace {

std::size_t MostHeld() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 256;
    return std::max<std::size_t>(static_cast<std::size_t>(limit.rlim_cur) / 4, 4);
}

std::string WithoutClosingSlash(const std::string& xName) {
    return xName.size() > 1 && xName.back() == '/' ? xName.substr(0, xName.size() - 1) : xName;
}

} // namespace

// Only the folder itself is held: the folder that holds it, which the walk hands on too, is of no
// use here, and would cost a second descriptor for each folder.
CHeldFolder::CHeldFolder(RWalkedPath xWalked, CFileSystemTrust& xTrust) : CHeldFolder(std::move(xWalked)) {
    m_Trust = &xTrust;
}

CHeldFolder::CHeldFolder(RWalkedPath xWalked) : m_Walked(std::move(xWalked)) {
    m_Walked.Folder.Reset();
    if (m_Walked.Error == 0 && !S_ISDIR(m_Walked.Status.st_mode)) m_Walked.Error = ENOTDIR;
    if (m_Walked.Error != 0) m_Walked.Place.Reset();
    m_Name = m_Walked.Name.back() == '/' ? m_Walked.Name : m_Walked.Name + "/";
}

CHeldFolder::CHeldFolder(CFileDescriptor xFolder, const std::string& xName) {
    m_Walked.Name = WithoutClosingSlash(xName.empty() ? "." : xName);
    m_Walked.Place = std::move(xFolder);
    if (!m_Walked.Place || ::fstat(m_Walked.Place.Get(), &m_Walked.Status) != 0)
        m_Walked.Status.st_mode = S_IFDIR;
    m_Name = m_Walked.Name.back() == '/' ? m_Walked.Name : m_Walked.Name + "/";
}

CFileSystemTrust& CHeldFolder::Trust() const {
    if (!m_Trust) m_Trust = Descriptor() >= 0 ? &TrustOf(Descriptor()) : &FolderTrust(m_Name);
    return *m_Trust;
}

std::shared_ptr<const CHeldFolder> HoldFolder(const std::string& xName, uid_t xUser) {
    return std::make_shared<const CHeldFolder>(WalkPath(xName, xUser));
}

CHeldFolders::CHeldFolders(uid_t xUser) : m_User(xUser), m_MostHeld(MostHeld()) {}

std::shared_ptr<const CHeldFolder> CHeldFolders::Folder(const std::string& xName) {
    const std::string name = WithoutClosingSlash(xName);
    const auto known = m_Folders.find(name);
    if (known != m_Folders.end()) {
        const CHeldFolder& first = *known->second;
        return first.Descriptor() >= 0 || first.Walk().Error != 0 ? known->second : WalkAgain(name, first);
    }
    std::shared_ptr<const CHeldFolder> folder = HoldFolder(name, m_User);
    if (folder->Descriptor() < 0 || m_Held < m_MostHeld) {
        m_Held += folder->Descriptor() >= 0;
        return m_Folders.emplace(name, folder).first->second;
    }
    // Beyond the descriptors it may hold, the first walk's verdict is kept without its folder, with
    // the record of its file system.
    const RWalkedPath& walked = folder->Walk();
    RWalkedPath verdict;
    verdict.Name = walked.Name;
    verdict.Linked = walked.Linked;
    verdict.Status = walked.Status;
    m_Folders.emplace(
        name, std::shared_ptr<const CHeldFolder>(new CHeldFolder(std::move(verdict), folder->Trust())));
    return folder;
}

// Another device is another folder. On the same one, a file system that keeps its numbers tells
// another folder by its number, whatever mount shows it (a bind mount of the folder over itself is
// that folder); one that numbers a folder anew once the kernel forgot it (a FUSE view) tells it only
// by its record: its mount and type, so that a stick mounted anew on the same device is another, and
// the walk judged every link on the way again anyway.
std::shared_ptr<const CHeldFolder> CHeldFolders::WalkAgain(const std::string& xName,
                                                           const CHeldFolder& xFirst) {
    RWalkedPath walked = WalkPath(xName, m_User);
    const struct stat& first = xFirst.Walk().Status;
    CFileSystemTrust* const trust = walked.Error == 0 ? &TrustOf(walked.Place.Get()) : nullptr;
    if (trust && (walked.Status.st_dev != first.st_dev ||
                  (trust->StableNumbers() ? walked.Status.st_ino != first.st_ino : trust != &xFirst.Trust())))
        walked.Error = ESTALE;
    if (!trust) return std::make_shared<const CHeldFolder>(std::move(walked));
    return std::shared_ptr<const CHeldFolder>(new CHeldFolder(std::move(walked), *trust));
}
