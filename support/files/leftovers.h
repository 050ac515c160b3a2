#pragma once
/// The removal of the program's temporary files (detail/lockedfiles.h) that a killed process left
/// behind: a file whose lock no living process holds.

#include "heldfolders.h"

/// Removes from the folder xFolder, held, each regular file of the temporary naming
/// whose lock this process can take at once. Locked files, files named otherwise (among them the
/// ".quill-PID-N.tmp" files of older versions, which lock nothing and so prove nothing), links and
/// folders stay; a folder that cannot be read is left alone, and so is every file of a file system
/// that keeps no locks, since there no lock proves its maker gone. So is every file of a folder
/// where a name in another case shows a file under another identity (a FUSE view of a USB stick;
/// ProbeFolderCase), or that cannot be probed: its maker may hold its lock through another
/// spelling of the folder, unseen here. A folder is probed only when a file could otherwise go.
void RemoveLeftovers(const CHeldFolder& xFolder);
