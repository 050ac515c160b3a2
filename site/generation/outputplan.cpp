/*
 * Decides what becomes of each page's output before a run writes anything. All paths resolve
 * through one CNormalPaths, so each folder is walked and held once. Each output is checked against
 * the sources and then claimed in tree order, so the first page to reach a file writes it.
 */
#include "site/generation/outputplan.h"

#include "site/generation/sourcefiles.h"
#include "site/pages/pagehead.h"
#include "support/encoding/filesystemname.h"
#include "support/files/pathwalk.h"

COutputPlan::COutputPlan(const CProjectState& xProject, CFolderCaseAbs& xFolderCase, CHeldFolders& xFolders) {
    CNormalPaths normal(xFolderCase, xFolders);
    const CStableFiles sources = SourceFiles(xProject, normal);
    CFileNames claimed(normal);
    std::unordered_set<std::string> folders;
    // The checks keep a fixed order: a refused link or a second name first, then the sources, and
    // only then a claim. A source's path is therefore never claimed, and every later page that
    // reaches it is told IsSource too.
    for (const CPageNode* node : xProject.m_Pages.TreeOrder()) {
        if (!node->WebPage() || SkippedWithItsMainPage(*node)) continue;
        const std::string path = PageOutputPath(xProject, *node);
        const RNormalPath output = normal(path);
        // Nothing is decided through a link that is not followed: the page is not written at all.
        if (!output.RefusedLink.empty())
            m_Outputs.emplace(node, ROutput{EOutputVerdict::LinkRefused, output.RefusedLink});
        else if (output.SecondName)
            m_Outputs.emplace(node, ROutput{EOutputVerdict::SecondName, {}});
        else if (sources.Contains(output))
            m_Outputs.emplace(node, ROutput{EOutputVerdict::IsSource, {}});
        else if (!claimed.Insert(output))
            m_Outputs.emplace(node, ROutput{EOutputVerdict::Taken, {}});
        else
            // An output reached through no link is named as the write names it, and so is what a
            // write left.
            AddWritten(*node, output.Linked ? output.Path : FileSystemName(path), folders);
    }
}

bool COutputPlan::SkippedWithItsMainPage(const CPageNode& xNode) const {
    const CPageNode& parent = *xNode.Parent();
    return parent.WebPage() && Verdict(parent) == EOutputVerdict::IsSource;
}

void COutputPlan::AddWritten(const CPageNode& xNode, std::string xFile,
                             std::unordered_set<std::string>& xFolders) {
    std::string folder = FolderOf(xFile);
    // The set filters repeats, and m_Folders keeps each folder once, in the order it was first
    // met.
    if (xFolders.insert(folder).second) m_Folders.push_back(std::move(folder));
    m_Outputs.emplace(&xNode, ROutput{EOutputVerdict::Write, std::move(xFile)});
}

std::string PageOutputPath(const CProjectState& xProject, const CPageNode& xNode) {
    // The site is taken to exist here.
    const CWebSite& site = *xProject.m_Pages.GetWebSite();
    return xProject.ToAbsolutePath(OutputFileName(xNode.WebPage()->TextFile, site.TargetDirectory));
}
