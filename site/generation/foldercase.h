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

/// Asks the folder itself: a probe file is made there, looked for under another case, and removed.
/// The probe is one of the program's locked temporary files (utlleftovers.h), so that one a kill
/// left behind goes with the next clean-up. A folder the probe cannot be made in is taken to ignore
/// case: nothing can be written there anyway, and a probe that failed for a passing reason must
/// not let one file be taken for two. Each call probes again; callers keep what they learn.
class CProbedFolderCase final : public CFolderCaseAbs {
public:
    bool IgnoresCase(const boost::filesystem::path& xFolder) override;
};

/// The probe, for callers that are given none.
CFolderCaseAbs& ProbedFolderCase();

/// The file system's name xName (UTF-8) with its letters folded to lower case, as a folder that
/// ignores case compares it: every letter Windows-1252 holds (A-Z, the Latin-1 letters, and
/// \x8A, \x8C, \x8E, \x9F), and in a name Windows-1252 cannot hold, A-Z only. Folding more than a
/// folder does refuses at worst a name that would have been a file of its own; folding less
/// would let two pages write one file.
std::string FoldedName(const std::string& xName);

/// The file system's path xPath with each of its components folded as FoldedName folds it.
std::string FoldedPath(const std::string& xPath);
