#pragma once
/// What a user set on a file, as a save must keep it: owner, group, permission bits and extended
/// attributes, the access ACL among them ("system.posix_acl_access"). Giving them to another file
/// may fail in part (only root gives a file away; some file systems keep no modes or no attributes),
/// so the verdict is what the file has afterwards, read back, never what a call returned.

#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

/// The attributes of one file. A file system that keeps no extended attributes reads as none.
struct RFileAttributes {
    uid_t Owner = 0;
    gid_t Group = 0;
    mode_t Mode = 0;                                           ///< the permission bits, 07777 at most
    std::vector<std::pair<std::string, std::string>> Extended; ///< names with values, sorted by name

    bool operator==(const RFileAttributes&) const = default;
};

/// The attributes of the file open as xFile, whose status is xStatus. False when its extended
/// attributes cannot be read.
bool ReadAttributes(int xFile, const struct stat& xStatus, RFileAttributes& xAttributes);

/// ReadAttributes of the file held by its place as xPlace (O_PATH), which takes no calls on its
/// descriptor: read through this process's folder of descriptors (/proc/self/fd), which names that
/// file, never whatever has its name by now, and without opening it, so that no lease of another
/// program's on it is broken. It cannot be read where /proc is not mounted (DescriptorFolder).
bool ReadAttributesOfPlace(int xPlace, const struct stat& xStatus, RFileAttributes& xAttributes);

/// Gives the file open as xFile, whose attributes are xNow, the attributes xWanted, changing only
/// what differs, so that the file is never open to more people on the way than at its start or its
/// end: attributes xWanted lacks are removed first (a folder's default ACL gives a new file an ACL
/// of its own), then owner and group (a change of them clears the set-id bits), then the extended
/// attributes (setting an ACL sets the permission bits from it), then, where all of those were
/// given, the mode. True when the file has exactly xWanted afterwards, as read back.
bool GiveAttributes(int xFile, const RFileAttributes& xNow, const RFileAttributes& xWanted);

/// True when writing content to a file takes some of xAttributes away, as the kernel does with the
/// set-id bits (for a writer without the right to keep them) and a file capability (for anyone):
/// they are given once the content is written.
bool LostByWrites(const RFileAttributes& xAttributes);

/// Gives a copy of a file, open as xFile and still its maker's alone, the attributes xWanted of its
/// original, so that everyone who can read the original can read the copy, and no one else but the
/// copy's maker. The copy takes the original's owner and group as far as its maker may give them
/// (root both, a member of the group that group) and keeps its own where not. Where it cannot have
/// all of xWanted, it takes a mode and, where ACLs are kept, an ACL that let in whom the original
/// lets in, its owner and its group among them, with the owner and group the copy has (acl.h);
/// where that fails too, it is left to its maker alone, without an ACL.
void GiveAttributesOrKeepPrivate(int xFile, const RFileAttributes& xWanted);
