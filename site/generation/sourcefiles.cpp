#include "site/generation/sourcefiles.h"

#include "support/paths/drives.h"

CStableFiles SourceFiles(const CProjectState& xProject, CNormalPaths& xNormal) {
    CStableFiles sources(xNormal);
    // A project not yet saved has no file; one named relatively would name one of the current folder.
    if (CFileSystem(xProject.m_ProjectFile).IsAbsPath()) sources.Add(xNormal(xProject.m_ProjectFile));
    sources.Add(xNormal(xProject.ToAbsolutePath(xProject.m_Pages.GetWebSite()->LayoutFile)));
    for (const CPageNode* node : xProject.m_Pages.TreeOrder())
        if (node->WebPage()) sources.Add(xNormal(xProject.ToAbsolutePath(node->WebPage()->TextFile)));
    return sources;
}
