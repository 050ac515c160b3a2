#pragma once
/// The rule for the names of folder variables and colour constants, which the project file
/// reads back as identifiers.

#include "site/program/userdialogs.h"

#include <string>

/// True for a name of ASCII letters, digits and underscores; otherwise says so once
/// (text 144), however many characters offend, also for an empty name.
bool CheckName(const std::string& xName, CUserDialogsAbs& xDialogs);
