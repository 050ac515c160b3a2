/*
 * Resets the project, keeps the project's and the tables' change flags in step, and converts paths
 * against the two base folders. ClearWebSite ends in ResetModified, so a cleared project reports
 * neither unsaved changes nor out-of-date previews.
 */
#include "site/model/projectstate.h"

#include "support/paths/drives.h"
#include "support/whaterror.h"

void CProjectState::ClearWebSite() {
    m_Pages.Clear();
    m_Tables.EmptyProjectTables();
    m_ProjectFile.clear();
    m_ProjectStamp.reset();
    m_AbsBaseDir.clear();
    m_RelBaseDir.clear();
    // Runs last because Empty sets no flag, so a table's earlier m_Modified would otherwise
    // survive the clear.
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
    // The table's m_Modified stays set until ResetModified clears it after the next read or write.
    xTable.m_Changed = false;
}

RRelativePath CProjectState::ToRelativePath(const std::string& xPath) const {
    try {
        // An empty Error marks success.
        return {GetRelativePath(m_RelBaseDir, xPath), ""};
    } catch (const CWhatError& error) {
        return {xPath, error.what()};
    }
}

std::string CProjectState::ToAbsolutePath(const std::string& xPath) const {
    return GetAbsolutePath(m_AbsBaseDir, xPath);
}
