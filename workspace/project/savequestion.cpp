/*
 * Each round asks the editors, then the project; a Yes whose save leaves m_Modified set refuses.
 */
#include "workspace/project/savequestion.h"

#include "site/program/programtexts.h"
#include "workspace/project/projectcommands.h"

// The website's save may wait for its file and let typing in: the editors are asked again then.
bool QuerySaveWebSite(COpenProject& xOpen, CUserDialogsAbs& xDialogs, CEditorTextsAbs& xEditors) {
    if (xOpen.RefuseWhileRunning(xDialogs)) return false;
    CProjectState& project = xOpen.m_Project;
    for (;;) {
        if (!xEditors.QuerySaveEditors()) return false;
        if (!project.m_Modified || !project.m_Pages.GetWebSite()) return true;
        // Counted before the question, so text typed while a save waits for its file shows up as a
        // different count.
        const unsigned long changes = xEditors.Changes();
        switch (xDialogs.AskYesNoCancel(ProgramText(txtSaveWebSite), kProductName)) {
        case EAnswer::Yes:
            SaveWebSite(project, xDialogs);
            if (project.m_Modified) return false;
            break;
        case EAnswer::No:
            return true;
        case EAnswer::Cancel:
            return false;
        }
        // An unchanged count ends the loop; otherwise the editors are asked again.
        if (xEditors.Changes() == changes) return true;
    }
}
