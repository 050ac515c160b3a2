#include "site/program/fileerrortext.h"

#include "site/program/programtexts.h"
#include "support/utlfile.h"

std::string FileErrorText(const CReplacementFile& xFile, const std::string& xPath) {
    const EFileStep step = xFile.FailedStep();
    const int text = step == EFileStep::Open    ? txtCouldNotOpenFile
                     : step == EFileStep::Write ? txtCouldNotWriteFile
                                                : txtCouldNotReplaceFile;
    const std::string kept = xFile.KeptCopy();
    return ProgramText(text) + xPath + "\n" + xFile.FailureReason() +
           (kept.empty() ? "" : "\n" + ProgramText(txtPreviousContentKept) + kept);
}

std::string ReadErrorText(const std::string& xPath) {
    return ProgramText(NamesNonRegularFile(xPath) ? txtNotRegularFile : txtCouldNotOpenFile) + xPath;
}
