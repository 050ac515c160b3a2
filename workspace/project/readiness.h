#pragma once
/// The check before a tab that needs a complete site is shown, and before the viewer.

#include "site/model/projectstate.h"
#include "site/program/userdialogs.h"

/// True when there is a site with a layout file and at least one page. Otherwise tells the
/// user what is missing first, captioned "Quillmark": the site (txtNoWebSite), the layout file
/// (txtNoLayout), a page (txtNoPage).
bool CheckWebSiteReady(const CProjectState& xProject, CUserDialogsAbs& xDialogs);
