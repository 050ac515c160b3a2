/*
 * Runs View only after both the site-readiness check and the browser-engine check pass. The
 * editors' preview, when they give one, is shown with the project's absolute target folder as its
 * base.
 */
#include "ui/viewer/viewcommand.h"

#include "site/pages/foldervariables.h"
#include "ui/viewer/browserengine.h"
#include "workspace/project/readiness.h"

CViewCommand::CViewCommand(QWidget* xParent) : m_Viewer(xParent) {}

void CViewCommand::Execute(CEditorGroup& xEditors, CSiteGenerator& xGenerator, CProjectState& xProject,
                           CUserDialogsAbs& xDialogs, bool xLayout) {
    if (!CheckWebSiteReady(xProject, xDialogs) || !CheckBrowserEngine(xDialogs)) return;
    if (const std::string* html = xEditors.ViewerHtml(xGenerator, xLayout))
        m_Viewer.Show(*html, AbsoluteTargetFolder(xProject));
}
