#pragma once
/// The files a project is made from, which nothing the program writes for it may replace.

#include "site/files/samefile.h"
#include "site/model/projectstate.h"

/// The files `xProject` (which has a site) is made from: the project file once it has one, the layout
/// and every page's text file.
CStableFiles SourceFiles(const CProjectState& xProject, CNormalPaths& xNormal);
