#pragma once
/// Saving a project into its project file: the header line, the site section, the five
/// table sections and the pages in tree order, every line ended by CR LF.

#include "site/model/projectstate.h"
#include "site/program/userdialogs.h"

#include <ostream>
#include <string>

/// Writes the whole project file into xOut. The project must have a site.
void WriteProject(const CProjectState& xProject, std::ostream& xOut);

/// Saves the project into xPath after moving the previous file to its backup. When the
/// backup fails the user is asked whether to save anyway (text 125). True when the file was
/// written; then the project counts as saved. False, with the change flags left as they are,
/// for a project without a site (the file is not touched), a declined save, or a file that
/// cannot be written (reported as text 120 with the path; the backup is moved back).
bool WriteWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath);
