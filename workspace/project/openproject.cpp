#include "workspace/project/openproject.h"

#include "site/program/programtexts.h"

void COpenProject::Select(CPageNode* xNode) {
    m_Selected = xNode;
    if (xNode && xNode->WebPage()) m_Project.m_Pages.SetCurrentPageNode(xNode);
}

bool COpenProject::RefuseWhileRunning(CUserDialogsAbs& xDialogs) const {
    if (!IsRunning()) return RefuseWhileWaiting(xDialogs);
    xDialogs.ShowMessage(ProgramText(txtGenerationRunning), kProductName);
    return true;
}

bool COpenProject::RefuseWhileWaiting(CUserDialogsAbs& xDialogs) const {
    if (!IsWaiting()) return false;
    xDialogs.ShowMessage(ProgramText(txtFileWaiting), kProductName);
    return true;
}
