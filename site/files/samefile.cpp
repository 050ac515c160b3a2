#include "site/files/samefile.h"

#include "support/encoding/filesystemname.h"

#include <boost/filesystem/operations.hpp>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

namespace fs = boost::filesystem;

/// Where the component of xPath that starts at xStart ends.
std::size_t ComponentEnd(const std::string& xPath, std::size_t xStart) {
    return std::min(xPath.find('/', xStart), xPath.size());
}

/// The file system's name of the path xPath (Windows-1252), a relative one taken from the current
/// folder, as the kernel takes it.
fs::path AbsoluteName(const std::string& xPath) {
    fs::path path(FileSystemName(xPath));
    // absolute() asks for the current folder even when it needs none.
    return path.is_absolute() ? path : fs::absolute(path);
}

std::string Child(const std::string& xFolder, const std::string& xName) {
    return (xFolder == "/" ? xFolder : xFolder + "/") + xName;
}

/// Where the file xName of the folder xFolder leads: a link in its place judged in that folder.
RNormalPath InFolder(const CHeldFolder& xFolder, const std::string& xName, uid_t xUser) {
    const RWalkedPath& folder = xFolder.Walk();
    std::string name = Child(folder.Name, xName);
    struct stat status {};
    if (xFolder.Descriptor() < 0 ||
        ::fstatat(xFolder.Descriptor(), xName.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return {name, FoldedPath(name), std::nullopt, folder.Linked, folder.RefusedLink};
    if (!S_ISLNK(status.st_mode))
        return {name,
                FoldedPath(name),
                std::pair(status.st_dev, status.st_ino),
                folder.Linked,
                {},
                IsSharedSecondName(xFolder.Descriptor(), xName, status)};
    const RWalkedPath linked = WalkPath(name, xUser);
    RNormalPath normal{linked.Name, FoldedPath(linked.Name), std::nullopt, true, linked.RefusedLink};
    if (linked.Error == 0) {
        normal.Identity = std::pair(linked.Status.st_dev, linked.Status.st_ino);
        normal.SecondName =
            IsSharedSecondName(linked.Folder.Get(), LastComponent(linked.Name), linked.Status);
    }
    return normal;
}

} // namespace

RNormalPath CNormalPaths::operator()(const std::string& xPath) {
    const fs::path path = AbsoluteName(xPath);
    const std::string name = path.filename().string();
    // A path that ends in a folder's own name ("/", "." or "..") is walked whole; any other takes
    // its folder's walk, which the files of that folder share.
    const bool named = !name.empty() && name != "/" && name != "." && name != "..";
    if (named) return InFolder(*m_Folders.Folder(path.parent_path().string()), name, m_Folders.User());
    const RWalkedPath walked = WalkPath(path.string(), m_Folders.User());
    RNormalPath normal{walked.Name, FoldedPath(walked.Name), std::nullopt, walked.Linked, walked.RefusedLink};
    if (walked.Error == 0) normal.Identity = std::pair(walked.Status.st_dev, walked.Status.st_ino);
    return normal;
}

bool CNormalPaths::SamePlace(const std::string& xOne, const std::string& xOther) {
    // Both begin with the root; up to the first difference they name one folder, and after a
    // difference its case rule made one, so the folder asked is the one xOne names up to there.
    std::size_t one = 1, other = 1;
    while (one < xOne.size() && other < xOther.size()) {
        const std::size_t oneEnd = ComponentEnd(xOne, one), otherEnd = ComponentEnd(xOther, other);
        if (xOne.compare(one, oneEnd - one, xOther, other, otherEnd - other) != 0 &&
            !IgnoresCase(xOne.substr(0, std::max<std::size_t>(one - 1, 1))))
            return false;
        one = oneEnd + 1;
        other = otherEnd + 1;
    }
    return one >= xOne.size() && other >= xOther.size();
}

bool CNormalPaths::IgnoresCase(const std::string& xFolder) {
    auto known = m_IgnoresCase.find(xFolder);
    if (known == m_IgnoresCase.end())
        known = m_IgnoresCase.emplace(xFolder, m_FolderCase.IgnoresCase(xFolder)).first;
    return known->second;
}

void CFileNames::Add(const RNormalPath& xPath) {
    std::vector<std::string>& paths = m_Paths[xPath.Folded];
    if (std::find(paths.begin(), paths.end(), xPath.Path) == paths.end()) paths.push_back(xPath.Path);
}

bool CFileNames::Contains(const RNormalPath& xPath) const {
    const auto found = m_Paths.find(xPath.Folded);
    return found != m_Paths.end() && Holds(found->second, xPath);
}

bool CFileNames::Insert(const RNormalPath& xPath) {
    std::vector<std::string>& paths = m_Paths[xPath.Folded];
    if (Holds(paths, xPath)) return false;
    paths.push_back(xPath.Path);
    return true;
}

bool CFileNames::Holds(const std::vector<std::string>& xPaths, const RNormalPath& xPath) const {
    // The same spelling needs no folder's rule.
    return std::find(xPaths.begin(), xPaths.end(), xPath.Path) != xPaths.end() ||
           std::any_of(xPaths.begin(), xPaths.end(),
                       [&](const std::string& xAdded) { return m_Normal.SamePlace(xPath.Path, xAdded); });
}

void CStableFiles::Add(const RNormalPath& xPath) {
    m_Names.Add(xPath);
    if (xPath.Identity) m_Identities.insert(*xPath.Identity);
}

bool CStableFiles::Contains(const RNormalPath& xPath) const {
    return m_Names.Contains(xPath) || (xPath.Identity && m_Identities.contains(*xPath.Identity));
}

std::string RealPath(const std::string& xPath) {
    std::string real;
    return PathFromFileSystem(WalkPath(AbsoluteName(xPath).string()).Name, real) ? real : xPath;
}
