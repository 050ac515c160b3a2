#pragma once
/// Opening a project file: its text is parsed by the project-file reader and the parse tree
/// fills the project state (site record, page tree, site-wide tables, file name and folders).

#include "site/model/projectstate.h"
#include "site/program/userdialogs.h"

#include <string>

/// Reads the project file xPath into xProject, under a shared lock (EReadLock), so that a file a
/// save is half-way through writing in place is never opened. False after reporting ReadErrorText,
/// with the project unchanged, when the file cannot be read (another program kept it locked);
/// false after reporting txtCouldNotOpenFile with the path, with the project emptied, when its
/// text holds nothing below its root. The project keeps the file's absolute path (a relative xPath
/// names a file of the current folder, as on a command line) as it is spelled, or, where a ".." in
/// it steps back over a link, with its folder resolved as the kernel resolved it in opening the
/// file; and the file's stamp, for a save over it later. Stored paths are resolved against its
/// folder. A file that cannot be parsed or read into the tables is reported (txtCouldNotParse, the
/// path, the error) and leaves the project empty and tied to no file, so that no fragment can be
/// saved over the original; true then, as the report is made. After a load the project counts as
/// unchanged while every record is marked modified. An empty xPath names no file: false after
/// reporting txtNoProjectFile, the project unchanged.
bool LoadWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath);
