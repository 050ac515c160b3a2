/*
 * Computes what folder variables stand for in generated pages, from the site's target folder and a
 * folder row.
 */
#include "site/pages/foldervariables.h"

#include "support/paths/drives.h"

std::string AbsoluteTargetFolder(const CProjectState& xProject) {
    const CWebSite* site = xProject.m_Pages.GetWebSite();
    return xProject.ToAbsolutePath(site ? site->TargetDirectory : "");
}

std::string FolderVariableValue(const CFolderRow& xRow, bool xForViewer, const std::string& xTargetFolder) {
    // The slash is added in both cases, so a web folder "img" gives "img/".
    return (xForViewer ? GetAbsolutePath(xTargetFolder, xRow.LocalFolder) : xRow.WebFolder) + "/";
}
