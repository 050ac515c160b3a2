/*
 * Empties or resets the five site-wide tables when a project is closed, read or written.
 */
#include "site/model/sitetables.h"

void CSiteTables::EmptyProjectTables() {
    m_Folders.Empty();
    m_Colors.Empty();
    m_Replacements.Empty();
}

void CSiteTables::ResetModified() {
    m_Folders.m_Modified = false;
    m_Menu.m_Modified = false;
    m_Colors.m_Modified = false;
    m_Fonts.m_Modified = false;
    m_Replacements.m_Modified = false;
}
