/*
 * RefuseWhileRunning checks for a run first and only then for a wait. Refuse still sends a running
 * refusal through the wait's notice when a wait is under way too.
 */
#include "workspace/project/openproject.h"

#include "site/program/programtexts.h"

void COpenProject::Select(CPageNode* xNode) {
    m_Selected = xNode;
    // For null, or for a node without a page record such as the root, the current page stays as it
    // was.
    if (xNode && xNode->WebPage()) m_Project.m_Pages.SetCurrentPageNode(xNode);
}

bool COpenProject::RefuseWhileRunning(CUserDialogsAbs& xDialogs) const {
    if (!IsRunning()) return RefuseWhileWaiting(xDialogs);
    Refuse(ProgramText(txtGenerationRunning), xDialogs);
    return true;
}

std::string COpenProject::WaitNoticeText() const {
    // An unset m_IsCreating counts as no whole-site run.
    return ProgramText(m_IsCreating && m_IsCreating() ? txtRunFileWaiting : txtFileWaiting);
}

bool COpenProject::RefuseWhileWaiting(CUserDialogsAbs& xDialogs) const {
    if (!IsWaiting()) return false;
    Refuse(WaitNoticeText(), xDialogs);
    return true;
}

void COpenProject::Refuse(const std::string& xReason, CUserDialogsAbs& xDialogs) const {
    if (IsWaiting() && m_WaitNotice)
        m_WaitNotice(xReason);
    else
        xDialogs.ShowMessage(xReason, kProductName);
}
