#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

/// The entries of xFolder but FUSE's own: a FUSE file system keeps a file removed while open under a
/// name ".fuse_hiddenN" until its last descriptor is released, which it learns a moment after the
/// close, or only once the process that held it ended.
inline long OwnEntries(const std::filesystem::path& xFolder) {
    return std::count_if(std::filesystem::directory_iterator(xFolder), std::filesystem::directory_iterator(),
                         [](const std::filesystem::directory_entry& xEntry) {
                             return xEntry.path().filename().string().rfind(".fuse_hidden", 0) != 0;
                         });
}
