#include "workspace/editors/editorfiles.h"

#include "site/program/fileerrortext.h"
#include "site/program/programtexts.h"
#include "support/utlfile.h"
#include "support/utlfilesystem.h"
#include "support/utlreplacefile.h"

namespace {

bool Refuse(CUserDialogsAbs& xDialogs, const std::string& xText) {
    xDialogs.ShowMessage(xText, ProgramText(txtError));
    return false;
}

} // namespace

bool ReadEditorFile(const std::string& xPath, std::string& xBytes, CUserDialogsAbs& xDialogs) {
    if (IsUnreachablePath(xPath)) return Refuse(xDialogs, ProgramText(txtUnreachablePath) + xPath);
    const RFileRead read = FileToBytes(xBytes, xPath);
    return read || Refuse(xDialogs, ReadErrorText(xPath, read));
}

bool WriteEditorFile(const std::string& xPath, const std::string& xBytes, CUserDialogsAbs& xDialogs) {
    if (IsUnreachablePath(xPath)) return Refuse(xDialogs, ProgramText(txtUnreachablePath) + xPath);
    CReplacementFile file(xPath);
    return (file.Write(xBytes.data(), xBytes.size()) && file.Commit()) ||
           Refuse(xDialogs, FileErrorText(file, xPath));
}
