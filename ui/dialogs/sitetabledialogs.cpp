/*
 * Holds the four table dialogs, each bound to its own table in the project's m_Tables. Each Show
 * method shows one for the stored project and returns its changed flag.
 */
#include "ui/dialogs/sitetabledialogs.h"

CSiteTableDialogs::CSiteTableDialogs(CProjectState& xProject, CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : m_Project(xProject), m_Folders(xProject.m_Tables.m_Folders, xDialogs, xParent),
      m_Colors(xProject.m_Tables.m_Colors, xDialogs, xParent),
      m_Fonts(xProject.m_Tables.m_Fonts, xDialogs, xParent),
      m_Replacements(xProject.m_Tables.m_Replacements, xDialogs, xParent) {}

bool CSiteTableDialogs::ShowFolders() {
    return m_Folders.ShowFor(m_Project);
}

bool CSiteTableDialogs::ShowColors() {
    return m_Colors.ShowFor(m_Project);
}

bool CSiteTableDialogs::ShowFonts() {
    return m_Fonts.ShowFor(m_Project);
}

bool CSiteTableDialogs::ShowReplacements(const std::string& xSelection) {
    // Set before showing, so the input dialogs open with this preset.
    m_Replacements.SetSelection(xSelection);
    return m_Replacements.ShowFor(m_Project);
}
