/*
 * Turns the outcomes of file reads and replacements into the messages shown to the user, naming
 * the path in its plain form. FileErrorText checks the writer's special refusals first and only
 * then describes the failed step, adding one line for each thing the writer reports. The read
 * messages go through ReadFailureText. TellLeftCopies and RefuseWithError show the texts through
 * the dialogs.
 */
#include "site/program/fileerrortext.h"

#include "site/program/programtexts.h"
#include "support/encoding/filesystemname.h"
#include "support/paths/components.h"
#include "support/res/stringfactory.h"

#include <system_error>

namespace {

// xPath arrives already made plain by ReadErrorText. Each failure starts with a headline text
// followed by the path; the failures that have a reason add it on its own line.
std::string ReadFailureText(const std::string& xPath, const RFileRead& xRead) {
    switch (xRead.Failure) {
    case EReadFailure::NotRegular:
        return ProgramText(txtNotRegularFile) + xPath;
    case EReadFailure::TooLarge:
        return GetStringWithParams(ProgramText(txtFileTooLarge),
                                   {std::to_string(xRead.Size), std::to_string(kMaxReadSize)}) +
               xPath;
    case EReadFailure::System:
        // The error number is read as a generic (errno) code, so the system's own message for it
        // is shown.
        return ProgramText(txtCouldNotOpenFile) + xPath + "\n" + std::generic_category().message(xRead.Error);
    case EReadFailure::Locked:
        return ProgramText(txtCouldNotOpenFile) + xPath + "\n" + ProgramText(txtFileInUse);
    case EReadFailure::LinkRefused:
        return ProgramText(txtCouldNotOpenFile) + xPath + "\n" +
               GetStringWithParams(ProgramText(txtLinkNotRead), {PlainPath(PathOfName(xRead.RefusedLink))});
    case EReadFailure::SecondName:
        return ProgramText(txtCouldNotOpenFile) + xPath + "\n" + ProgramText(txtSecondNameNotRead);
    case EReadFailure::NameKeptChanging:
        return ProgramText(txtCouldNotOpenFile) + xPath + "\n" + ProgramText(txtNameChangingNotRead);
    // Both None and any value the switch does not list fall through to the bare "could not open"
    // text below.
    case EReadFailure::None:
        break;
    }
    return ProgramText(txtCouldNotOpenFile) + xPath;
}

} // namespace

std::string FileErrorText(const CReplacementFile& xFile, const std::string& xPath) {
    // The refusals are checked before the failed step, and the first one that applies gives the
    // whole text. A refused link is therefore reported even if a step is also set.
    if (const std::string link = xFile.RefusedLink(); !link.empty()) return LinkRefusedText(xPath, link);
    if (xFile.SecondName()) return SecondNameText(xPath);
    if (xFile.NameKeptChanging())
        return ProgramText(txtCouldNotOpenFile) + PlainPath(xPath) + "\n" +
               ProgramText(txtNameChangingNotWritten);
    if (xFile.NotRegular()) return ProgramText(txtNotRegularFile) + PlainPath(xPath);
    const EFileStep step = xFile.FailedStep();
    // Locked counts as written: it is reported as "could not write", with txtFileInUse in place of
    // the system's reason.
    const bool written = step == EFileStep::Write || step == EFileStep::Folder || step == EFileStep::Copy ||
                         step == EFileStep::Locked;
    // For example, the Open step gives txtCouldNotOpenFile, and the Copy step gives
    // txtCouldNotWriteFile. Any other step, such as Changed or None, gives txtCouldNotReplaceFile.
    const int text = step == EFileStep::Open ? txtCouldNotOpenFile
                     : written               ? txtCouldNotWriteFile
                                             : txtCouldNotReplaceFile;
    const std::string kept = xFile.KeptCopy();
    // Each optional part starts with its own "\n" and adds nothing when its condition is false.
    // The put-back and torn notes are independent of each other, and the mount note names the
    // file's own path.
    return ProgramText(text) + PlainPath(xPath) + "\n" +
           (step == EFileStep::Locked ? ProgramText(txtFileInUse) : xFile.FailureReason()) +
           (step == EFileStep::Folder ? "\n" + ProgramText(txtFolderNotWritable) + PlainPath(xFile.Folder())
                                      : "") +
           (step == EFileStep::Copy ? "\n" + ProgramText(txtCopyNotMade) : "") +
           (xFile.PutBack() ? "\n" + ProgramText(txtFilePutBack) : "") +
           (kept.empty()
                ? ""
                : "\n" + ProgramText(txtFileTorn) + "\n" + ProgramText(txtPreviousContentKept) + kept) +
           (xFile.KeptCopyBesideMount() ? "\n" + ProgramText(txtCopyBesideMount) + PlainPath(xPath) : "");
}

std::string LinkRefusedText(const std::string& xPath, const std::string& xLink) {
    return ProgramText(txtCouldNotOpenFile) + PlainPath(xPath) + "\n" +
           GetStringWithParams(ProgramText(txtLinkRefused), {PlainPath(xLink)});
}

std::string SecondNameText(const std::string& xPath) {
    return ProgramText(txtCouldNotOpenFile) + PlainPath(xPath) + "\n" + ProgramText(txtSecondNameNotWritten);
}

// One paragraph per copy, with a blank line between paragraphs; an empty list gives an empty text.
std::string LeftCopiesText(const std::vector<RKeptCopy>& xCopies) {
    std::string text;
    for (const RKeptCopy& copy : xCopies)
        text += (text.empty() ? "" : "\n\n") +
                GetStringWithParams(ProgramText(txtWriteInterrupted),
                                    {PlainPath(copy.File), PlainPath(copy.Copy)}) +
                (copy.BesideMount ? "\n" + ProgramText(txtCopyBesideMount) + PlainPath(copy.File) : "");
    return text;
}

void TellLeftCopies(CUserDialogsAbs& xDialogs, const std::vector<RKeptCopy>& xCopies) {
    // An empty list shows nothing at all, not even an empty box.
    if (!xCopies.empty()) xDialogs.ShowMessage(LeftCopiesText(xCopies), kProductName);
}

std::string ReadErrorText(const std::string& xPath, const RFileRead& xRead) {
    // The path is made plain once here, so every read message shows the same form.
    return ReadFailureText(PlainPath(xPath), xRead);
}

// Returns false so that a caller can refuse with one return statement.
bool RefuseWithError(CUserDialogsAbs& xDialogs, const std::string& xText) {
    xDialogs.ShowMessage(xText, ProgramText(txtError));
    return false;
}
