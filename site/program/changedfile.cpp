/*
 * Connects a save to the file its caller last knew: the known stamp goes to the writer, and the
 * writer's result is folded back into the stamp. SaveOverChanges repeats the caller's save for as
 * long as the writer refuses a changed file and the user answers Yes. Before each new try the
 * stamp is taken again from the file now on disk.
 */
#include "site/program/changedfile.h"

#include "site/program/programtexts.h"
#include "support/paths/components.h"
#include "support/res/stringfactory.h"

CReplacementFile ReplacementOver(const std::string& xPath, const RKnownFile* xKnown,
                                 TBackupName xBackupName) {
    // With a known file, its stamp goes to the writer, which compares it with the file on disk.
    // That stamp may itself be empty, meaning no file. Without a known file, the constructor that
    // takes no stamp is used.
    return xKnown ? CReplacementFile(xPath, xKnown->Stamp, EFileSync::Durable, xBackupName)
                  : CReplacementFile(xPath, EFileSync::Durable, nullptr, xBackupName);
}

void TakeWritten(const CReplacementFile& xFile, RKnownFile* rKnown) {
    if (!rKnown || !xFile.WrittenStamp()) return;
    rKnown->Stamp = xFile.WrittenStamp();
    // A written stamp together with a failed step means the write reached the file before it
    // failed.
    rKnown->Touched = xFile.FailedStep() != EFileStep::None;
}

bool RefusedAsChanged(const CReplacementFile& xFile, RKnownFile* rKnown) {
    if (!rKnown || xFile.FailedStep() != EFileStep::Changed) return false;
    rKnown->Changed = true;
    return true;
}

bool SaveOverChanges(CUserDialogsAbs& xDialogs, const std::string& xPath, std::optional<RFileStamp>& rStamp,
                     const std::function<bool(RKnownFile&)>& xSave) {
    RKnownFile known{rStamp};
    while (!xSave(known)) {
        // A torn or restored file becomes the new baseline, even when the function returns false
        // next.
        if (known.Touched) rStamp = known.Stamp;
        if (!known.Changed) return false;
        // Stamped before the question: a change while it is open is asked about again.
        known = {FileStampOf(xPath)};
        const std::string question = GetStringWithParams(ProgramText(txtChangedOnDisk), {PlainPath(xPath)});
        // Return keeps the other program's change: a Yes loses it.
        if (!xDialogs.AskYesNo(question, ProgramText(txtWarning), EDefaultButton::No)) return false;
    }
    // Reached only when xSave succeeded, so known.Stamp is the file it wrote.
    rStamp = known.Stamp;
    return true;
}
