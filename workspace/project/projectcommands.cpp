#include "workspace/project/projectcommands.h"

#include "site/program/changedfile.h"
#include "site/program/programtexts.h"
#include "site/projectfile/projectfilenames.h"
#include "site/projectfile/projectloader.h"
#include "site/projectfile/projectwriter.h"
#include "workspace/project/relativepath.h"

#include <optional>
#include <vector>

namespace {

void Rebase(const CProjectState& xProject, CUserDialogsAbs& xDialogs, std::string& xPath) {
    if (!xPath.empty()) xPath = ToRelativePath(xProject, xProject.ToAbsolutePath(xPath), xDialogs);
}

// Calls xVisit with every stored path of the project: layout, target folder, and each page's text
// file and converter project.
template <class TVisit> void ForEachStoredPath(CProjectState& xProject, TVisit xVisit) {
    CWebSite* site = xProject.m_Pages.GetWebSite();
    if (!site) return;
    xVisit(site->LayoutFile);
    xVisit(site->TargetDirectory);
    for (CPageNode* node : xProject.m_Pages.TreeOrder()) {
        if (CWebPage* page = node->WebPage()) {
            xVisit(page->TextFile);
            xVisit(page->LoomProject);
        }
    }
}

// What re-basing changes, kept so that a save-as that fails can put it back.
class CRebaseUndo {
public:
    explicit CRebaseUndo(CProjectState& xProject)
        : m_Project(xProject), m_RelBaseDir(xProject.m_RelBaseDir), m_AbsBaseDir(xProject.m_AbsBaseDir) {
        ForEachStoredPath(m_Project, [this](const std::string& xPath) { m_Paths.push_back(xPath); });
    }
    void Restore() {
        auto kept = m_Paths.begin();
        ForEachStoredPath(m_Project, [&kept](std::string& xPath) { xPath = *kept++; });
        m_Project.m_RelBaseDir = m_RelBaseDir;
        m_Project.m_AbsBaseDir = m_AbsBaseDir;
    }

private:
    CProjectState& m_Project;
    std::vector<std::string> m_Paths;
    std::string m_RelBaseDir;
    std::string m_AbsBaseDir;
};

// Writes the project into xPath over the file rStamp, asking before another is replaced
// (SaveOverChanges); rStamp is then the file written.
bool WriteOver(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath,
               std::optional<RFileStamp>& rStamp) {
    return SaveOverChanges(xDialogs, xPath, rStamp, [&](RKnownFile& rKnown) {
        return WriteWebSite(xProject, xDialogs, xPath, &rKnown);
    });
}

} // namespace

void OpenProjectFile(COpenProject& xOpen, CUserDialogsAbs& xDialogs, CEditorTextsAbs& xEditors,
                     const std::string& xPath) {
    // A file that holds nothing has emptied the project although the open failed.
    if (!LoadWebSite(xOpen.m_Project, xDialogs, xPath) && xOpen.m_Project.m_Pages.Root()) return;
    xEditors.ClearEditors();
    xOpen.SelectRoot();
}

void SaveWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs) {
    if (xProject.m_ProjectFile.empty())
        SaveWebSiteAs(xProject, xDialogs);
    else
        WriteOver(xProject, xDialogs, xProject.m_ProjectFile, xProject.m_ProjectStamp);
}

void SaveWebSiteAs(CProjectState& xProject, CUserDialogsAbs& xDialogs) {
    const std::string path = xDialogs.ChooseProjectFileToSave();
    if (!path.empty()) SaveWebSiteAs(xProject, xDialogs, path);
}

void SaveWebSiteAs(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath) {
    // The chooser asked before it let a file there be replaced: the one there now may go.
    std::optional<RFileStamp> stamp = FileStampOf(xPath);
    const std::string folder = ExtractFileDir(xPath);
    CRebaseUndo undo(xProject);
    if (folder != xProject.m_RelBaseDir) {
        const EAnswer answer = xDialogs.AskYesNoCancel(ProgramText(txtRecalcRelative), kProductName);
        if (answer == EAnswer::Cancel) return;
        if (answer == EAnswer::Yes) {
            xProject.m_RelBaseDir = folder;
            RecalcRelativePaths(xProject, xDialogs);
            xProject.m_AbsBaseDir = xProject.m_RelBaseDir;
        }
    }
    if (WriteOver(xProject, xDialogs, xPath, stamp)) {
        xProject.m_ProjectFile = xPath;
        xProject.m_ProjectStamp = stamp;
    } else {
        undo.Restore();
    }
}

void RecalcRelativePaths(CProjectState& xProject, CUserDialogsAbs& xDialogs) {
    ForEachStoredPath(xProject, [&](std::string& xPath) { Rebase(xProject, xDialogs, xPath); });
}
