#include "site/generation/sourcefiles.h"

#include "support/utlfilename.h"
#include "support/utlfilesystem.h"

#include <boost/filesystem/operations.hpp>

#include <sys/stat.h>

#include <optional>

namespace {

namespace fs = boost::filesystem;

fs::path Resolved(const fs::path& xPath) {
    boost::system::error_code error;
    const fs::path resolved = fs::weakly_canonical(xPath, error);
    return error ? xPath.lexically_normal() : resolved;
}

/// The device and number of the file or folder xPath leads to; none where there is none.
std::optional<std::pair<dev_t, ino_t>> Identity(const fs::path& xPath) {
    struct stat status {};
    if (::stat(xPath.c_str(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

} // namespace

RNormalPath CNormalPaths::operator()(const std::string& xPath) {
    fs::path path(FileSystemName(xPath));
    boost::system::error_code error;
    const fs::path name = path.filename();
    if (name.empty() || name == "." || name == ".." || fs::is_symlink(path, error)) path = Resolved(path);
    RNormalPath normal = Folder(path.parent_path());
    normal.Name = path.filename().string();
    return normal;
}

bool CNormalPaths::IgnoresCase(const RNormalPath& xPath) {
    auto known = m_IgnoresCase.find(xPath.Folder);
    if (known == m_IgnoresCase.end())
        known = m_IgnoresCase.emplace(xPath.Folder, m_FolderCase.IgnoresCase(xPath.FolderPath)).first;
    return known->second;
}

const RNormalPath& CNormalPaths::Folder(const fs::path& xFolder) {
    auto found = m_Folders.find(xFolder.string());
    if (found != m_Folders.end()) return found->second;
    const fs::path resolved = Resolved(xFolder);
    const auto identity = Identity(resolved);
    std::string key = identity ? std::to_string(identity->first) + ":" + std::to_string(identity->second)
                               : resolved.string();
    return m_Folders.emplace(xFolder.string(), RNormalPath{std::move(key), resolved, ""}).first->second;
}

void CFileNames::Add(const RNormalPath& xPath) {
    RNames& names = m_Folders[xPath.Folder];
    names.Written.insert(xPath.Name);
    names.Folded.insert(FoldedName(xPath.Name));
}

bool CFileNames::Contains(const RNormalPath& xPath) const {
    const auto names = m_Folders.find(xPath.Folder);
    return names != m_Folders.end() && Holds(names->second, xPath, FoldedName(xPath.Name));
}

bool CFileNames::Insert(const RNormalPath& xPath) {
    RNames& names = m_Folders[xPath.Folder];
    std::string folded = FoldedName(xPath.Name);
    if (Holds(names, xPath, folded)) return false;
    names.Written.insert(xPath.Name);
    names.Folded.insert(std::move(folded));
    return true;
}

bool CFileNames::Holds(const RNames& xNames, const RNormalPath& xPath, const std::string& xFolded) const {
    return xNames.Written.contains(xPath.Name) ||
           (xNames.Folded.contains(xFolded) && m_Normal.IgnoresCase(xPath));
}

void CStableFiles::Add(const RNormalPath& xPath) {
    m_Names.Add(xPath);
    if (const auto identity = Identity(xPath.Path())) m_Identities.insert(*identity);
}

bool CStableFiles::Contains(const RNormalPath& xPath) const {
    if (m_Names.Contains(xPath)) return true;
    const auto identity = Identity(xPath.Path());
    return identity && m_Identities.contains(*identity);
}

CStableFiles SourceFiles(const CProjectState& xProject, CNormalPaths& xNormal) {
    CStableFiles sources(xNormal);
    // A project not yet saved has no file; one named relatively would name one of the current folder.
    if (CFileSystem(xProject.m_ProjectFile).IsAbsPath()) sources.Add(xNormal(xProject.m_ProjectFile));
    sources.Add(xNormal(xProject.ToAbsolutePath(xProject.m_Pages.GetWebSite()->LayoutFile)));
    for (const CPageNode* node : xProject.m_Pages.TreeOrder())
        if (node->WebPage()) sources.Add(xNormal(xProject.ToAbsolutePath(node->WebPage()->TextFile)));
    return sources;
}
