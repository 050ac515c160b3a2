#pragma once
/// Names derived from the path of a project file. Paths may use "/" or "\" as separators.

#include <string>

/// The folder of xPath: the path without its last component and the separator before it;
/// the root's own separator stays ("/x.wst" gives "/"). Empty for a bare file name.
std::string ExtractFileDir(const std::string& xPath);

/// The name of xPath's backup: its extension replaced by ".bak", or ".bak" appended when
/// it has none. A path that already ends in ".bak" gets ".bak" appended, so that a backup
/// never takes the project's own name.
std::string BackupFileName(const std::string& xPath);
