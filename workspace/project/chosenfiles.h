#pragma once
/// What the project takes from a file or folder the user chose with a chooser button: the
/// layout file, a page's text file, a page's converter project, the site's target folder.
/// Each stores the path relative to the project folder (absolute for a site never saved),
/// marks the project and refuses while a generation run is under way.

#include "site/program/userdialogs.h"
#include "workspace/project/openproject.h"

#include <string>

/// Takes xPath as the site's layout file, creating it empty when it does not exist. False,
/// after txtCouldNotCreate, when it cannot be created (after LinkRefusedText where a link on its way
/// that a save refuses would be followed), and without a site.
bool TakeLayoutFile(COpenProject& xOpen, const std::string& xPath, CUserDialogsAbs& xDialogs);

/// Takes xPath as the selected page's text file, creating it empty when it does not exist;
/// a file ending exactly in ".htm" or ".html" ticks "is HTML already" (its rule applies).
/// False, after txtCouldNotCreate or LinkRefusedText as for the layout file, when it cannot be
/// created, and without a selected page.
bool TakeTextFile(COpenProject& xOpen, const std::string& xPath, CUserDialogsAbs& xDialogs);

/// Takes xPath as the selected page's converter project. False, after txtNeedsLoomwright, when the
/// file does not exist (only the converter makes one), and without a selected page.
bool TakeConverterProject(COpenProject& xOpen, const std::string& xPath, CUserDialogsAbs& xDialogs);

/// Makes the absolute folder xFolder the site's target folder. The local folders of the
/// folder table, relative to the target folder, are re-based so that each keeps naming the
/// same folder on disk; a path that cannot be re-based is reported and the rows after it
/// keep their values.
void ChangeTargetFolder(COpenProject& xOpen, const std::string& xFolder, CUserDialogsAbs& xDialogs);
