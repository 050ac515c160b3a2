#include "workspace/project/projectcommands.h"

#include "site/program/programtexts.h"
#include "site/projectfile/projectfilenames.h"
#include "site/projectfile/projectloader.h"
#include "site/projectfile/projectwriter.h"
#include "workspace/project/relativepath.h"

namespace {

void Rebase(const CProjectState& xProject, CUserDialogsAbs& xDialogs, std::string& xPath) {
    if (!xPath.empty()) xPath = ToRelativePath(xProject, xProject.ToAbsolutePath(xPath), xDialogs);
}

} // namespace

bool OpenWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath) {
    if (LoadWebSite(xProject, xDialogs, xPath)) return true;
    xDialogs.ShowMessage(ProgramText(txtCouldNotOpenFile) + xPath, ProgramText(txtError));
    return false;
}

void OpenProjectFile(COpenProject& xOpen, CUserDialogsAbs& xDialogs, CEditorTextsAbs& xEditors,
                     const std::string& xPath) {
    // A file that holds nothing has emptied the project although the open failed.
    if (!OpenWebSite(xOpen.m_Project, xDialogs, xPath) && xOpen.m_Project.m_Pages.Root()) return;
    xEditors.ClearEditors();
    xOpen.SelectRoot();
}

void SaveWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs) {
    if (xProject.m_ProjectFile.empty())
        SaveWebSiteAs(xProject, xDialogs);
    else
        WriteWebSite(xProject, xDialogs, xProject.m_ProjectFile);
}

void SaveWebSiteAs(CProjectState& xProject, CUserDialogsAbs& xDialogs) {
    const std::string path = xDialogs.ChooseProjectFileToSave();
    if (!path.empty()) SaveWebSiteAs(xProject, xDialogs, path);
}

void SaveWebSiteAs(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath) {
    const std::string folder = ExtractFileDir(xPath);
    if (folder != xProject.m_RelBaseDir) {
        const EAnswer answer = xDialogs.AskYesNoCancel(ProgramText(txtRecalcRelative), kProductName);
        if (answer == EAnswer::Cancel) return;
        if (answer == EAnswer::Yes) {
            xProject.m_RelBaseDir = folder;
            RecalcRelativePaths(xProject, xDialogs);
            xProject.m_AbsBaseDir = xProject.m_RelBaseDir;
        }
    }
    WriteWebSite(xProject, xDialogs, xPath);
    xProject.m_ProjectFile = xPath;
}

void RecalcRelativePaths(CProjectState& xProject, CUserDialogsAbs& xDialogs) {
    CWebSite* site = xProject.m_Pages.GetWebSite();
    if (!site) return;
    Rebase(xProject, xDialogs, site->LayoutFile);
    Rebase(xProject, xDialogs, site->TargetDirectory);
    for (CPageNode* node : xProject.m_Pages.TreeOrder()) {
        if (CWebPage* page = node->WebPage()) {
            Rebase(xProject, xDialogs, page->TextFile);
            Rebase(xProject, xDialogs, page->LoomProject);
        }
    }
}
