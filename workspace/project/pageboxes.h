#pragma once
/// The four check boxes of a page and their rules: "is HTML already" and "use a special
/// converter" exclude each other, and a sub-page is shown in the menu only while its main page
/// is. Each box edits the selected page's record.

#include "site/program/userdialogs.h"
#include "workspace/project/openproject.h"

/// The check boxes of the page properties.
enum class EPageBox { IsHtml, SpecialConverter, ShowInMenu, ShowMenu };

/// Applies the user's click that left xBox in the state xTicked to the selected page. A sub-page
/// whose main page is not in the menu is refused a place in the menu (txtParentNotInMenu, captioned
/// "Error"). The boxes then show the page's flags again. Every change marks the project: the
/// flags change how the page is converted and every page's menu.
void ClickPageBox(COpenProject& xOpen, EPageBox xBox, bool xTicked, CUserDialogsAbs& xDialogs);

/// True when the page's box xBox is ticked.
bool PageBoxTicked(const CWebPage& xPage, EPageBox xBox);

/// Repairs what a page about to be shown holds against the rules: both converters ticked
/// keeps "is HTML already"; a sub-page in the menu below a main page that is not loses its
/// place there (txtParentNotInMenu). Each repair marks the project, so that it is saved.
void RepairShownPage(COpenProject& xOpen, CPageNode& xNode, CUserDialogsAbs& xDialogs);
