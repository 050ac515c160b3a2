#pragma once
/// How an editor reads and writes its file: the bytes as they stand, read only from a regular
/// file and written whole or not at all, never through a path this system cannot reach.

#include "site/program/changedfile.h"
#include "site/program/userdialogs.h"

#include <optional>
#include <string>

/// Reads the file xPath (Windows-1252) into xBytes as it stands. False after telling the user,
/// with xBytes unchanged: txtUnreachablePath with the path for a drive or a server (nothing is read),
/// otherwise ReadErrorText (anything but a regular file, or a file too large, is never read).
/// rStamp, when given, gets the file read, stamped before it is read, so that a change while it
/// is read counts as a change on disk later, never the other way round. Copies that interrupted
/// writes left beside the file are named once (TellLeftCopies), read or not.
bool ReadEditorFile(const std::string& xPath, std::string& xBytes, CUserDialogsAbs& xDialogs,
                    std::optional<RFileStamp>* rStamp = nullptr);

/// Writes xBytes into xPath (Windows-1252) as the project file is written: a new file beside the
/// old one, synced and renamed over it. False after telling the user, with the old file whole:
/// txtUnreachablePath with the path for a drive or a server (nothing is written); otherwise the failed
/// step, the path and the system's reason (a file its owner may not write is refused). Given
/// rKnown, only over the file it names: another there is left as it is, untold, with rKnown's
/// Changed set; after the write rKnown names the file written. Copies that interrupted writes left
/// beside the file are named once (TellLeftCopies), written or not.
bool WriteEditorFile(const std::string& xPath, const std::string& xBytes, CUserDialogsAbs& xDialogs,
                     RKnownFile* rKnown = nullptr);
