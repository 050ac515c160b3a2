// The eight save commands of the editor group.
#include "workspace/editors/editorgroup.h"

#include "site/generation/sourcefiles.h"
#include "site/pages/pagehead.h"
#include "site/program/programtexts.h"
#include "site/projectfile/projectfilenames.h"
#include "support/paths/components.h"
#include "workspace/project/chooserfolders.h"
#include "workspace/project/relativepath.h"

bool CEditorGroup::SaveLayout() {
    if (!m_Open.m_Project.m_Pages.GetWebSite()) return false;
    return SaveInto(m_Buffers.Layout, m_LayoutEditorFile, m_LayoutStamp, &CEditorGroup::SaveLayoutAs);
}

// The layout preview writes to a derived path: the layout file's output name within the site's
// target folder.
bool CEditorGroup::SaveLayoutHtml() {
    const CWebSite* site = m_Open.m_Project.m_Pages.GetWebSite();
    if (!site) return false;
    if (site->LayoutFile.empty()) return SaveLayoutHtmlAs();
    const std::string output = OutputFileName(site->LayoutFile, site->TargetDirectory);
    // An empty list of own files means any source file is refused. The null stamp makes this a
    // plain write over whatever is on disk.
    return SaveOutsideSources(m_Buffers.LayoutHtml, m_Open.m_Project.ToAbsolutePath(output), {}, nullptr);
}

bool CEditorGroup::SaveText() {
    if (!m_Open.SelectedPage()) return false;
    return SaveInto(m_Buffers.Text, m_TextEditorFile, m_TextStamp, &CEditorGroup::SaveTextAs);
}

bool CEditorGroup::SaveHtml() {
    const CWebPage* page = m_Open.SelectedPage();
    if (!page) return false;
    // Without a text file there is no output name to derive, so the chooser takes over.
    if (page->TextFile.empty()) return SaveHtmlAs();
    return SaveOutsideSources(m_Buffers.Html, m_Open.m_Project.ToAbsolutePath(PageOutputFile()), {}, nullptr);
}

bool CEditorGroup::SaveLayoutAs() {
    CWebSite* site = m_Open.m_Project.m_Pages.GetWebSite();
    if (!site) return false;
    const std::string chosen =
        SaveAs(m_Buffers.Layout, {LayoutsFolder(m_Open), "", "tpl", ProgramText(txtLayoutFilter)},
               {m_LayoutEditorFile, site->LayoutFile}, m_LayoutStamp);
    if (chosen.empty()) return false;
    // The layout editor's file follows the site's new layout file, so the next SaveLayout writes
    // to the chosen file. The layout preview is cleared because it was made from the old file.
    site->LayoutFile = ToRelativePath(m_Open.m_Project, chosen, m_Dialogs);
    m_LayoutEditorFile = site->LayoutFile;
    m_Open.m_Project.SetModified();
    ClearLayoutHtml();
    m_Window.FileNamesChanged();
    return true;
}

bool CEditorGroup::SaveLayoutHtmlAs() {
    // A derived file: saving it changes nothing in the project.
    if (!m_Open.m_Project.m_Pages.GetWebSite()) return false;
    std::optional<RFileStamp> written;
    return !SaveAs(m_Buffers.LayoutHtml, {LayoutsFolder(m_Open), "", "html", ProgramText(txtHtmlFilter)}, {},
                   written)
                .empty();
}

bool CEditorGroup::SaveTextAs() {
    CWebPage* page = m_Open.SelectedPage();
    if (!page) return false;
    // The page's own text may not exist yet, and then the editor holds no file.
    const std::string chosen =
        SaveAs(m_Buffers.Text, {TextFileFolder(m_Open), "", "txt", ProgramText(txtTextFilter)},
               {m_TextEditorFile, page->TextFile}, m_TextStamp);
    if (chosen.empty()) return false;
    page->TextFile = ToRelativePath(m_Open.m_Project, chosen, m_Dialogs);
    // Setting Modified lets CPreviewMarks::TakeChanges count this page as changed, so its previews
    // are made again.
    page->Modified = true;
    m_TextEditorFile = page->TextFile;
    m_Open.m_Project.SetModified();
    ClearPageHtml();
    m_Window.FileNamesChanged();
    return true;
}

bool CEditorGroup::SaveHtmlAs() {
    const CWebPage* page = m_Open.SelectedPage();
    if (!page) return false;
    RSaveChoice choice{"", "", "html", ProgramText(txtHtmlFilter)};
    // With a text file, the chooser starts at the output file's folder and name. For
    // "/site/out/a.html" the name is "a.html". With no separator, npos + 1 is 0 and the whole path
    // is the name.
    if (!page->TextFile.empty()) {
        const std::string output = m_Open.m_Project.ToAbsolutePath(PageOutputFile());
        choice.StartFolder = ExtractFileDir(output);
        choice.FileName = output.substr(output.find_last_of("/\\") + 1);
    }
    std::optional<RFileStamp> written;
    return !SaveAs(m_Buffers.Html, choice, {}, written).empty();
}

bool CEditorGroup::SaveInto(CEditorBufferAbs& xBuffer, const std::string& xFile,
                            std::optional<RFileStamp>& rStamp, bool (CEditorGroup::*xSaveAs)()) {
    // With no stored path, the save goes through the matching save-as command, which also sets the
    // editor's file.
    if (xFile.empty()) return (this->*xSaveAs)();
    // Listing xFile as an own file lets the editor write to its own source file. Passing the stamp
    // makes the write check for changes on disk.
    return SaveOutsideSources(xBuffer, m_Open.m_Project.ToAbsolutePath(xFile), {xFile}, &rStamp);
}

std::string CEditorGroup::SaveAs(CEditorBufferAbs& xBuffer, const RSaveChoice& xChoice,
                                 const std::vector<std::string>& xOwnFiles,
                                 std::optional<RFileStamp>& rStamp) {
    // This is checked before the chooser opens, so no dialog starts while a save is waiting.
    if (m_Open.RefuseWhileWaiting(m_Dialogs)) return "";
    const std::string chosen = m_Window.ChooseFileToSave(xChoice);
    if (chosen.empty()) return "";
    // The chooser asked before it let a file there be replaced: the one there now may go.
    std::optional<RFileStamp> stamp = FileStampOf(chosen);
    if (!SaveOutsideSources(xBuffer, chosen, xOwnFiles, &stamp)) return "";
    // The stamp is replaced only after a successful save, so a refused or failed save keeps the
    // editor's old stamp.
    rStamp = stamp;
    return chosen;
}

bool CEditorGroup::SaveOutsideSources(CEditorBufferAbs& xBuffer, const std::string& xPath,
                                      const std::vector<std::string>& xOwnFiles,
                                      std::optional<RFileStamp>* rStamp) {
    // This is checked again here because SaveInto, SaveLayoutHtml and SaveHtml reach this point
    // without going through SaveAs.
    if (m_Open.RefuseWhileWaiting(m_Dialogs)) return false;
    const CProjectState& project = m_Open.m_Project;
    CHeldFolders folders;
    // Own files and the target are compared in normal form, built with m_FolderCase, so that the
    // same file matches under either spelling in folders that ignore case.
    CNormalPaths normal(m_FolderCase, folders);
    CStableFiles own(normal);
    for (const std::string& file : xOwnFiles)
        if (!file.empty()) own.Add(normal(project.ToAbsolutePath(file)));
    const RNormalPath target = normal(xPath);
    // An own file overrides the source set. For example, the layout editor may save into the
    // site's layout file, even though SourceFiles lists it.
    if (!own.Contains(target) && SourceFiles(project, normal).Contains(target)) {
        m_Dialogs.ShowMessage(PlainPath(xPath) + ProgramText(txtIsSourceFile), kProductName);
        return false;
    }
    if (!rStamp) return xBuffer.Save(xPath, nullptr);
    return SaveOverChanges(m_Dialogs, xPath, *rStamp,
                           [&](RKnownFile& rKnown) { return xBuffer.Save(xPath, &rKnown); });
}

std::string CEditorGroup::PageOutputFile() const {
    // This dereferences the site and the selected page without checking. Its callers first check
    // that a page is selected.
    const CWebSite& site = *m_Open.m_Project.m_Pages.GetWebSite();
    return OutputFileName(m_Open.SelectedPage()->TextFile, site.TargetDirectory);
}
