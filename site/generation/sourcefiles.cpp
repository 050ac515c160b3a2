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

void CFileNames::Add(const std::string& xPath) {
    const RNormalPath path = m_Normal(xPath);
    RNames& names = m_Folders[path.Folder];
    names.Written.insert(path.Name);
    names.Folded.insert(FoldedName(path.Name));
}

bool CFileNames::Contains(const std::string& xPath) const {
    const RNormalPath path = m_Normal(xPath);
    const auto names = m_Folders.find(path.Folder);
    if (names == m_Folders.end()) return false;
    if (names->second.Written.contains(path.Name)) return true;
    return names->second.Folded.contains(FoldedName(path.Name)) && m_Normal.IgnoresCase(path);
}

void CStableFiles::Add(const std::string& xPath) {
    m_Names.Add(xPath);
    if (const auto identity = Identity(FileSystemName(xPath))) m_Identities.insert(*identity);
}

bool CStableFiles::Contains(const std::string& xPath) const {
    if (m_Names.Contains(xPath)) return true;
    const auto identity = Identity(FileSystemName(xPath));
    return identity && m_Identities.contains(*identity);
}

CStableFiles SourceFiles(const CProjectState& xProject, CNormalPaths& xNormal) {
    CStableFiles sources(xNormal);
    // A project not yet saved has no file; one named relatively would name one of the current folder.
    if (CFileSystem(xProject.m_ProjectFile).IsAbsPath()) sources.Add(xProject.m_ProjectFile);
    sources.Add(xProject.ToAbsolutePath(xProject.m_Pages.GetWebSite()->LayoutFile));
    for (const CPageNode* node : xProject.m_Pages.TreeOrder())
        if (node->WebPage()) sources.Add(xProject.ToAbsolutePath(node->WebPage()->TextFile));
    return sources;
}
