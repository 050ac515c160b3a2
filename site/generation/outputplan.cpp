#include "site/generation/outputplan.h"

#include "site/generation/sourcefiles.h"
#include "site/pages/pagehead.h"

COutputPlan::COutputPlan(const CProjectState& xProject, CFolderCaseAbs& xFolderCase) {
    CNormalPaths normal(xFolderCase);
    const CStableFiles sources = SourceFiles(xProject, normal);
    CFileNames claimed(normal);
    for (const CPageNode* node : xProject.m_Pages.TreeOrder()) {
        if (!node->WebPage() || SkippedWithItsMainPage(*node)) continue;
        const RNormalPath output = normal(PageOutputPath(xProject, *node));
        EOutputVerdict verdict = EOutputVerdict::Write;
        if (sources.Contains(output))
            verdict = EOutputVerdict::IsSource;
        else if (!claimed.Insert(output))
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
