#pragma once
/// The program's temporary files. Such a file has a name no person would choose
/// (".quill-PID-N.locked.tmp") and is locked (flock) by the process that made it for as long as
/// that process keeps it. The lock, not the process number in the name, tells a living file from a
/// leftover (support/files/leftovers.h): a lock belongs to the open file, so it holds across PID namespaces
/// and containers, where a process number means another process or none, and it goes when its
/// process ends, however that ends.

#include "support/files/trust.h"

#include <string>

#include <sys/stat.h>
#include <sys/types.h>

/// Creates in the folder xFolder (a descriptor), whose file system's record is xTrust, a new
/// temporary file, for reading and writing with the permissions xMode less the umask, and locked
/// until the descriptor and every copy of it is closed. Its descriptor with its name in the folder
/// in xName and, where xStatus is given, its status there, or -1 with errno set, xName empty and no
/// file left. No clean-up can take the file from its first moment on. On a file system that keeps
/// no locks the file goes unlocked; a lock refused for another reason fails at once.
int CreateLockedFile(int xFolder, CFileSystemTrust& xTrust, mode_t xMode, std::string& xName,
                     struct stat* xStatus = nullptr);

/// True when xName (a name in a folder, without the folder) is one of the temporary files' names.
bool IsLockedFileName(const std::string& xName);
