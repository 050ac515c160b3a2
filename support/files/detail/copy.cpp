/*
 * Makes a locked temporary copy of a file beside it, attributes before content, and later gives
 * that copy a backup name.
 */
#include "copy.h"

#include "lockedfiles.h"
#include "writesteps.h"

#include <cerrno>

#include <unistd.h>

int CopyBeside(int xFile, const RFileAttributes* xAttributes, int xFolder, bool xDurable,
               CFileSystemTrust& xTrust, std::string& xName) {
    int copy = CreateLockedFile(xFolder, xTrust, 0600, xName);
    if (copy < 0) return -1;
    // Attributes go on while the copy is still empty and 0600, so no one reads text through it
    // that the original keeps from them.
    if (xAttributes) GiveAttributesOrKeepPrivate(copy, *xAttributes);
    int error = CopyContent(xFile, copy);
    if (error == 0 && xDurable && ::fsync(copy) != 0) error = errno;
    if (error == 0 && xTrust.ErrorsAtClose()) error = CloseForVerdict(copy);
    if (error == 0) return copy;
    ::unlinkat(xFolder, xName.c_str(), 0);
    ::close(copy);
    xName.clear();
    // Set last, as the unlink and close before it may change errno.
    errno = error;
    return -1;
}

int NameBackup(int xFolder, const std::string& xCopy, const std::string& xBackup, bool xDurable) {
    if (::renameat(xFolder, xCopy.c_str(), xFolder, xBackup.c_str()) != 0) return errno;
    if (xDurable) SyncFolder(xFolder);
    return 0;
}
