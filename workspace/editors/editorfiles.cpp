#include "workspace/editors/editorfiles.h"

#include "site/program/fileerrortext.h"
#include "site/program/programtexts.h"
#include "support/utlfile.h"
#include "support/utlfilesystem.h"
#include "support/utlreplacefile.h"

bool ReadEditorFile(const std::string& xPath, std::string& xBytes, CUserDialogsAbs& xDialogs,
                    std::optional<RFileStamp>* rStamp) {
    if (IsUnreachablePath(xPath)) return RefuseWithError(xDialogs, ProgramText(txtUnreachablePath) + xPath);
    const std::optional<RFileStamp> stamp = FileStampOf(xPath);
    const RFileRead read = FileToBytes(xBytes, xPath);
    if (read && rStamp) *rStamp = stamp;
    return read || RefuseWithError(xDialogs, ReadErrorText(xPath, read));
}

bool WriteEditorFile(const std::string& xPath, const std::string& xBytes, CUserDialogsAbs& xDialogs,
                     RKnownFile* rKnown) {
    if (IsUnreachablePath(xPath)) return RefuseWithError(xDialogs, ProgramText(txtUnreachablePath) + xPath);
    CReplacementFile file = ReplacementOver(xPath, rKnown);
    if (file.Write(xBytes.data(), xBytes.size()) && file.Commit()) {
        TakeWritten(file, rKnown);
        return true;
    }
    if (RefusedAsChanged(file, rKnown)) return false;
    return RefuseWithError(xDialogs, FileErrorText(file, xPath));
}
