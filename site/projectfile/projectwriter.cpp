#include "site/projectfile/projectwriter.h"

#include "site/program/changedfile.h"
#include "site/program/fileerrortext.h"
#include "site/program/programtexts.h"
#include "site/program/programversion.h"
#include "site/projectfile/projectfilenames.h"
#include "site/projectfile/projectlines.h"
#include "site/projectfile/recordkeys.h"
#include "site/projectfile/tablesections.h"
#include "support/files/keptcopies.h"
#include "support/files/replace.h"
#include "support/paths/components.h"

#include <sstream>
#include <system_error>

namespace {

void WritePages(const CPageNode& xRoot, std::ostream& xOut) {
    WriteLine(xOut, "[PAGES]");
    for (std::size_t i = 0; i < xRoot.ChildCount(); ++i) {
        const CPageNode& main = *xRoot.Child(i);
        WriteLine(xOut, "  MAIN_PAGE");
        WriteKeys(*main.WebPage(), xOut, "  ");
        for (std::size_t j = 0; j < main.ChildCount(); ++j) {
            WriteLine(xOut, "    SUB_PAGE");
            WriteKeys(*main.Child(j)->WebPage(), xOut, "    ");
        }
    }
}

} // namespace

void WriteProject(const CProjectState& xProject, std::ostream& xOut) {
    WriteKey(xOut, "Quillmark VERSION", VersionText());
    WriteLine(xOut);
    WriteSection(*xProject.m_Pages.GetWebSite(), xOut);
    const CSiteTables& tables = xProject.m_Tables;
    WriteSection(tables.m_Folders, xOut);
    WriteSection(tables.m_Menu, xOut);
    WriteSection(tables.m_Colors, xOut);
    WriteSection(tables.m_Fonts, xOut);
    WriteSection(tables.m_Replacements, xOut);
    WritePages(*xProject.m_Pages.Root(), xOut);
}

bool WriteWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath,
                  RKnownFile* rKnown) {
    if (!xProject.m_Pages.GetWebSite()) return false;
    std::ostringstream text;
    WriteProject(xProject, text);
    const std::string bytes = text.str();
    for (TBackupName backup = BackupFileName;; backup = nullptr) {
        // Another file in the path's place is refused before its backup is made or asked about.
        CReplacementFile file = ReplacementOver(xPath, rKnown, backup);
        const bool written = file.Write(bytes.data(), bytes.size()) && file.Commit();
        TakeWritten(file, rKnown);
        if (RefusedAsChanged(file, rKnown)) return false;
        // The replacement has let go of the file: a save from elsewhere goes on while this one asks,
        // and a Yes starts the save again, over the file loaded only.
        if (file.FailedStep() == EFileStep::Backup && backup) {
            if (!xDialogs.AskYesNo(ProgramText(txtBackupFailed), ProgramText(txtError), EDefaultButton::Yes))
                return false;
            continue;
        }
        if (!written) RefuseWithError(xDialogs, FileErrorText(file, xPath));
        TellLeftCopies(xDialogs, LeftCopiesOf(xPath));
        if (!written) return false;
        // The save stands; only the one who saved can tell whether the older backup will do.
        if (const int error = file.BackupError())
            xDialogs.ShowMessage(ProgramText(txtBackupNotKept) + PlainPath(file.BackupPath()) + "\n" +
                                     std::generic_category().message(error),
                                 ProgramText(txtError));
        xProject.ResetModified();
        return true;
    }
}
