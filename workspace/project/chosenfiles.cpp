/*
 * Applies a path the user chose to the project. Each Take function needs a site or a selected page
 * and no run or wait, makes sure the file is there, stores the path relative to the project and
 * marks the project modified. A layout or text file that is missing is created empty through a
 * link check and an exclusive, non-following open. A converter project must already exist.
 * Changing the target folder also re-bases the folder table's local folders from the old absolute
 * target to the new one.
 */
#include "workspace/project/chosenfiles.h"

#include "site/program/fileerrortext.h"
#include "site/program/programtexts.h"
#include "support/encoding/filesystemname.h"
#include "support/files/pathwalk.h"
#include "support/whaterror.h"
#include "workspace/project/pageboxes.h"
#include "workspace/project/relativepath.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const std::string& xPath) {
    return std::filesystem::exists(FileSystemName(xPath));
}

// Creates the file xName (a file system name) empty, where its links lead as far as a save follows
// them; no link put in its place since is followed. False where it could not be created, with the
// link not followed in xRefusedLink.
bool CreatedEmpty(std::string xName, std::string& xRefusedLink) {
    struct stat status {};
    // When FollowLink succeeds the name already leads to something, so nothing is created. Only a
    // missing entry (ENOENT) goes on to creation, and any other failure returns false with
    // xRefusedLink as FollowLink left it.
    if (FollowLink(xName, status, xRefusedLink)) return true;
    if (errno != ENOENT) return false;
    // O_EXCL makes the open fail rather than take a file that appeared since the check, and
    // O_NOFOLLOW refuses a link in the last place. EEXIST means something came there meanwhile,
    // which counts as existing.
    const int file = ::open(xName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) return errno == EEXIST;
    ::close(file);
    return true;
}

// True when xPath exists or could be created empty; otherwise reports txtCouldNotCreate, or the link
// that is not followed to create it (LinkRefusedText).
bool ExistsOrCreated(const std::string& xPath, CUserDialogsAbs& xDialogs) {
    std::string refused;
    if (Exists(xPath) || CreatedEmpty(FileSystemName(xPath), refused)) return true;
    if (!refused.empty()) return RefuseWithError(xDialogs, LinkRefusedText(xPath, PathOfName(refused)));
    xDialogs.ShowMessage(ProgramText(txtCouldNotCreate), kProductName);
    return false;
}

bool IsHtmlFileName(const std::string& xPath) {
    return xPath.ends_with(".htm") || xPath.ends_with(".html");
}

} // namespace

bool TakeLayoutFile(COpenProject& xOpen, const std::string& xPath, CUserDialogsAbs& xDialogs) {
    CWebSite* site = xOpen.m_Project.m_Pages.GetWebSite();
    if (!site || xOpen.RefuseWhileRunning(xDialogs) || !ExistsOrCreated(xPath, xDialogs)) return false;
    site->LayoutFile = ToRelativePath(xOpen.m_Project, xPath, xDialogs);
    xOpen.m_Project.SetModified();
    return true;
}

bool TakeTextFile(COpenProject& xOpen, const std::string& xPath, CUserDialogsAbs& xDialogs) {
    CWebPage* page = xOpen.SelectedPage();
    if (!page || xOpen.RefuseWhileRunning(xDialogs) || !ExistsOrCreated(xPath, xDialogs)) return false;
    page->TextFile = ToRelativePath(xOpen.m_Project, xPath, xDialogs);
    page->Modified = true;
    // Going through ClickPageBox lets its rule clear the special-converter flag. The suffix test
    // is case-sensitive, so ".HTML" leaves the box as it was.
    if (IsHtmlFileName(xPath)) ClickPageBox(xOpen, EPageBox::IsHtml, true, xDialogs);
    xOpen.m_Project.SetModified();
    return true;
}

bool TakeConverterProject(COpenProject& xOpen, const std::string& xPath, CUserDialogsAbs& xDialogs) {
    CWebPage* page = xOpen.SelectedPage();
    if (!page || xOpen.RefuseWhileRunning(xDialogs)) return false;
    if (!Exists(xPath)) {
        xDialogs.ShowMessage(ProgramText(txtNeedsLoomwright), kProductName);
        return false;
    }
    page->LoomProject = ToRelativePath(xOpen.m_Project, xPath, xDialogs);
    page->Modified = true;
    xOpen.m_Project.SetModified();
    return true;
}

void ChangeTargetFolder(COpenProject& xOpen, const std::string& xFolder, CUserDialogsAbs& xDialogs) {
    CProjectState& project = xOpen.m_Project;
    CWebSite* site = project.m_Pages.GetWebSite();
    if (!site || xOpen.RefuseWhileRunning(xDialogs)) return;
    // The old folder is made absolute before TargetDirectory is overwritten, because afterwards
    // the old stored value is gone.
    const std::string oldFolder = project.ToAbsolutePath(site->TargetDirectory);
    site->TargetDirectory = ToRelativePath(project, xFolder, xDialogs);
    // A re-basing failure is only reported: the new target stays set and the project is still
    // marked modified.
    try {
        project.m_Tables.m_Folders.RebaseLocalFolders(oldFolder, xFolder);
    } catch (const CWhatError& error) {
        xDialogs.ShowMessage(error.what(), ProgramText(txtError));
    }
    project.SetModified();
}
