#include "workspace/project/savequestion.h"

#include "site/program/programtexts.h"
#include "workspace/project/projectcommands.h"

bool QuerySaveWebSite(COpenProject& xOpen, CUserDialogsAbs& xDialogs, CEditorTextsAbs& xEditors) {
    if (xOpen.RefuseWhileRunning(xDialogs)) return false;
    if (!xEditors.QuerySaveEditors()) return false;
    CProjectState& project = xOpen.m_Project;
    if (!project.m_Modified || !project.m_Pages.GetWebSite()) return true;
    switch (xDialogs.AskYesNoCancel(ProgramText(txtSaveWebSite), kProductName)) {
    case EAnswer::Yes:
        SaveWebSite(project, xDialogs);
        return !project.m_Modified;
    case EAnswer::No:
        return true;
    case EAnswer::Cancel:
        break;
    }
    return false;
}
