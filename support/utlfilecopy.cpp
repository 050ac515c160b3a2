/*
 * Copies an open file into a fresh locked file in a folder and later gives that copy a backup
 * name. Either step can make its result durable by syncing it.
 */
#include "utlfilecopy.h"

#include "utlfilesteps.h"
#include "utllockedfiles.h"

#include <cerrno>

#include <unistd.h>

int CopyBeside(int xFile, const RFileAttributes* xAttributes, const std::string& xFolder, bool xDurable,
               CFileSystemTrust& xTrust, std::string& xName) {
    // The file is created 0600 and gets its attributes only afterwards.
    const int copy = CreateLockedFile(xFolder, 0600, xName, nullptr, &xTrust);
    if (copy < 0) return -1;
    if (xAttributes) GiveAttributesOrKeepPrivate(copy, *xAttributes);
    int error = CopyContent(xFile, copy);
    if (error == 0 && xDurable && ::fsync(copy) != 0) error = errno;
    if (error == 0) return copy;
    ::unlink(xName.c_str());
    ::close(copy);
    xName.clear();
    errno = error;
    return -1;
}

int NameBackup(const std::string& xCopy, const std::string& xBackup, bool xDurable) {
    if (::rename(xCopy.c_str(), xBackup.c_str()) != 0) return errno;
    // Syncs the folder so that the rename itself survives a crash.
    if (xDurable) SyncFolder(FolderOf(xBackup));
    return 0;
}
