#pragma once
/// Every open of an existing file of the user's, for reading, locking, writing in place, copying or
/// keeping a backup: none of them may wait without limit, nor take anything but a regular file.
/// The name is first looked at, a link in its place not followed: a folder, a device, a FIFO or a
/// socket there is refused without being opened, as opening a FIFO waits for a writer and opening a
/// device may act on it. Only a regular file is then opened by that name for what the caller asks,
/// a link not followed and without waiting, and taken only while it is the file looked at. Where it
/// is not (the name was taken meanwhile, or a FUSE view numbers a file anew at each look), or the
/// open fails, the file's place is opened by itself (O_PATH), looked at, and a regular file opened
/// through that descriptor (/proc/self/fd). What took the name in the moment between a look and an
/// open by the name is opened without waiting, closed unread and refused. Whether what was opened is
/// the file looked at, and whether a name still names it, the one judge of that decides
/// (stillnamed.h). A regular file with a second name in a shared folder is refused as a planted link
/// is (IsSharedSecondName), unopened where the look shows it. A file another program
/// holds a kernel lease on (Samba's oplocks, an NFS server's delegations) answers EWOULDBLOCK, and
/// that same file is tried again every kLockRetry within the caller's wait budget, as a lock is
/// (support/files/lockwait.h), never one that took its name meanwhile; a holder that answers the
/// lease's break lets go within milliseconds. Once such a wait opened it, the name is judged again:
/// where another program's save took the name while the lease held, that file is opened instead. Files the
/// program makes (O_CREAT | O_EXCL) are not opened here. A file already open and judged is opened again for
/// other access only through ReopenUserFile, so that what was judged is what is read or written.

#include "stillnamed.h"
#include "support/files/lockwait.h"

#include <string>

#include <sys/stat.h>

/// What came of opening an existing file.
struct ROpenedFile {
    int File = -1;           ///< the file, open, or -1; the caller closes it
    int Error = 0;           ///< errno where it is not open: EWOULDBLOCK while another kept it throughout
    bool NotRegular = false; ///< a folder, a device, a FIFO or a socket is there
    bool SecondName = false; ///< a file of several names in a shared folder is there (Error EACCES)
    /// Other files kept taking the name as often as the caller's attempts let it look afresh (Error
    /// ESTALE), recorded where the open gave up.
    bool NameKeptChanging = false;
    /// ReopenUserFile where /proc is not mounted: another file has the name of the file to open again,
    /// which no name opens any more (Error ESTALE).
    bool NameTaken = false;
    struct stat Status {}; ///< the open file's status (as looked at, where refused)
};

/// Opens the file xName of the folder xFolder (a descriptor, O_PATH will do; AT_FDCWD for a name of
/// the current folder or an absolute one), a link in its place not followed (ELOOP), for xAccess
/// (O_RDONLY, O_RDWR), waiting for another program's lease out of xBudget. Each look afresh
/// at a name that another file took meanwhile spends one of xAttempts, the read's or write's whole
/// budget; once it is spent, the open gives up with NameKeptChanging.
ROpenedFile OpenUserFile(int xFolder, const std::string& xName, int xAccess, CWaitBudget& xBudget,
                         CAttempts& xAttempts);

/// OpenUserFile with looks afresh of its own, for an open that is all its caller does with the name.
ROpenedFile OpenUserFile(int xFolder, const std::string& xName, int xAccess, CWaitBudget& xBudget);

/// Opens the very file open as xFile, the file xName of the folder xFolder, again for xAccess, never
/// another that took its name: through this process's folder of descriptors, or where /proc is not
/// mounted by the name, taken only while it is that file (SameFile; else NameTaken). Another
/// program's lease is waited for as OpenUserFile waits for it.
ROpenedFile ReopenUserFile(int xFile, int xFolder, const std::string& xName, int xAccess,
                           CWaitBudget& xBudget);

/// What LockUserFile answers where the file had to be opened again for writing and another file took
/// its name meanwhile (ReopenUserFile's NameTaken): no errno, so that no file system's error is taken
/// for it. The caller looks at the name afresh.
inline constexpr int kNameTaken = -1;

/// Takes the exclusive lock (flock) on rFile, the file xName of the folder xFolder, open and judged,
/// out of xBudget, where its own file system keeps locks (LockWithinWhereKept), whose record goes
/// to rTrust: 0 once held, kNameTaken, or the errno. Where that file system grants such a lock only
/// on a file open for writing (NFS: EBADF), the very file is opened again for writing through rFile
/// (ReopenUserFile), which rFile then is, and locked so.
int LockUserFile(int& rFile, int xFolder, const std::string& xName, CWaitBudget& xBudget,
                 CFileSystemTrust*& rTrust);
