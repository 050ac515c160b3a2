#pragma once
/// The tool-bar switches between a table's own style settings (menu settings, font styles)
/// and an external style sheet. The setting is stored in the project and shapes every page,
/// so each switch marks the project changed.

#include "site/model/projectstate.h"

/// A click on the table's dialog button. While the external style sheet is in use it only
/// switches back to the table's settings and gives false; otherwise true: open the dialog.
bool ClickDialogButton(CProjectState& xProject, CChangeFlags& xTable, bool& xUseExternalCss);

/// A click on the external button: the external style sheet is used from now on.
void ClickExternalButton(CProjectState& xProject, CChangeFlags& xTable, bool& xUseExternalCss);
