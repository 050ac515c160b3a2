#pragma once
/// Whether a folder takes a name in another case for the same file, as a USB stick (vfat, exFAT),
/// an SMB share or a case-folding view does, and whether it shows that file as one: a FUSE view
/// numbers each spelling of a file, and of a folder, as a file of its own, so that the kernel holds
/// one lock per spelling, and a lock taken through one spelling is free through another.

#include "heldfolders.h"

/// Asks the folder xFolder, held: a probe file is made there under a name in lower case, looked at
/// under that name in upper case, and removed. The probe is one of the program's locked temporary
/// files (detail/lockedfiles.h), so that one a kill left behind goes with a later clean-up. Each call
/// probes again; a folder not held is Unprobed.
EFolderCase ProbeFolderCase(const CHeldFolder& xFolder);

/// What the folder xFolder, held, does with another case: as the record of its file system keeps
/// it, probed (ProbeFolderCase) the first time and kept there once found; probed each time where
/// folders fold case one by one (CFileSystemTrust::CaseByFolder).
EFolderCase FolderCaseOf(const CHeldFolder& xFolder);
