/*
 * Checks a folder typed into the folder-select dialog. Each refusal tells the user why through the
 * dialogs and gives false.
 */
#include "workspace/builders/localfolder.h"

#include "site/program/programtexts.h"
#include "support/encoding/filesystemname.h"
#include "support/paths/components.h"
#include "support/paths/drives.h"

namespace {

bool Refuse(CUserDialogsAbs& xDialogs, const std::string& xText) {
    xDialogs.ShowMessage(xText, kProductName);
    return false;
}

} // namespace

bool CheckLocalFolder(const std::string& xTargetDir, const std::string& xTyped, CUserDialogsAbs& xDialogs) {
    // Only blanks and tabs count as nothing typed; an empty string also lands here, since
    // find_first_not_of then gives npos.
    if (xTyped.find_first_not_of(" \t") == std::string::npos)
        return Refuse(xDialogs, ProgramText(txtNoLocalFolder));
    // A drive or a server stays as typed.
    const std::string folder = GetAbsolutePath(xTargetDir, xTyped);
    // A result that does not start with "/" is not absolute on this system, so it is refused like
    // a drive or server path.
    if (IsUnreachablePath(folder) || !folder.starts_with('/'))
        return Refuse(xDialogs, ProgramText(txtUnreachablePath) + xTyped);
    if (!IsFolder(folder)) return Refuse(xDialogs, ProgramText(txtNoSuchFolder) + PlainPath(folder));
    return true;
}
