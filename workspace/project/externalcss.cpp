/*
 * Reads and sets the external-style switch of the menu or fonts table. A change marks that table
 * and passes its flags to the project through ApplyDialogFlags.
 */
#include "workspace/project/externalcss.h"

#include <utility>

namespace {

// The table of xSheet and its switch.
std::pair<CChangeFlags&, bool&> Switch(CSiteTables& xTables, EStyleSheet xSheet) {
    if (xSheet == EStyleSheet::Menu) return {xTables.m_Menu, xTables.m_Menu.m_UseExternalCss};
    // Every sheet other than Menu selects the fonts table.
    return {xTables.m_Fonts, xTables.m_Fonts.m_UseExternalCss};
}

} // namespace

bool UsesExternalCss(const COpenProject& xOpen, EStyleSheet xSheet) {
    const CSiteTables& tables = xOpen.m_Project.m_Tables;
    return xSheet == EStyleSheet::Menu ? tables.m_Menu.m_UseExternalCss : tables.m_Fonts.m_UseExternalCss;
}

bool SetExternalCss(COpenProject& xOpen, EStyleSheet xSheet, bool xExternal, CUserDialogsAbs& xDialogs) {
    auto [table, external] = Switch(xOpen.m_Project.m_Tables, xSheet);
    // A switch already in the asked state returns false before the run check, so no refusal is
    // shown.
    if (external == xExternal || xOpen.RefuseWhileRunning(xDialogs)) return false;
    external = xExternal;
    table.MarkChanged();
    xOpen.m_Project.ApplyDialogFlags(table);
    return true;
}
