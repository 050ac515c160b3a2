#pragma once
/// File names between the program and the file system: the program holds paths as Windows-1252
/// text, as the project file stores them; the file system here names files in UTF-8. Every place
/// that opens, creates, renames, removes or inspects a file passes its path through FileSystemName.

#include <string>

/// The file system's name of the Windows-1252 path `xPath`: each byte as its character in UTF-8
/// (ASCII unchanged; the five bytes Windows-1252 leaves undefined become U+0081, U+008D, U+008F,
/// U+0090 and U+009D, so that every path has a name and no two paths share one).
std::string FileSystemName(const std::string& xPath);

/// The Windows-1252 path of the file system's name `xName`, the reverse of FileSystemName. False,
/// with `xPath` unchanged, when `xName` is no UTF-8 or holds a character Windows-1252 cannot hold.
bool PathFromFileSystem(const std::string& xName, std::string& xPath);

/// The Windows-1252 path of the file system's name `xName` where it has one, for a message; else
/// `xName` as it is.
std::string PathOfName(const std::string& xName);

/// True when the absolute Windows-1252 path `xPath` names a folder (a link to one included). A
/// relative path names none: it is never taken from the process's current folder.
bool IsFolder(const std::string& xPath);
