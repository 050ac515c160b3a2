#pragma once
/// Whether a folder takes names that differ only in case for one file, as a USB stick (vfat,
/// exFAT), an SMB share or a case-folding view does, and the form in which names are compared
/// there.

#include <boost/filesystem/path.hpp>

#include <string>

/// The case rule of folders.
class CFolderCaseAbs {
public:
    virtual ~CFolderCaseAbs() = default;
    /// True when the folder xFolder (as the file system names it) ignores the case of names.
    virtual bool IgnoresCase(const boost::filesystem::path& xFolder) = 0;
};

/// Asks the folder itself, as the record of its file system keeps the answer (FolderCaseOf). A
/// folder the probe cannot be made in is taken to ignore case: nothing can be written there anyway,
/// and a probe that failed for a passing reason must not let one file be taken for two.
class CProbedFolderCase final : public CFolderCaseAbs {
public:
    bool IgnoresCase(const boost::filesystem::path& xFolder) override;
};

/// The probe, for callers that are given none.
CFolderCaseAbs& ProbedFolderCase();

/// The file system's name xName (UTF-8) with its letters folded to lower case, as a folder that
/// ignores case compares it: in a name Windows-1252 holds, every letter it holds (A-Z, the Latin-1
/// letters, and \x8A, \x8C, \x8E, \x9F); in any other, every letter, by Unicode's simple case
/// mappings (lower case of the upper case, as such a folder compares names upper-cased), or A-Z
/// only in a name that is no UTF-8 or on a system without those mappings. Folding more than a
/// folder does refuses at worst a name that would have been a file of its own; folding less would
/// let two pages write one file.
std::string FoldedName(const std::string& xName);

/// The file system's path xPath with each of its components folded as FoldedName folds it.
std::string FoldedPath(const std::string& xPath);
