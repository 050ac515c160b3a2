#pragma once
/// The files a project is made from, which nothing the program writes for it may replace, and paths
/// compared as the file system resolves them, so that two spellings of one file are known as one.

#include "site/model/projectstate.h"

#include <boost/filesystem/path.hpp>

#include <string>
#include <unordered_map>
#include <unordered_set>

/// Absolute paths as the file system resolves them: links followed as far as a path exists (as the
/// replacement of a file follows a link in its place), "." and ".." taken out, so that two spellings
/// of one file, through a linked folder or not, give one text. Decided on the paths, never on the
/// identity of files on the disk, which another program, or another run of this one, may replace
/// meanwhile. Each folder is resolved once per object.
class CNormalPaths {
public:
    /// The normal form of the absolute path `xPath`.
    std::string operator()(const std::string& xPath);

private:
    const boost::filesystem::path& Folder(const boost::filesystem::path& xFolder);

    std::unordered_map<std::string, boost::filesystem::path> m_Folders; ///< each folder met, resolved
};

/// The normal forms of the files `xProject` (which has a site) is made from: the project file once it
/// has one, the layout and every page's text file.
std::unordered_set<std::string> SourceFiles(const CProjectState& xProject, CNormalPaths& xNormal);
