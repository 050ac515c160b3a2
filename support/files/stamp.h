#pragma once
/// What a file was when a program part loaded it, so that a later save can tell whether the file
/// changed on disk since: its identity (device and number), its size, its modification time and
/// its change time. A save by rename gives the file a new number, a write in place a new time, and
/// an editor of another program either of them.
///
/// The identity counts only where the file system keeps a file's number for as long as the file
/// exists (trust.h): a FUSE view (exFAT, sshfs), the kernel's own vfat and exFAT and
/// an overlay number a file anew once the kernel forgot it or copied it up, though nothing changed.
/// There the times and the size decide, and the change time stands in for the identity: a file put
/// in the place by a rename has its own, even where its maker set the modification time back. A
/// change that keeps the size and falls within one tick of such a file system's clock (2 s on FAT)
/// goes unseen there.

#include "trust.h"

#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

/// The state of one file as the file system reports it.
struct RFileStamp {
    dev_t Device = 0;
    ino_t Number = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{}; ///< the change time: of the content or of the attributes
    /// The file had a name when stamped. One whose last name had gone (a file another program's save
    /// replaced, read on through a descriptor) is not the file that took its name since, whatever
    /// their times say: its stamp matches no file.
    bool Named = true;

    bool operator==(const RFileStamp& xOther) const;
};

/// The stamp of the file described by xStatus.
RFileStamp StampOf(const struct stat& xStatus);

/// True when the file now, xNow, is still the file loaded, xLoaded, as far as the file system of
/// its folder, xTrust, can tell (see above); never where xLoaded had no name.
bool IsUnchanged(const RFileStamp& xLoaded, const RFileStamp& xNow, const CFileSystemTrust& xTrust);

/// The stamp of the file the Windows-1252 path xPath names, a link followed, fresh (FreshStatus);
/// none when there is no such file or it cannot be inspected.
std::optional<RFileStamp> FileStampOf(const std::string& xPath);

/// The status of the file named xName (a file system name, a link followed) as its file system has
/// it now. A FUSE view, NFS or SMB is asked again, where the kernel would answer from what it keeps
/// of the file for a while (a second on FUSE, seconds on NFS), which misses a change made through
/// another spelling of the file on a FUSE view of a stick, or on another machine. False with errno
/// set where it cannot be asked.
bool FreshStatus(const std::string& xName, struct stat& xStatus);

/// FreshStatus of the file open as xFile.
bool FreshStatus(int xFile, struct stat& xStatus);

/// FreshStatus of the file xName of the folder xFolder (a descriptor), a link in its place not
/// followed: its own status is given.
bool FreshStatusAt(int xFolder, const std::string& xName, struct stat& xStatus);
