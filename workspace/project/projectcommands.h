#pragma once
/// The open, save and save-as commands of the main window, from the point where the window
/// has asked whether to give up the present project or has let the user choose a file.

#include "site/generation/editortexts.h"
#include "site/model/projectstate.h"
#include "site/program/userdialogs.h"
#include "workspace/project/openproject.h"

#include <string>

/// Opens the project file xPath into the open project (LoadWebSite): the editors forget what they
/// hold and the root is selected. A file that cannot be read is reported and leaves everything as
/// it was. The caller has asked first whether to give up the present project (QuerySaveWebSite).
void OpenProjectFile(COpenProject& xOpen, CUserDialogsAbs& xDialogs, CEditorTextsAbs& xEditors,
                     const std::string& xPath);

/// Saves the project under its file name, or, for a project that has none yet, as a new
/// file. A file changed or deleted on disk since the project was read or last written there is
/// overwritten only when the user says so (SaveOverChanges); else it and its backup stay as they
/// are. Whether it was saved shows in the change flags.
void SaveWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs);

/// Lets the user choose a file and saves the project under it.
void SaveWebSiteAs(CProjectState& xProject, CUserDialogsAbs& xDialogs);

/// Saves the project under the chosen file xPath. When xPath lies in another folder than the
/// one relative paths are based on, the user is asked (txtRecalcRelative) whether to re-base them:
/// Yes re-bases them onto the new folder, No keeps them, Cancel saves nothing. The re-based
/// paths and the new file name take effect only once xPath is written: a save that fails or
/// is declined leaves the project, its paths, its file name and its change flags as they were.
/// The chooser asked before it let a file be replaced: the one at xPath is written over.
void SaveWebSiteAs(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath);

/// Re-bases every stored path (layout, target folder, text files, converter projects) from
/// m_AbsBaseDir onto m_RelBaseDir: each is made absolute against the old folder, then
/// relative to the new one. Empty paths stay empty; a path that cannot be made relative is
/// reported through xDialogs and kept.
void RecalcRelativePaths(CProjectState& xProject, CUserDialogsAbs& xDialogs);
