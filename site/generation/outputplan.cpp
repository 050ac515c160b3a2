#include "site/generation/outputplan.h"

#include "site/pages/pagehead.h"
#include "support/utlfilename.h"
#include "support/utlfilesystem.h"

#include <boost/filesystem/operations.hpp>

#include <unordered_set>

namespace {

// The normalised paths of the files no page may replace: the project file, the layout and the
// pages' texts.
std::unordered_set<std::string> SourceFiles(const CProjectState& xProject) {
    std::unordered_set<std::string> sources;
    // A project not yet saved has no file; one named relatively would name one of the current folder.
    if (CFileSystem(xProject.m_ProjectFile).IsAbsPath()) sources.insert(NormalPath(xProject.m_ProjectFile));
    sources.insert(NormalPath(xProject.ToAbsolutePath(xProject.m_Pages.GetWebSite()->LayoutFile)));
    for (const CPageNode* node : xProject.m_Pages.TreeOrder())
        if (node->WebPage()) sources.insert(NormalPath(xProject.ToAbsolutePath(node->WebPage()->TextFile)));
    return sources;
}

} // namespace

COutputPlan::COutputPlan(const CProjectState& xProject) {
    const std::unordered_set<std::string> sources = SourceFiles(xProject);
    std::unordered_set<std::string> claimed;
    for (const CPageNode* node : xProject.m_Pages.TreeOrder()) {
        if (!node->WebPage() || SkippedWithItsMainPage(*node)) continue;
        const std::string output = NormalPath(PageOutputPath(xProject, *node));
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

std::string NormalPath(const std::string& xPath) {
    boost::system::error_code error;
    const boost::filesystem::path name(FileSystemName(xPath));
    const boost::filesystem::path normal = boost::filesystem::weakly_canonical(name, error);
    return (error ? name.lexically_normal() : normal).string();
}
