#pragma once
/// How an editor reads and writes its file: the bytes as they stand, read only from a regular
/// file and written whole or not at all, never through a path this system cannot reach.

#include "site/program/changedfile.h"
#include "site/program/userdialogs.h"

#include <optional>
#include <string>

/// Reads the file xPath (Windows-1252) into xBytes as it stands, under a shared lock (EReadLock), so
/// that a text this program or another is half-way through writing in place is never loaded. False
/// after telling the user, with xBytes unchanged: txtUnreachablePath with the path for a drive or a
/// server (nothing is read), otherwise ReadErrorText (anything but a regular file, or a file too
/// large, is never read; one another program keeps locked is left unread). rStamp, when given, gets
/// the file read, stamped under the lock before it is read, so that a change while it is read by a
/// writer that takes no lock counts as a change on disk later, never the other way round. Copies
/// that interrupted writes left beside the file are named once (TellLeftCopies), read or not.
bool ReadEditorFile(const std::string& xPath, std::string& xBytes, CUserDialogsAbs& xDialogs,
                    std::optional<RFileStamp>* rStamp = nullptr);

/// Writes xBytes into xPath (Windows-1252) as the project file is written (support/files/replace.h).
/// False after telling the user, with the old file whole, put back, or torn with its old text kept
/// in a copy the message names: txtUnreachablePath with the path for a drive or a server (nothing
/// is written); otherwise FileErrorText (a file its owner may not write is refused). Given rKnown,
/// only over the file it names: another there is left as it is, untold, with rKnown's Changed set;
/// after the write, or a failed one that changed the file all the same, rKnown names the file there
/// (TakeWritten). Copies that interrupted writes left beside the file are named once
/// (TellLeftCopies), written or not.
bool WriteEditorFile(const std::string& xPath, const std::string& xBytes, CUserDialogsAbs& xDialogs,
                     RKnownFile* rKnown = nullptr);
