#pragma once
/// Which file a path names, so that two spellings of one file are known as one.

#include "site/model/projectstate.h"

#include <set>
#include <string>

/// A key that two paths share exactly when they name the same file: for an existing file its
/// device and file number (links and other spellings included), otherwise its normalized
/// absolute path.
std::string FileIdentity(const std::string& xPath);

/// The FileIdentity of each file the project is made from, which nothing the program writes for
/// it may overwrite: the project file (when it has one), the layout and every page's text file.
std::set<std::string> SourceFileIdentities(const CProjectState& xProject);
