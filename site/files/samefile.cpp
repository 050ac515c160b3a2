#include "site/files/samefile.h"

#include "support/utlfilename.h"

#include <boost/filesystem/operations.hpp>

#include <cerrno>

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

/// The file xName of the folder xFolder, walked: a link in its place judged in that folder.
RWalkedPath InFolder(const RWalkedPath& xFolder, const std::string& xName) {
    RWalkedPath file = xFolder;
    file.Name = Child(xFolder.Name, xName);
    if (file.Error != 0) return file;
    if (::lstat(file.Name.c_str(), &file.Status) != 0) {
        file.Error = errno;
        return file;
    }
    if (!S_ISLNK(file.Status.st_mode)) return file;
    RWalkedPath linked = WalkPath(file.Name);
    linked.Linked = linked.Linked || xFolder.Linked;
    return linked;
}

} // namespace

RNormalPath CNormalPaths::operator()(const std::string& xPath) {
    const fs::path path = AbsoluteName(xPath);
    const std::string name = path.filename().string();
    // A path that ends in a folder's own name ("/", "." or "..") is walked whole; any other takes
    // its folder's walk, which the files of that folder share.
    const bool named = !name.empty() && name != "/" && name != "." && name != "..";
    const RWalkedPath walked =
        named ? InFolder(Folder(path.parent_path().string()), name) : WalkPath(path.string());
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

const RWalkedPath& CNormalPaths::Folder(const std::string& xFolder) {
    auto found = m_Folders.find(xFolder);
    if (found == m_Folders.end()) found = m_Folders.emplace(xFolder, WalkPath(xFolder)).first;
    return found->second;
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
