#pragma once
/// Folders walked once (pathwalk.h) and held open, with what their walk met, so that a caller
/// that reads or writes many files of one folder (a run) judges its links, and looks up its file
/// system's record, once, and opens, makes and renames there relative to the folder it judged: no
/// folder swapped for a link after the walk leads it elsewhere.

#include "pathwalk.h"
#include "trust.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include <sys/types.h>

/// One folder, walked and held.
class CHeldFolder {
public:
    /// The folder the walk xWalked reached, one descriptor held; none is held where the walk stopped
    /// (Error), or where it reached no folder (ENOTDIR).
    explicit CHeldFolder(RWalkedPath xWalked);
    /// The folder open as xFolder (a walk's RWalkedPath::Folder), whose file system name is xName;
    /// its status is looked at.
    CHeldFolder(CFileDescriptor xFolder, const std::string& xName);
    /// The folder, open (O_PATH), or -1 where none is held.
    int Descriptor() const { return m_Walked.Place.Get(); }
    /// What the walk met: the folder's file system name, links followed, its status, and what
    /// stopped it; the folder that holds it is not held (RWalkedPath::Folder).
    const RWalkedPath& Walk() const { return m_Walked; }
    /// The folder's file system name with a closing slash, for the names of its files.
    const std::string& Name() const { return m_Name; }
    /// The record of the folder's file system, looked up once, at the first ask.
    CFileSystemTrust& Trust() const;

private:
    friend class CHeldFolders;
    /// As above, xTrust the record of its file system, known already.
    CHeldFolder(RWalkedPath xWalked, CFileSystemTrust& xTrust);

    RWalkedPath m_Walked;
    std::string m_Name;
    mutable CFileSystemTrust* m_Trust = nullptr;
};

/// The folder xName (a file system name, a relative one from the current folder) walked as the user
/// xUser, and held.
std::shared_ptr<const CHeldFolder> HoldFolder(const std::string& xName, uid_t xUser = FileSystemUser());

/// The folders one caller works in, each walked at its first ask and held from then on, as many as
/// the process may hold open beside its other files (a quarter of RLIMIT_NOFILE, one descriptor
/// each); a folder beyond those is walked at each ask, and refused (ESTALE) where it no longer leads
/// where it led at first: to another device, or on the same one to another folder, told by its number
/// where its file system's record trusts numbers (CFileSystemTrust::StableNumbers), else by the record
/// itself (another mount: a stick mounted anew).
class CHeldFolders {
public:
    /// Walks as the user xUser, asked once.
    explicit CHeldFolders(uid_t xUser = FileSystemUser());
    /// The folder xName (a file system name, with or without its closing slash).
    std::shared_ptr<const CHeldFolder> Folder(const std::string& xName);
    /// The user the folders are walked as.
    uid_t User() const { return m_User; }

private:
    /// A walk beyond the held ones, checked against the first walk of its folder, xFirst.
    std::shared_ptr<const CHeldFolder> WalkAgain(const std::string& xName, const CHeldFolder& xFirst);

    const uid_t m_User;
    const std::size_t m_MostHeld;
    std::size_t m_Held = 0;
    std::unordered_map<std::string, std::shared_ptr<const CHeldFolder>> m_Folders; ///< by name, no slash
};
