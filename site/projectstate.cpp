/*
 * Tracks whether the project was modified or changed, resets that state along with the pages and
 * tables, and merges in flags a dialog has collected.
 */
#include "site/projectstate.h"

void CProjectState::ClearWebSite() {
    m_Pages.Clear();
    m_Tables.EmptyProjectTables();
    m_ProjectFile.clear();
    m_AbsBaseDir.clear();
    m_RelBaseDir.clear();
    ResetModified();
}

void CProjectState::SetModified() {
    m_Modified = m_Changed = true;
}

void CProjectState::ResetModified() {
    m_Modified = m_Changed = false;
    m_Tables.ResetModified();
}

void CProjectState::ApplyDialogFlags(CChangeFlags& xTable) {
    m_Modified = m_Modified || xTable.m_Modified;
    m_Changed = m_Changed || xTable.m_Changed;
    // Only the dialog's m_Changed is cleared, so the same change is not merged twice; its
    // m_Modified stays as it was.
    xTable.m_Changed = false;
}
