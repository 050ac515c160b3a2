#pragma once
/// The steps of writing a file safely, on open descriptors: a file of a fresh name, whole writes,
/// whole copies and locks. Each step answers 0 or the errno of its failure, so that the caller can
/// name the system's reason.

#include "support/files/trust.h"

#include <cstddef>
#include <string>

#include <sys/stat.h>

/// Makes the renames in the folder xFolder (a descriptor, O_PATH will do) durable; a folder that
/// cannot be synced changes nothing.
void SyncFolder(int xFolder);

/// The name xStem + process id + "-" + counter + xEnd, under a counter this process has not used.
std::string NextFreshName(const std::string& xStem, const std::string& xEnd);

/// Creates the file NextFreshName(xStem, xEnd) in the folder xFolder (a descriptor) under a counter
/// not yet taken (no existing file is ever opened), for reading and writing with the permissions
/// xMode less the umask; its descriptor with its name in xName, or -1 with errno set and xName
/// empty.
int CreateFreshFile(int xFolder, const std::string& xStem, const std::string& xEnd, mode_t xMode,
                    std::string& xName);

/// Writes the xCount bytes at xText to xFile, resuming after interruptions and short writes; a
/// disk that takes no more bytes fails with ENOSPC. xWritten, where given, is set to whether any
/// byte went into the file, failure or not.
int WriteAll(int xFile, const char* xText, std::size_t xCount, bool* xWritten = nullptr);

/// Writes to xTo the whole content of xFrom, read from its start whatever its offset.
int CopyContent(int xFrom, int xTo);

/// Closes the file open as rFile for the verdict of the close, which some file systems give only
/// then (support/files/trust.h), and goes on with a second descriptor of it, made first, in rFile, so
/// that the file stays open, and locked, for what comes after. 0 or the errno of the close.
int CloseForVerdict(int& rFile);

/// Takes the lock xOperation (flock: LOCK_EX or LOCK_SH, LOCK_NB to not wait) on xFile, resuming
/// after interruptions.
int LockFile(int xFile, int xOperation);

/// 0 where xError, the error of a lock on a file of the file system xTrust, says that it keeps no
/// locks, which xTrust then records (CFileSystemTrust::NoteNoLocks); else, and where xTrust does not
/// take that from it (a local file system), xError.
int NotedWhereNoLocks(int xError, CFileSystemTrust& xTrust);

/// LockFile on xFile, a file of the file system xTrust: 0 once held, and 0 at once where that file
/// system keeps no locks (learned from the first lock it refused so), since there no lock can tell
/// a living writer from a dead one, nor keep two writers apart, and the file goes unlocked.
int LockWhereKept(int xFile, int xOperation, CFileSystemTrust& xTrust);
