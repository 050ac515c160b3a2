#pragma once
// System calls of the write layer interposed in the support tests, so that a test can make a file
// system or another program do something at one precise moment: a FUSE view that numbers a file
// anew at each look, a look that catches a file with one name fewer, NFS that grants an exclusive
// lock only on a file open for writing, fusefat keeping part of a write it answers with an error, a
// full disk.
// Each is off until a test turns it on; the test turns it off again.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

/// A file's identity: device and number.
using TFileId = std::pair<dev_t, ino_t>;

/// While on, each look at a file by its name (fstatat, statx) gives it a number it never had, as a
/// FUSE view that forgets a file between two looks numbers it anew; only names that hold
/// g_RenumberedNames, where it is not empty. g_Renumbered counts the looks so renumbered.
inline std::atomic<bool> g_Renumbering = false;
inline std::string g_RenumberedNames;
inline std::atomic<unsigned> g_Renumbered = 0;

/// Runs after each look at a file by its name (fstatat, statx) while it is set.
inline std::function<void()> g_AfterLook;

/// While on, a look by name at a regular file of several names shows it with one name fewer, as the
/// kernel shows a file through a name that another file is taking from it in that moment.
inline std::atomic<bool> g_OneNameFewer = false;

/// While on, an exclusive lock (flock) asked through a descriptor open for reading only fails with
/// EBADF, as NFS refuses it, and g_AtLockRefused runs at the first such refusal; the files locked
/// exclusively through a descriptor open for writing are noted in g_LockedForWriting.
inline std::atomic<bool> g_LocksNeedWriting = false;
inline std::function<void()> g_AtLockRefused;
inline std::vector<TFileId> g_LockedForWriting;

/// Runs at each lock (flock) asked while it is set, with the number of locks asked since it was set
/// (1 for the first), before the lock is asked.
inline std::function<void(int xLocks)> g_AtLock;
inline std::atomic<int> g_LocksAsked = 0;

/// Runs once, before the next write (write) to the file of the identity it names.
inline std::optional<std::pair<TFileId, std::function<void()>>> g_BeforeWriteTo;

/// The next write (write) to this file writes half its bytes where the file's offset is, leaves the
/// offset, and fails with EIO, as fusefat may keep part of a write it answers with an error.
inline std::optional<TFileId> g_KeepPartOfNextWrite;

/// While set, every write (write, pwrite) to the file of this identity fails with ENOSPC, having
/// written nothing, as a full disk fails it.
inline std::optional<TFileId> g_FailWritesTo;

/// Runs once, after the next open of a file's place (openat with O_PATH) whose name ends in the text it
/// names.
inline std::optional<std::pair<std::string, std::function<void()>>> g_AfterPlaceOpened;

/// The identity of the file at xPath, a link not followed.
TFileId FileIdOf(const std::string& xPath);
