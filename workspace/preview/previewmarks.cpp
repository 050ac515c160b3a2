/*
 * Keeps one running change count. Each flag taken over from the project, the site or a page raises
 * the count and records it as the site's or that page's last change, and each preview keeps the
 * count it was made at. A preview is stale once a change it shows carries a higher count.
 */
#include "workspace/preview/previewmarks.h"

#include <utility>

namespace {

/// Clears a flag; true when it was set.
bool TakeFlag(bool& xFlag) {
    return std::exchange(xFlag, false);
}

} // namespace

void CPreviewMarks::TakeChanges(CProjectState& xProject) {
    CWebSite* site = xProject.m_Pages.GetWebSite();
    const bool siteChanged = TakeFlag(xProject.m_Changed);
    // The project's flag is taken first, so both flags are cleared even when the site's is not
    // reached. Example: at count 5 with the site flag set, m_SiteChange becomes 6, and a preview
    // made at 5 is stale.
    if ((site && TakeFlag(site->Modified)) || siteChanged) m_SiteChange = ++m_Count;
    for (const CPageNode* node : xProject.m_Pages.TreeOrder())
        if (CWebPage* page = node->WebPage(); page && TakeFlag(page->Modified))
            m_PageChanges[node] = ++m_Count;
}

bool CPreviewMarks::IsStale(CProjectState& xProject, EPreview xTarget, const CPageNode* xPage) {
    TakeChanges(xProject);
    const RMark& mark = m_Marks[static_cast<std::size_t>(xTarget)];
    if (!mark.Made || mark.Page != xPage || mark.At < m_SiteChange) return true;
    const auto pageChange = m_PageChanges.find(xPage);
    return pageChange != m_PageChanges.end() && mark.At < pageChange->second;
}

void CPreviewMarks::Made(EPreview xTarget, const CPageNode* xPage) {
    m_Marks[static_cast<std::size_t>(xTarget)] = {true, xPage, m_Count};
}

void CPreviewMarks::Forget(EPreview xTarget) {
    m_Marks[static_cast<std::size_t>(xTarget)].Made = false;
}
