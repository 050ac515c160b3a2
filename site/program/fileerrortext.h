#pragma once
/// The program's reports of a file that could not be read or written. Each names the file by its
/// path written plainly (PlainPath), without "." or "name/..".

#include "site/program/userdialogs.h"
#include "support/files/keptcopies.h"
#include "support/files/read.h"
#include "support/files/replace.h"

#include <string>
#include <vector>

/// The program's text for the failed step of `xFile` (open, write or replace), the path
/// `xPath` and, on a line of its own, the system's reason, or for a file another program kept
/// locked txtFileInUse; for a folder that cannot be written, then txtFolderNotWritable with the
/// folder; for a copy that a write in place could not make beside the file, then txtCopyNotMade;
/// after a failed write in place that changed the file, either that its old text was put back
/// (txtFilePutBack) or that it is torn (txtFileTorn) and, on a last line, where the file's previous
/// content is kept (txtPreviousContentKept). A save that refused a link says so instead
/// (LinkRefusedText), one that found a file of several names in a shared folder says
/// txtCouldNotOpenFile with the path and txtSecondNameNotWritten, one whose name other files kept
/// taking says txtCouldNotOpenFile with the path and txtNameChangingNotWritten, and one that found a
/// device, a FIFO or a socket in the file's place says txtNotRegularFile with the path.
std::string FileErrorText(const CReplacementFile& xFile, const std::string& xPath);

/// The program's text for the file `xPath` that is not written as the link `xLink` (Windows-1252)
/// on its way is not followed: txtCouldNotOpenFile with the path, then on a line of its own
/// txtLinkRefused with the link.
std::string LinkRefusedText(const std::string& xPath, const std::string& xLink);

/// The program's text for the file `xPath` that is not written as it has a second name in a shared
/// folder: txtCouldNotOpenFile with the path, then on a line of its own txtSecondNameNotWritten.
std::string SecondNameText(const std::string& xPath);

/// The program's text for copies that interrupted writes left: txtWriteInterrupted with the file
/// and its copy, one paragraph each; empty for none.
std::string LeftCopiesText(const std::vector<RKeptCopy>& xCopies);

/// Tells the user in one message (captioned kProductName) of the copies xCopies; nothing for none.
void TellLeftCopies(CUserDialogsAbs& xDialogs, const std::vector<RKeptCopy>& xCopies);

/// The program's text for the file `xPath` that `xRead` could not read: txtNotRegularFile with the
/// path for anything but a regular file; txtFileTooLarge with its size, the largest size read and
/// the path for a file too large; txtCouldNotOpenFile with the path otherwise, and for a failure of
/// the system its reason on a line of its own, as the write errors give it, for a file another
/// program kept locked txtFileInUse, for one whose name other files kept taking
/// txtNameChangingNotRead.
std::string ReadErrorText(const std::string& xPath, const RFileRead& xRead);

/// Shows `xText` captioned txtError and answers false, for the callers that refuse with it.
bool RefuseWithError(CUserDialogsAbs& xDialogs, const std::string& xText);
