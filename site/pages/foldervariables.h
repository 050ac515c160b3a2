#pragma once
/// What a folder variable stands for in a generated page: its web folder for the web server,
/// its local folder for the built-in viewer.

#include "site/model/foldertable.h"
#include "site/model/projectstate.h"

#include <string>

/// The site's target folder made absolute; the project folder when there is no site.
std::string AbsoluteTargetFolder(const CProjectState& xProject);

/// The value of a folder variable, followed by "/": for the viewer (xForViewer) the row's
/// local folder made absolute against xTargetFolder, else its web folder.
std::string FolderVariableValue(const CFolderRow& xRow, bool xForViewer, const std::string& xTargetFolder);
