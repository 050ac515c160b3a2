#pragma once
/// The files a project is made from, which nothing the program writes for it may replace, and paths
/// compared as the file system tells files apart, so that two spellings of one file are known as one:
/// through a linked folder, or, in a folder that ignores case, in another case.

#include "site/generation/foldercase.h"
#include "site/model/projectstate.h"

#include <boost/filesystem/path.hpp>

#include <sys/types.h>

#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

/// Where an absolute path leads: the folder it names a file in and the file's name there.
struct RNormalPath {
    std::string Folder;                 ///< the folder's identity where it exists, else its resolved path
    boost::filesystem::path FolderPath; ///< the folder's path, links followed as far as it exists
    std::string Name;                   ///< the file's name in it, as the file system writes it
    /// The file's path, its folder resolved.
    boost::filesystem::path Path() const { return FolderPath / Name; }
};

/// Absolute paths as the file system resolves them: a link in the file's place followed (as the
/// replacement of a file follows it), "." and ".." taken out, and the folder known by its identity
/// (device and number) where it exists, so that a linked folder or another mount of it is one
/// folder. Folders are never replaced by a run, so their identity is stable; files are known by
/// their names here, as another program, or another run of this one, may replace them meanwhile.
/// Each folder is resolved, and its case rule asked, once per object.
class CNormalPaths {
public:
    /// xFolderCase tells which folders ignore case.
    explicit CNormalPaths(CFolderCaseAbs& xFolderCase) : m_FolderCase(xFolderCase) {}
    /// Where the absolute path `xPath` leads.
    RNormalPath operator()(const std::string& xPath);
    /// True when the folder of `xPath` ignores case.
    bool IgnoresCase(const RNormalPath& xPath);

private:
    const RNormalPath& Folder(const boost::filesystem::path& xFolder);

    CFolderCaseAbs& m_FolderCase;
    std::unordered_map<std::string, RNormalPath> m_Folders; ///< each folder met: its key and path
    std::unordered_map<std::string, bool> m_IgnoresCase;    ///< by folder key, each folder asked
};

/// Files told apart by their paths alone: one name in one folder is one file, and in a folder that
/// ignores case, so are names that differ only in case. A folder's rule is asked only when two such
/// names meet in it.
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
    /// The names added in one folder, as written and folded.
    struct RNames {
        std::unordered_set<std::string> Written, Folded;
    };
    /// Whether `xNames` holds the name `xPath`, folded as `xFolded`, as the folder tells names apart.
    bool Holds(const RNames& xNames, const RNormalPath& xPath, const std::string& xFolded) const;

    CNormalPaths& m_Normal;
    std::unordered_map<std::string, RNames> m_Folders;
};

/// Files that no run replaces, told apart by their paths and, where they exist, also by their
/// identity, which finds one reached through a hard link, or through another spelling where the
/// file system gives one number for both (FUSE views may not: there the names decide).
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

/// The files `xProject` (which has a site) is made from: the project file once it has one, the layout
/// and every page's text file.
CStableFiles SourceFiles(const CProjectState& xProject, CNormalPaths& xNormal);
