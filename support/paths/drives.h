#pragma once

#include <boost/filesystem/path.hpp>

#include <string>

/// A path object that knows its drive and whether it is absolute. Backslashes are taken as slashes.
class CFileSystem : public boost::filesystem::path {
public:
    /// The path of `xStr`, each backslash turned into a slash.
    explicit CFileSystem(const std::string& xStr);

    /// True when the path begins with a slash.
    bool IsAbsPath() const;

    /// The root name: a drive such as "C:" (a letter and a colon at the start) or a network name such
    /// as "//server" (when the path begins with exactly two slashes; "//" for the two alone); otherwise
    /// empty.
    std::string GetDrive() const;
};

/// True when `xPath` names a drive or a server (`C:`, `C:\site`, `\\server\share`): a path of another
/// system that this one cannot reach. It must never be read or written through, nor resolved against
/// a folder of this system.
bool IsUnreachablePath(const std::string& xPath);

/// `xPath` relative to the folder `xBase` when both are absolute and on the same drive (drive names
/// compared without regard to case); `xPath` unchanged when the base is not absolute or on another
/// drive. Throws CWhatError (the utilities' text 21, filled with path and base) when `xPath` is not
/// absolute.
std::string GetRelativePath(const std::string& xBase, const std::string& xPath);

/// `xPath` resolved against the folder `xBase`; a path with a drive is returned unchanged, an absolute
/// one with its backslashes turned into slashes.
std::string GetAbsolutePath(const std::string& xBase, const std::string& xPath);
