#pragma once
/// A whole copy of a file beside it, as a write keeps it of the old text before it writes: the
/// copy in place of a write in place, and the backup. It is one of the program's locked temporary
/// files (lockedfiles.h) until its maker names it, so that a kill midway leaves nothing that
/// looks like a copy. It is given the file's attributes before it gets any content, as the new file
/// of a replacement is, so that no one the file keeps out ever reads the text through the copy.
/// Where a failed write may show only at the close (support/files/trust.h), the copy is closed before
/// it counts as whole.

#include "attributes.h"
#include "support/files/trust.h"

#include <string>

/// Copies the whole content of xFile, from its start, into a new locked temporary file
/// of the folder xFolder (a descriptor), on the file system xTrust: it first takes the attributes
/// xAttributes of the file, or stays its maker's alone where they are not given or cannot all be
/// given (GiveAttributesOrKeepPrivate), and is synced when xDurable. Its descriptor, still locked,
/// with its name in the folder in xName; or -1 with errno set, xName empty and no file left.
int CopyBeside(int xFile, const RFileAttributes* xAttributes, int xFolder, bool xDurable,
               CFileSystemTrust& xTrust, std::string& xName);

/// Gives the copy xCopy the name xBackup (names in the folder xFolder, a descriptor), replacing
/// what has that name, and, when xDurable, syncs the folder so that the name outlives a crash. 0 or
/// the errno.
int NameBackup(int xFolder, const std::string& xCopy, const std::string& xBackup, bool xDurable);
