#pragma once
/// The steps of writing a file safely, on open descriptors: a file of a fresh name, whole writes,
/// whole copies, and the owner and mode of another file. Each step answers 0 or the errno of its
/// failure, so that the caller can name the system's reason.

#include <cstddef>
#include <string>

#include <sys/stat.h>

/// Creates the file xStem + process id + "-" + counter + xEnd under a counter not yet taken (no
/// existing file is ever opened), for reading and writing with the permissions xMode less the
/// umask; its descriptor with its name in xName, or -1 with errno set and xName empty.
int CreateFreshFile(const std::string& xStem, const std::string& xEnd, mode_t xMode, std::string& xName);

/// Writes the xCount bytes at xText to xFile, resuming after interruptions and short writes; a
/// disk that takes no more bytes fails with ENOSPC.
int WriteAll(int xFile, const char* xText, std::size_t xCount);

/// Writes to xTo what remains to be read of xFrom.
int CopyContent(int xFrom, int xTo);

/// Gives xFile the owner, group and permissions of xOld: the owner and group first, as a change
/// of them clears the set-id bits; only what differs is changed, so that a user who owns both
/// files needs no privilege.
int TakeOwnerAndMode(int xFile, const struct stat& xOld);
