#pragma once
/// Files the program leaves behind only when it is killed while writing: their names carry the id
/// of the process that made them, so that a later process can tell them from files of its own, of
/// another running process, or of the user.

#include <string>

/// How such a file is named: Prefix, the process id in decimal, then Suffix, in which a '#' stands
/// for one or more digits (a counter).
struct RLeftoverName {
    std::string Prefix;
    std::string Suffix;
};

/// Removes from the folder xFolder (a file system name) each regular file named as xPattern whose
/// process no longer runs. Files of a running process, files named otherwise, links and folders
/// stay; a folder that cannot be read is left alone.
void RemoveLeftovers(const std::string& xFolder, const RLeftoverName& xPattern);
