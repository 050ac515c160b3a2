#include "site/files/samefile.h"

#include "support/utlfilename.h"

#include <boost/filesystem/operations.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <string_view>

namespace {

namespace fs = boost::filesystem;

/// Where the component of xPath that starts at xStart ends.
std::size_t ComponentEnd(const std::string& xPath, std::size_t xStart) {
    return std::min(xPath.find('/', xStart), xPath.size());
}

/// The absolute path xPath ("/"-separated) written one way: without empty and "." components, each
/// ".." taking back the name before it.
std::string Plain(const std::string& xPath) {
    std::string plain;
    for (std::size_t start = 0; start < xPath.size();) {
        const std::size_t end = ComponentEnd(xPath, start);
        const std::string_view part(xPath.data() + start, end - start);
        if (part == "..")
            plain.erase(std::min(plain.rfind('/'), plain.size()));
        else if (!part.empty() && part != ".")
            plain.append("/").append(part);
        start = end + 1;
    }
    return plain.empty() ? "/" : plain;
}

/// The absolute path xPath with links followed as far as it exists, written plainly.
std::string Resolved(const fs::path& xPath) {
    boost::system::error_code error;
    const fs::path resolved = fs::weakly_canonical(xPath, error);
    return Plain(error ? xPath.string() : resolved.string());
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

} // namespace

RNormalPath CNormalPaths::operator()(const std::string& xPath) {
    const fs::path path = AbsoluteName(xPath);
    const std::string name = path.filename().string();
    // A path that ends in a folder's own name ("/", "." or "..") is resolved whole; any other takes
    // its folder's resolution, which the files of that folder share.
    const bool named = !name.empty() && name != "/" && name != "." && name != "..";
    std::string resolved = named ? Child(Folder(path.parent_path().string()), name) : Resolved(path);
    struct stat status {};
    bool exists = ::lstat(resolved.c_str(), &status) == 0;
    const bool linked = exists && S_ISLNK(status.st_mode);
    if (linked) {
        resolved = Resolved(resolved);
        exists = ::stat(resolved.c_str(), &status) == 0;
    }
    RNormalPath normal{resolved, FoldedPath(resolved), std::nullopt, linked};
    if (exists) normal.Identity = std::pair(status.st_dev, status.st_ino);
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

const std::string& CNormalPaths::Folder(const std::string& xFolder) {
    auto found = m_Folders.find(xFolder);
    if (found == m_Folders.end()) found = m_Folders.emplace(xFolder, Resolved(xFolder)).first;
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
    return PathFromFileSystem(Resolved(AbsoluteName(xPath)), real) ? real : xPath;
}
