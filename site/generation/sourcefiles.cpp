#include "site/generation/sourcefiles.h"

#include "support/utlfilename.h"
#include "support/utlfilesystem.h"

#include <boost/filesystem/operations.hpp>

namespace {

namespace fs = boost::filesystem;

fs::path Resolved(const fs::path& xPath) {
    boost::system::error_code error;
    const fs::path resolved = fs::weakly_canonical(xPath, error);
    return error ? xPath.lexically_normal() : resolved;
}

} // namespace

std::string CNormalPaths::operator()(const std::string& xPath) {
    const fs::path path(FileSystemName(xPath));
    const fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..") return Resolved(path).string();
    const fs::path resolved = Folder(path.parent_path()) / name;
    boost::system::error_code error;
    return (fs::is_symlink(resolved, error) ? Resolved(resolved) : resolved).string();
}

const fs::path& CNormalPaths::Folder(const fs::path& xFolder) {
    auto found = m_Folders.find(xFolder.string());
    if (found == m_Folders.end()) found = m_Folders.emplace(xFolder.string(), Resolved(xFolder)).first;
    return found->second;
}

std::unordered_set<std::string> SourceFiles(const CProjectState& xProject, CNormalPaths& xNormal) {
    std::unordered_set<std::string> sources;
    // A project not yet saved has no file; one named relatively would name one of the current folder.
    if (CFileSystem(xProject.m_ProjectFile).IsAbsPath()) sources.insert(xNormal(xProject.m_ProjectFile));
    sources.insert(xNormal(xProject.ToAbsolutePath(xProject.m_Pages.GetWebSite()->LayoutFile)));
    for (const CPageNode* node : xProject.m_Pages.TreeOrder())
        if (node->WebPage()) sources.insert(xNormal(xProject.ToAbsolutePath(node->WebPage()->TextFile)));
    return sources;
}
