#pragma once
/// Which stored paths of a project this system can read and write through. A relative path is
/// resolved against the project's folder only, never against the process's current folder.

#include "site/model/projectstate.h"

#include <string>

/// True when the stored path xPath can be reached here: it names no drive or server (a path made
/// on another system, kept as it stands), and when it is relative the project has an absolute
/// folder to resolve it against, which a new project has not until it is saved.
bool IsReachable(const CProjectState& xProject, const std::string& xPath);
