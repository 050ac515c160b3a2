#include "site/projectfile/projectwriter.h"

#include "site/program/programtexts.h"
#include "site/program/programversion.h"
#include "site/projectfile/projectbackup.h"
#include "site/projectfile/projectlines.h"
#include "support/utlfilename.h"

#include <filesystem>
#include <fstream>

namespace {

void WritePages(const CPageNode& xRoot, std::ostream& xOut) {
    WriteLine(xOut, "[PAGES]");
    for (std::size_t i = 0; i < xRoot.ChildCount(); ++i) {
        const CPageNode& main = *xRoot.Child(i);
        WriteLine(xOut, "  MAIN_PAGE");
        main.WebPage()->WriteKeys(xOut, "  ");
        for (std::size_t j = 0; j < main.ChildCount(); ++j) {
            WriteLine(xOut, "    SUB_PAGE");
            main.Child(j)->WebPage()->WriteKeys(xOut, "    ");
        }
    }
}

// A save that failed after the backup was made puts the previous file back, so that the
// project file never stays behind as a fragment.
void UndoFailedSave(CUserDialogsAbs& xDialogs, const std::string& xPath, bool xBackedUp) {
    if (xBackedUp) {
        std::error_code error;
        std::filesystem::remove(FileSystemName(xPath), error);
        RestoreProjectBackup(xPath);
    }
    xDialogs.ShowMessage(ProgramText(txtCouldNotOpenFile) + xPath, ProgramText(txtError));
}

} // namespace

void WriteProject(const CProjectState& xProject, std::ostream& xOut) {
    WriteKey(xOut, "Quillmark VERSION", VersionText());
    WriteLine(xOut);
    xProject.m_Pages.GetWebSite()->WriteSection(xOut);
    const CSiteTables& tables = xProject.m_Tables;
    tables.m_Folders.WriteSection(xOut);
    tables.m_Menu.WriteSection(xOut);
    tables.m_Colors.WriteSection(xOut);
    tables.m_Fonts.WriteSection(xOut);
    tables.m_Replacements.WriteSection(xOut);
    WritePages(*xProject.m_Pages.Root(), xOut);
}

bool WriteWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath) {
    if (!xProject.m_Pages.GetWebSite()) return false;
    std::error_code error;
    const bool hadFile = std::filesystem::exists(FileSystemName(xPath), error);
    const bool backedUp = BackupProjectFile(xPath);
    if (!backedUp && !xDialogs.AskYesNo(ProgramText(txtBackupFailed), ProgramText(txtError))) return false;
    // Binary: the line ends are written as CR LF already.
    std::ofstream out(FileSystemName(xPath), std::ios::binary | std::ios::trunc);
    if (out) WriteProject(xProject, out);
    out.close();
    if (!out) {
        UndoFailedSave(xDialogs, xPath, hadFile && backedUp);
        return false;
    }
    xProject.ResetModified();
    return true;
}
