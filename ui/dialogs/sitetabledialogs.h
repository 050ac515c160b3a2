#pragma once
/// The dialogs of a project's site-wide tables as the main window uses them: created once
/// with the window, kept between showings, each shown for the project and its change flags
/// handed to the project when it closes.

#include "ui/dialogs/colordialog.h"
#include "ui/dialogs/folderdialog.h"
#include "ui/dialogs/fontdialog.h"
#include "ui/dialogs/replacementdialog.h"

/// The folder, colour, font and replacement dialogs of one project. Each Show gives true
/// when the table changed, so that the previews are out of date.
class CSiteTableDialogs {
public:
    CSiteTableDialogs(CProjectState& xProject, CWindowDialogsAbs& xDialogs, QWidget* xParent);

    bool ShowFolders();
    bool ShowColors();
    bool ShowFonts();
    /// The replacement dialog, new rows' search expression preset with xSelection.
    bool ShowReplacements(const std::string& xSelection);

    CFolderDialog& Folders() { return m_Folders; }
    CColorDialog& Colors() { return m_Colors; }
    CFontDialog& Fonts() { return m_Fonts; }
    CReplacementDialog& Replacements() { return m_Replacements; }

private:
    CProjectState& m_Project;
    CFolderDialog m_Folders;
    CColorDialog m_Colors;
    CFontDialog m_Fonts;
    CReplacementDialog m_Replacements;
};
