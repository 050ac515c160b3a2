#pragma once
/// The five site-wide tables of a project, kept together for the project state.

#include "site/model/colortable.h"
#include "site/model/foldertable.h"
#include "site/model/fonttable.h"
#include "site/model/menusettings.h"
#include "site/model/replacementtable.h"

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
