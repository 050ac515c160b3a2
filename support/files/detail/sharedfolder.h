#pragma once
/// Folders shared as /tmp is: sticky and writable by everyone, where any user may make a name, a
/// link or a second name of a file, and the kernel's rule for such folders decides whose a user
/// may follow (support/files/pathwalk.h).

#include <string>

#include <sys/stat.h>

/// True when the folder whose status is xFolder is shared as /tmp is: sticky and writable by everyone.
bool IsSharedFolder(const struct stat& xFolder);

/// True when the file xName of the folder xFolder (a descriptor, O_PATH will do; AT_FDCWD for a file
/// system name) lies in a shared folder (IsSharedFolder), or in one that cannot be looked at.
bool InSharedFolder(int xFolder, const std::string& xName);
