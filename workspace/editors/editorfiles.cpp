/*
 * Reads and writes the editors' files through the shared read and replacement-file helpers.
 * Unreachable paths are refused first, and copies left by interrupted writes are named after every
 * attempt that gets past that check.
 */
#include "workspace/editors/editorfiles.h"

#include "site/program/fileerrortext.h"
#include "site/program/programtexts.h"
#include "support/files/keptcopies.h"
#include "support/files/read.h"
#include "support/files/replace.h"
#include "support/paths/drives.h"

bool ReadEditorFile(const std::string& xPath, std::string& xBytes, CUserDialogsAbs& xDialogs,
                    std::optional<RFileStamp>* rStamp) {
    if (IsUnreachablePath(xPath)) return RefuseWithError(xDialogs, ProgramText(txtUnreachablePath) + xPath);
    struct stat status {};
    const RFileRead read = FileToBytes(xBytes, xPath, EReadLock::Shared, &status);
    // The stamp is taken only from a successful read, so a failed read leaves rStamp as it was.
    if (read && rStamp) *rStamp = StampOf(status);
    if (!read) RefuseWithError(xDialogs, ReadErrorText(xPath, read));
    TellLeftCopies(xDialogs, LeftCopiesOf(xPath));
    return static_cast<bool>(read);
}

bool WriteEditorFile(const std::string& xPath, const std::string& xBytes, CUserDialogsAbs& xDialogs,
                     RKnownFile* rKnown) {
    if (IsUnreachablePath(xPath)) return RefuseWithError(xDialogs, ProgramText(txtUnreachablePath) + xPath);
    CReplacementFile file = ReplacementOver(xPath, rKnown);
    const bool written = file.Write(xBytes.data(), xBytes.size()) && file.Commit();
    // TakeWritten runs whether or not the write succeeded, so rKnown also follows a failed write
    // that changed the file anyway.
    TakeWritten(file, rKnown);
    if (!written && !RefusedAsChanged(file, rKnown)) RefuseWithError(xDialogs, FileErrorText(file, xPath));
    TellLeftCopies(xDialogs, LeftCopiesOf(xPath));
    return written;
}
