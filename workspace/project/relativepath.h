#pragma once
/// Chosen paths made relative to the project folder, as the project stores them.

#include "site/model/projectstate.h"
#include "site/program/userdialogs.h"

#include <string>

/// xProject.ToRelativePath(xPath); a path that cannot be made relative is reported (its
/// error text, captioned "Error") and given back unchanged.
std::string ToRelativePath(const CProjectState& xProject, const std::string& xPath,
                           CUserDialogsAbs& xDialogs);
