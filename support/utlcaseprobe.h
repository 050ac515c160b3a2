#pragma once
/// Whether a folder takes a name in another case for the same file, as a USB stick (vfat, exFAT),
/// an SMB share or a case-folding view does, and whether it shows that file as one: a FUSE view
/// numbers each spelling of a file, and of a folder, as a file of its own, so that the kernel holds
/// one lock per spelling, and a lock taken through one spelling is free through another.

#include <string>

/// What the probe of a folder found.
enum class EFolderCase {
    Unprobed,  ///< no probe file could be made there
    KeepsCase, ///< a name in another case names no file
    OneFile,   ///< it names the same file (device and inode)
    Apart      ///< it names the file under another identity: a lock there proves nothing
};

/// Asks the folder xFolder (a file system name; empty for the current folder): a probe file is
/// made there under a name in lower case, looked at under that name in upper case, and removed.
/// The probe is one of the program's locked temporary files (utlleftovers.h), so that one a kill
/// left behind goes with a later clean-up. Each call probes again; callers keep what they learn.
EFolderCase ProbeFolderCase(const std::string& xFolder);
