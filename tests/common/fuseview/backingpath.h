#pragma once
/// Where a path of the view lies in its backing folder.

#include "tests/common/fuseview/viewsettings.h"

#include <string>

/// The backing path of xPath, a path of the view ("/" its root). Where the view folds case, each
/// component names the entry of its folder that matches it ignoring ASCII case, the one spelled
/// exactly first; a component that matches none is kept as given, for a file about to be made.
std::string BackingPath(const RViewSettings& xSettings, const char* xPath);
