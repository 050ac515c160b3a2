#pragma once
/// Which file a path names, so that two spellings of one file are known as one.

#include <string>

/// A key that two paths share exactly when they name the same file: for an existing file its
/// device and file number (links and other spellings included), otherwise its normalized
/// absolute path.
std::string FileIdentity(const std::string& xPath);
