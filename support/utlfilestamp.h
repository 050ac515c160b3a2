#pragma once
/// What a file was when a program part loaded it, so that a later save can tell whether the file
/// changed on disk since: its identity (device and number), its size and its modification time.
/// A save by rename gives the file a new number, a write in place a new time, and an editor of
/// another program either of them.

#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

/// The state of one file as the file system reports it.
struct RFileStamp {
    dev_t Device = 0;
    ino_t Number = 0;
    off_t Size = 0;
    timespec Modified{};

    bool operator==(const RFileStamp& xOther) const;
};

/// The stamp of the file described by xStatus.
RFileStamp StampOf(const struct stat& xStatus);

/// The stamp of the file the Windows-1252 path xPath names, a link followed; none when there is
/// no such file or it cannot be inspected.
std::optional<RFileStamp> FileStampOf(const std::string& xPath);
