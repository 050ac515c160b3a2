#include "site/generation/outputplan.h"

#include "site/pages/pagehead.h"
#include "support/utlfilename.h"
#include "support/utlfilesystem.h"

#include <boost/filesystem/operations.hpp>

#include <unordered_map>
#include <unordered_set>

namespace {

namespace fs = boost::filesystem;

// Absolute paths as the file system resolves them: links followed as far as a path exists (as the
// replacement of a page follows a link in its place), "." and ".." taken out, so that two spellings
// of one file, through a linked folder or not, give one text. Each folder is resolved once.
class CNormalPaths {
public:
    std::string operator()(const std::string& xPath) {
        const fs::path path(FileSystemName(xPath));
        const fs::path name = path.filename();
        if (name.empty() || name == "." || name == "..") return Resolved(path).string();
        const fs::path resolved = Folder(path.parent_path()) / name;
        boost::system::error_code error;
        return (fs::is_symlink(resolved, error) ? Resolved(resolved) : resolved).string();
    }

private:
    static fs::path Resolved(const fs::path& xPath) {
        boost::system::error_code error;
        const fs::path resolved = fs::weakly_canonical(xPath, error);
        return error ? xPath.lexically_normal() : resolved;
    }
    const fs::path& Folder(const fs::path& xFolder) {
        auto found = m_Folders.find(xFolder.string());
        if (found == m_Folders.end()) found = m_Folders.emplace(xFolder.string(), Resolved(xFolder)).first;
        return found->second;
    }

    std::unordered_map<std::string, fs::path> m_Folders; ///< each folder met, resolved
};

// The files no page may replace: the project file, the layout and the pages' texts.
std::unordered_set<std::string> SourceFiles(const CProjectState& xProject, CNormalPaths& xNormal) {
    std::unordered_set<std::string> sources;
    // A project not yet saved has no file; one named relatively would name one of the current folder.
    if (CFileSystem(xProject.m_ProjectFile).IsAbsPath()) sources.insert(xNormal(xProject.m_ProjectFile));
    sources.insert(xNormal(xProject.ToAbsolutePath(xProject.m_Pages.GetWebSite()->LayoutFile)));
    for (const CPageNode* node : xProject.m_Pages.TreeOrder())
        if (node->WebPage()) sources.insert(xNormal(xProject.ToAbsolutePath(node->WebPage()->TextFile)));
    return sources;
}

} // namespace

COutputPlan::COutputPlan(const CProjectState& xProject) {
    CNormalPaths normal;
    const std::unordered_set<std::string> sources = SourceFiles(xProject, normal);
    std::unordered_set<std::string> claimed;
    for (const CPageNode* node : xProject.m_Pages.TreeOrder()) {
        if (!node->WebPage() || SkippedWithItsMainPage(*node)) continue;
        const std::string output = normal(PageOutputPath(xProject, *node));
        EOutputVerdict verdict = EOutputVerdict::Write;
        if (sources.contains(output))
            verdict = EOutputVerdict::IsSource;
        else if (!claimed.insert(output).second)
            verdict = EOutputVerdict::Taken;
        m_Verdicts.emplace(node, verdict);
    }
}

bool COutputPlan::SkippedWithItsMainPage(const CPageNode& xNode) const {
    const CPageNode& parent = *xNode.Parent();
    return parent.WebPage() && m_Verdicts.at(&parent) == EOutputVerdict::IsSource;
}

std::string PageOutputPath(const CProjectState& xProject, const CPageNode& xNode) {
    const CWebSite& site = *xProject.m_Pages.GetWebSite();
    return xProject.ToAbsolutePath(OutputFileName(xNode.WebPage()->TextFile, site.TargetDirectory));
}
