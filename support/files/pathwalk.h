#pragma once
/// Paths followed link by link as the kernel follows them where fs.protected_symlinks is 1, whatever
/// this machine's setting says (containers often leave it at 0). A link may be followed unless its
/// folder is sticky and writable by everyone (/tmp) and the link belongs neither to the user nor to
/// that folder's owner: another user's link there would let that user choose which of the user's
/// files a save overwrites, or where it makes one. Root is no exception. Each link met is judged
/// against the folder that holds it, a link in a folder of the path as much as one in the file's
/// place. A caller writes through the name this walk gives, so that the links judged are the links
/// written through, never resolved a second time by the kernel. The walk holds each folder open as
/// it reaches it (O_PATH) and takes the next component from there, a link not followed, so that no
/// folder swapped for a link meanwhile leads it elsewhere; it hands the last folder on, held.

#include "descriptor.h"

#include <string>

#include <sys/stat.h>
#include <sys/types.h>

/// True when the user xUser may follow the link whose own status (lstat) is xLink in the folder
/// whose status is xFolder.
bool MayFollowLink(const struct stat& xLink, const struct stat& xFolder, uid_t xUser);

/// True when the file xName of the folder xFolder (a descriptor, O_PATH will do; AT_FDCWD for a file
/// system name), whose own status is xFile, is a regular file with more than one name in a shared
/// folder (sticky and writable by everyone, or one that cannot be looked at). Such a name is taken as a
/// planted link is, whatever fs.protected_hardlinks says: another user may have given one of the user's files
/// a second name there, which would let that user choose a file that a read shows, or that a write in place
/// overwrites. A hard link names no maker, so none is excepted. The folder is looked at only for a file of
/// several names.
bool IsSharedSecondName(int xFolder, const std::string& xName, const struct stat& xFile);

/// The user whom the kernel asks about files on this thread's behalf (its file-system user id).
uid_t FileSystemUser();

/// Where a path leads.
struct RWalkedPath {
    /// The absolute path with each link met followed, "." and ".." taken out; from the first
    /// component that stops the walk on (one that does not exist, a file taken for a folder, a link
    /// refused), the rest taken as written, its ".." too, as the kernel goes no further either.
    std::string Name;
    int Error = 0;           ///< 0 where Name exists, else the errno of what stopped the walk
    std::string RefusedLink; ///< the link not followed (Error is EACCES), as the walk met it
    bool Linked = false;     ///< a link was followed on the way
    struct stat Status {};   ///< the status of the file Name names, where it exists
    /// The folder that holds Name's last component, open as the walk reached it (O_PATH), so that the
    /// caller opens, makes and renames there without a second walk; none where the walk stopped
    /// before the last component.
    CFileDescriptor Folder;
    /// What Name names, open as the walk reached it (O_PATH), where it exists.
    CFileDescriptor Place;
};

/// Follows the file system name xName (a relative one from the current folder) component by
/// component, each link only where MayFollowLink lets xUser follow it, and at most 40 links in all,
/// as the kernel does (ELOOP after that).
RWalkedPath WalkPath(const std::string& xName, uid_t xUser = FileSystemUser());

/// The last component of the file system name xName: what follows its last slash.
std::string LastComponent(const std::string& xName);

/// The folder part of the file system name xName, with its closing slash; empty for a bare name.
std::string FolderOf(const std::string& xName);

/// Makes xName (a file system name) name the file itself where a link leads to it, in its place or
/// in one of its folders, so that a save replaces the file and the links stay; the status of the
/// file in xStatus. A link that leads to no file yet makes xName name the place its links lead to,
/// where a save makes the file. xName is left as it is where no link is met. A link is followed only
/// where the kernel's rule for shared folders lets the user follow it (MayFollowLink): one it does
/// not is named in xRefusedLink (empty otherwise), xName stays, and the answer is false with errno
/// EACCES. False, with errno set, too when there is no such file: ENOENT where the file can be made,
/// any other (ELOOP for links that lead round in a loop) where the name cannot be saved through.
bool FollowLink(std::string& xName, struct stat& xStatus, std::string& xRefusedLink);
