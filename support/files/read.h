#pragma once

#include "heldfolders.h"

#include <cstdint>
#include <string>

#include <sys/stat.h>

/// The largest file the readers here take in: 256 MiB. A page text, a layout or a project file
/// is a few megabytes at most, and the run holds several copies of a page while it converts it;
/// a larger file is taken for a mistake (a disk image, a sparse file) and refused unread, rather
/// than let the memory run out half way through a run.
inline constexpr std::uintmax_t kMaxReadSize = std::uintmax_t{1} << 28;

/// Why a file was not read.
enum class EReadFailure {
    None,        ///< it was read whole
    System,      ///< the system refused to open or read it; RFileRead::Error says why
    NotRegular,  ///< a folder, a device, a FIFO or a socket: never read
    TooLarge,    ///< larger than kMaxReadSize: refused by its size, before it is read
    Locked,      ///< another program kept its lock, or a lease on it, as long as a reader waits (lockwait.h)
    LinkRefused, ///< a link on its way is not followed (pathwalk.h): nothing is read through it
    SecondName,  ///< a file of several names in a shared folder (IsSharedSecondName): never read
    NameKeptChanging ///< other files kept taking its name while it was read, as often as one read
                     ///< looks afresh (detail/stillnamed.h): never read, nor taken for a file in use
};

/// How a reader takes a file: as it stands, or under a shared lock (flock), waited for as long as
/// lockwait.h lets it, so that it never reads a file that a writer which locks (this program,
/// writing a file in place, among them) is half-way through.
enum class EReadLock { None, Shared };

/// What came of reading a file; true when it was read whole.
struct RFileRead {
    EReadFailure Failure = EReadFailure::None;
    int Error = 0;           ///< the system's error number, for System
    std::uintmax_t Size = 0; ///< the file's size in bytes, for TooLarge (what was read, if it grew)
    std::string RefusedLink; ///< the link not followed (a file system name), for LinkRefused
    explicit operator bool() const { return Failure == EReadFailure::None; }
};

/// Reads the whole regular file `xPath` into `xBytes`, as it stands, taken as `xLock` says. A link on
/// its way is followed only where the kernel's rule for shared folders lets the user follow it, as
/// for a write (pathwalk.h). When the file cannot be opened or read, is anything but a regular
/// file (a folder, a device, a FIFO or a socket: never opened, detail/openuserfile.h), is larger than
/// kMaxReadSize, stays locked or in use by another program (a lease), lies behind a link refused, has
/// a second name in a shared folder, or had its name taken by other files as often as one read looks
/// afresh, says why and leaves `xBytes` unchanged. Its opens and its lock wait kLockLimit at most
/// together (lockwait.h). `xStatus`, where given, gets the status of the file read, as it was while it
/// was read.
RFileRead FileToBytes(std::string& xBytes, const std::string& xPath, EReadLock xLock = EReadLock::None,
                      struct stat* xStatus = nullptr);

/// FileToBytes for a caller that reads many files of a few folders (a run): the folder of `xPath` is
/// taken from `xFolders`, judged once; a link in the file's own place is judged as FileToBytes
/// judges it.
RFileRead FileToBytes(std::string& xBytes, CHeldFolders& xFolders, const std::string& xPath,
                      EReadLock xLock = EReadLock::None);

/// Reads the whole file `xPath` into `xText` as FileToBytes does, each CR LF pair as one LF (any
/// other CR, and a Ctrl-Z, stay as data); given `xFolders`, as the FileToBytes of a run. Fails, with
/// `xText` unchanged, where FileToBytes does.
RFileRead FileToString(std::string& xText, const std::string& xPath, EReadLock xLock = EReadLock::None,
                       CHeldFolders* xFolders = nullptr);
