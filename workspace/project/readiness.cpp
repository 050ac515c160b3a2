/*
 * Shows one message for the first thing missing, checked in the order site, layout file, pages;
 * zero means nothing is missing.
 */
#include "workspace/project/readiness.h"

#include "site/program/programtexts.h"

bool CheckWebSiteReady(const CProjectState& xProject, CUserDialogsAbs& xDialogs) {
    const CWebSite* site = xProject.m_Pages.GetWebSite();
    const int missing = !site                          ? txtNoWebSite
                        : site->LayoutFile.empty()     ? txtNoLayout
                        : !xProject.m_Pages.HasPages() ? txtNoPage
                                                       : 0;
    if (missing) xDialogs.ShowMessage(ProgramText(missing), kProductName);
    return !missing;
}
