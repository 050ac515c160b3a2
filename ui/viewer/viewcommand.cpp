#include "ui/viewer/viewcommand.h"

#include "site/pages/foldervariables.h"
#include "workspace/project/readiness.h"

CViewCommand::CViewCommand(CEditorTextsAbs& xEditors, QWidget* xParent)
    : m_Editors(xEditors), m_Viewer(xParent) {}

void CViewCommand::Execute(CSiteGenerator& xGenerator, CProjectState& xProject, CUserDialogsAbs& xDialogs,
                           bool xLayout, const CPageNode* xPage) {
    if (!CheckWebSiteReady(xProject, xDialogs)) return;
    m_Made.reset();
    if (xLayout)
        xGenerator.PreviewLayout(true);
    else if (xPage && xPage->WebPage())
        xGenerator.PreviewPage(xPage, true);
    else
        m_Made = m_PageHtml; // no page selected: the last page preview made for the viewer
    // A preview refused on the way (a save question cancelled) made nothing.
    if (m_Made) m_Viewer.Show(*m_Made, AbsoluteTargetFolder(xProject));
}

void CViewCommand::SetPageHtml(const std::string& xHtml, bool xForViewer) {
    if (!xForViewer) return m_Editors.SetPageHtml(xHtml, xForViewer);
    m_PageHtml = xHtml;
    m_Made = xHtml;
}

void CViewCommand::SetLayoutHtml(const std::string& xHtml, bool xForViewer) {
    if (!xForViewer) return m_Editors.SetLayoutHtml(xHtml, xForViewer);
    m_Made = xHtml;
}
