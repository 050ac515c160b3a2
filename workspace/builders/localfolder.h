#pragma once
/// The folder on the computer of a folder variable, typed into the folder-select dialog rather
/// than chosen there: the folder table holds it as typed, relative to the site's target folder or
/// absolute, so it must name a folder there is.

#include "site/program/userdialogs.h"

#include <string>

/// True when xTyped names a folder that exists, a relative one taken from the absolute target
/// folder xTargetDir. Otherwise says why it cannot be taken: nothing typed (txtNoLocalFolder), a
/// path this system cannot reach (txtUnreachablePath: a drive or a server, or a relative path
/// without an absolute target folder), or no folder there (txtNoSuchFolder, with its path).
bool CheckLocalFolder(const std::string& xTargetDir, const std::string& xTyped, CUserDialogsAbs& xDialogs);
