#include "workspace/builders/styleswitches.h"

namespace {

/// Sets the switch; a change marks the table and through it the project.
void Switch(CProjectState& xProject, CChangeFlags& xTable, bool& xUseExternalCss, bool xExternal) {
    if (xUseExternalCss == xExternal) return;
    xUseExternalCss = xExternal;
    xTable.MarkChanged();
    xProject.ApplyDialogFlags(xTable);
}

} // namespace

bool ClickDialogButton(CProjectState& xProject, CChangeFlags& xTable, bool& xUseExternalCss) {
    if (!xUseExternalCss) return true;
    Switch(xProject, xTable, xUseExternalCss, false);
    return false;
}

void ClickExternalButton(CProjectState& xProject, CChangeFlags& xTable, bool& xUseExternalCss) {
    Switch(xProject, xTable, xUseExternalCss, true);
}
