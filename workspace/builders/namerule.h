#pragma once
/// The rules for what the table dialogs put into the project file: the names of folder
/// variables and colour constants, which it reads back as identifiers, and the other values,
/// which it reads back from their first character that is no blank or tab, and not at all
/// when they begin with "//".

#include "site/program/userdialogs.h"

#include <string>

/// True for a name of ASCII letters, digits and underscores; otherwise says so once
/// (txtNameRule), however many characters offend, also for an empty name.
bool CheckName(const std::string& xName, CUserDialogsAbs& xDialogs);

/// True for a value the project file gives back unchanged; otherwise says so (txtNotReadBack).
bool CheckValue(const std::string& xValue, CUserDialogsAbs& xDialogs);
