#pragma once
/// The commands of the "Website" menu: a new site, adding a page or a sub-page, removing a
/// page. Each refuses while a generation run is under way and marks the project when it
/// changed it.

#include "site/generation/editortexts.h"
#include "site/program/userdialogs.h"
#include "workspace/project/openproject.h"

/// Replaces the project by a new site titled "new website" (txtNewWebSite), marked modified, with
/// the root selected; the editors forget what they hold. The caller has asked first whether
/// to give up the present project (QuerySaveWebSite).
void NewWebSite(COpenProject& xOpen, CEditorTextsAbs& xEditors);

/// Adds a page named after "new page" (txtNewPage) as the last main page when the root is
/// selected, else as the last sibling of the selected page, in the menu and showing it (the
/// menu rule of its box applies), and selects it. The new node; null when nothing was added.
CPageNode* AddPage(COpenProject& xOpen, CUserDialogsAbs& xDialogs);

/// Adds a page as the last sub-page of the selected main page, taking the menu flags of its
/// main page, and selects it. The new node; null when nothing was added.
CPageNode* AddSubPage(COpenProject& xOpen, CUserDialogsAbs& xDialogs);

/// Removes the selected page with its sub-pages after asking (txtRemovePage, captioned "Warning")
/// and after the text editor agreed to leave the page (its save question). The node before it
/// in tree order is selected then and returned; null when nothing was removed.
CPageNode* RemovePage(COpenProject& xOpen, CUserDialogsAbs& xDialogs, CEditorTextsAbs& xEditors);
