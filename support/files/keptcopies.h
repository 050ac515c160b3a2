#pragma once
/// The copies of a file's old text that a write in place keeps beside the file while it overwrites
/// it ("NAME.quill-old-PID-N"), and the finding of those that an interrupted write left behind.
/// A copy takes its name only once it is complete, and its writer holds a lock (flock) on it and
/// on the file itself until the file is whole again and the copy gone. So a copy whose lock and
/// whose file's lock are both free was left by a writer that is gone, however it ended: its file may
/// be torn, and the copy holds the file's whole previous text. Where the file system keeps no locks,
/// or a lock cannot be asked for, nothing shows a living writer, and a copy is taken as left: a
/// copy wrongly named is less harm than one kept hidden. So is one whose writer reached its folder
/// through another spelling on a FUSE view of a USB stick, where its locks are not seen here
/// (caseprobe.h); no probe is spent on that. Nothing here removes a copy; it may hold
/// the only whole text.

#include "heldfolders.h"

#include <memory>
#include <string>
#include <vector>

/// A copy that an interrupted write left: the paths (Windows-1252 where they can be) of the file
/// and of the copy of its previous text.
struct RKeptCopy {
    std::string File;
    std::string Copy;
    bool BesideMount = false; ///< the file is mounted over its name (IsMountedOver)
    bool operator==(const RKeptCopy&) const = default;
};

/// True when the file xName of the folder xFolder (a descriptor; AT_FDCWD for a file system name) is
/// mounted over its name from elsewhere, as a bind mount or a container's volume of one file is: a
/// copy beside it lies in the folder of the mount point, which may not outlive the container, not
/// beside the file itself.
bool IsMountedOver(int xFolder, const std::string& xName);

/// The beginning of the names of the copies of the file xName (a name in its folder, or a file
/// system name).
std::string KeptCopyStem(const std::string& xName);

/// Notes that the user has been told of the copy xCopy (a file system name), open as xCopyFile, in
/// the report of the write that left it: it is not named again.
void NoteCopyNamed(const std::string& xCopy, int xCopyFile);

/// The copies beside the file xPath (Windows-1252; a link is followed where a save follows it,
/// none are looked for through one it refuses) that a write left whose
/// writer is gone, and that this process has not named before: from now on they count as named,
/// so that each is named once per run of the program. A copy is told by its name and its file
/// together, as a later copy may take the name of one named before (its writer had the same
/// process id, in another PID namespace).
std::vector<RKeptCopy> LeftCopiesOf(const std::string& xPath);

/// The copies in one folder, listed once, for a caller that writes many of its files (a run).
class CKeptCopies {
public:
    /// Lists the folder xFolder, held; a folder that cannot be listed holds none.
    explicit CKeptCopies(std::shared_ptr<const CHeldFolder> xFolder);
    /// Adds to xFound the copies of the file xName (its name in the folder) as LeftCopiesOf gives
    /// them.
    void CollectLeft(const std::string& xName, std::vector<RKeptCopy>& xFound) const;

private:
    std::shared_ptr<const CHeldFolder> m_Folder;
    std::vector<std::string> m_Copies; ///< the names in it that are named as copies, sorted
};
