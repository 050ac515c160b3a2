#pragma once
/// Paths compared as the file system tells files apart, so that two spellings of one file are known
/// as one: through a linked folder, or, in folders that ignore case, in another case; and sets of
/// files told apart so.

#include "site/files/foldercase.h"
#include "support/files/heldfolders.h"

#include <sys/types.h>

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

/// Where an absolute path leads, and the file there.
struct RNormalPath {
    /// The file system's path: links followed as far as it exists and as a save follows them (a link
    /// refused taken as written, and all after it), "." and ".." out up to where the kernel stops.
    std::string Path;
    std::string Folded;                              ///< Path with each component folded (FoldedPath)
    std::optional<std::pair<dev_t, ino_t>> Identity; ///< the file's device and number, where it exists
    /// A link on the way, in the path's place or in its folders, is followed: Path, not the path as
    /// given, names the file a save writes.
    bool Linked = false;
    /// A link on the way that a save refuses (support/files/pathwalk.h), the file system's name; empty for
    /// none.
    std::string RefusedLink;
    /// The file is a regular file with a second name in a shared folder, which a save refuses as it
    /// refuses a link (IsSharedSecondName).
    bool SecondName = false;
};

/// Absolute paths as a save follows them (WalkPath): links followed as far as the path exists (a link
/// in the file's place too, as the replacement of a file follows it), but never one that the
/// kernel's rule for shared folders refuses, "." and ".." taken out. Two paths
/// lead to one place when they agree component by component, a component in another case counting
/// as the same where its folder ignores case. The path is the key, never the identity of a folder:
/// a FUSE view (exFAT) gives each spelling of one folder a number of its own. Each folder is walked
/// once, and held (support/files/heldfolders.h), and its case rule asked at most once, only when two
/// spellings meet in it; each file that is no link is looked at once per call.
class CNormalPaths {
public:
    /// xFolderCase tells which folders ignore case; xFolders holds the folders walked, for a caller
    /// that reads and writes in them after (a run).
    CNormalPaths(CFolderCaseAbs& xFolderCase, CHeldFolders& xFolders)
        : m_FolderCase(xFolderCase), m_Folders(xFolders) {}
    /// Where the path `xPath` (Windows-1252; a relative one from the current folder, as the kernel
    /// takes it) leads.
    RNormalPath operator()(const std::string& xPath);
    /// True when the paths `xOne` and `xOther` (RNormalPath::Path), whose folded forms are equal, lead
    /// to one place: every folder in which their components differ ignores case.
    bool SamePlace(const std::string& xOne, const std::string& xOther);

private:
    bool IgnoresCase(const std::string& xFolder);

    CFolderCaseAbs& m_FolderCase;
    CHeldFolders& m_Folders;
    std::unordered_map<std::string, bool> m_IgnoresCase; ///< each folder asked, by its resolved path
};

/// Files told apart by their paths alone (CNormalPaths::SamePlace). A folder's rule is asked only
/// when two spellings meet in it.
class CFileNames {
public:
    explicit CFileNames(CNormalPaths& xNormal) : m_Normal(xNormal) {}
    /// Adds the file `xPath` names. Asks no folder's rule.
    void Add(const RNormalPath& xPath);
    /// True when `xPath` names a file added.
    bool Contains(const RNormalPath& xPath) const;
    /// Adds the file `xPath` names unless one added is that file; true when it was added.
    bool Insert(const RNormalPath& xPath);

private:
    /// True when `xPaths`, added with the folded form of `xPath`, hold the file it names.
    bool Holds(const std::vector<std::string>& xPaths, const RNormalPath& xPath) const;

    CNormalPaths& m_Normal;
    std::unordered_map<std::string, std::vector<std::string>> m_Paths; ///< the paths added, by folded form
};

/// Files that no run replaces, told apart by their paths and, where they exist, also by their
/// identity, which finds one reached through a hard link or a bind mount. The identity only adds:
/// FUSE views may give each spelling of one file a number of its own, and there the paths decide.
class CStableFiles {
public:
    explicit CStableFiles(CNormalPaths& xNormal) : m_Names(xNormal) {}
    /// Adds the file `xPath` names.
    void Add(const RNormalPath& xPath);
    /// True when `xPath` names a file added, by its path or its identity.
    bool Contains(const RNormalPath& xPath) const;

private:
    CFileNames m_Names;
    std::set<std::pair<dev_t, ino_t>> m_Identities;
};

/// The absolute path `xPath` (Windows-1252) as a save follows it (WalkPath): links followed as far
/// as it exists, "." and ".." taken out. `xPath` itself where the result has no Windows-1252 name.
std::string RealPath(const std::string& xPath);
