#pragma once
/// The five site-wide tables of a project, kept together for the project state.

#include "site/colortable.h"
#include "site/foldertable.h"
#include "site/fonttable.h"
#include "site/menusettings.h"
#include "site/replacementtable.h"

/// Folders, menu settings, colours, font styles and replacements.
struct CSiteTables {
    CFolderTable m_Folders;
    CMenuSettings m_Menu;
    CColorTable m_Colors;
    CFontTable m_Fonts;
    CReplacementTable m_Replacements;

    /// Empties the tables that belong to one project: folders, colours and replacements.
    /// The menu settings and font styles carry over to the next project.
    void EmptyProjectTables();
    /// Clears m_Modified of every table; their m_Changed stay.
    void ResetModified();
};
