/*
 * Keeps the layout and page-text editors in step with the current site and selected page. It asks
 * before unsaved text is replaced and regenerates the HTML previews only when they are stale or
 * empty. The Update methods first load both editors. Refresh then uses NeedsPreview to clear an
 * outdated preview, runs the generator, and lets AfterGeneration record the marks. Generated HTML
 * comes back through SetPageHtml or SetLayoutHtml, which set m_Delivered; a run that delivers
 * nothing leaves the preview Absent. The Update methods, CreateWebSite and QuerySave refuse while
 * a save waits.
 */
#include "workspace/editors/editorgroup.h"

#include "site/program/programtexts.h"
#include "support/paths/drives.h"
#include "support/res/stringfactory.h"

CEditorGroup::CEditorGroup(COpenProject& xOpen, const REditorBuffers& xBuffers, CEditorWindowAbs& xWindow,
                           CUserDialogsAbs& xDialogs, CFolderCaseAbs& xFolderCase)
    : m_Open(xOpen), m_Buffers(xBuffers), m_Window(xWindow), m_Dialogs(xDialogs), m_FolderCase(xFolderCase) {}

bool CEditorGroup::LoadLayoutEditor() {
    const CWebSite* site = m_Open.m_Project.m_Pages.GetWebSite();
    // Without a site, or when the buffer already holds the site's layout file, there is nothing to
    // load.
    if (!site || m_LayoutEditorFile == site->LayoutFile) return true;
    // A Cancel or an unsuccessful save keeps the old file loaded and stops the switch.
    if (!QuerySaveLayout()) return false;
    ClearLayoutEditor();
    if (site->LayoutFile.empty()) return true;
    // After a failed load m_LayoutEditorFile stays empty (ClearLayoutEditor emptied it), so the
    // next call tries the load again.
    if (!m_Buffers.Layout.Load(m_Open.m_Project.ToAbsolutePath(site->LayoutFile), m_LayoutStamp))
        return false;
    m_LayoutEditorFile = site->LayoutFile;
    return true;
}

bool CEditorGroup::LoadTextEditor() {
    const CWebPage* page = m_Open.SelectedPage();
    if (!page || m_TextEditorFile == page->TextFile) return true;
    if (!QuerySaveText()) return false;
    // A page without a text file empties the editor and forgets the file and its stamp; unlike the
    // layout path, the previews are left alone.
    if (page->TextFile.empty()) {
        m_Buffers.Text.Clear();
        m_TextEditorFile.clear();
        m_TextStamp.reset();
        return true;
    }
    // A failed load leaves the text and stamp in place and keeps the old name, so the editor still
    // matches the file it names.
    if (!m_Buffers.Text.Load(m_Open.m_Project.ToAbsolutePath(page->TextFile), m_TextStamp)) return false;
    m_TextEditorFile = page->TextFile;
    return true;
}

template <class Preview>
CEditorGroup::EUpdate CEditorGroup::Refresh(EPreview xTarget, const CPageNode* xPage, Preview xPreview) {
    // A preview that is neither stale nor empty counts as Current, and the generator does not run.
    if (!NeedsPreview(xTarget, xPage)) return EUpdate::Current;
    xPreview();
    AfterGeneration(xTarget, xPage);
    // If neither SetPageHtml nor SetLayoutHtml was called during the run, the result is Absent and
    // the target is not marked as made.
    return m_Delivered ? EUpdate::Current : EUpdate::Absent;
}

bool CEditorGroup::UpdateLayoutHtml(CSiteGenerator& xGenerator, bool xForViewer) {
    // Only a refusal gives false here; an Absent preview still gives true.
    return UpdateLayout(xGenerator, xForViewer) != EUpdate::Refused;
}

bool CEditorGroup::UpdatePageHtml(CSiteGenerator& xGenerator, bool xForViewer) {
    return UpdatePage(xGenerator, xForViewer) != EUpdate::Refused;
}

const std::string* CEditorGroup::ViewerHtml(CSiteGenerator& xGenerator, bool xLayout) {
    // The pointer points at the group's own member string, which the next update or clear
    // replaces; it is null when the update is refused or nothing was delivered.
    if (xLayout) return UpdateLayout(xGenerator, true) == EUpdate::Current ? &m_LayoutHtml : nullptr;
    return UpdatePage(xGenerator, true) == EUpdate::Current ? &m_PageHtml : nullptr;
}

// A preview runs the generator, which may ask about colours and change the project: never inside
// the events of a save that waits.
CEditorGroup::EUpdate CEditorGroup::UpdateLayout(CSiteGenerator& xGenerator, bool xForViewer) {
    // The layout editor is first brought to the site's file; a refused switch refuses the preview.
    if (m_Open.RefuseWhileWaiting(m_Dialogs) || !LoadLayoutEditor() || !m_Open.m_Project.m_Pages.GetWebSite())
        return EUpdate::Refused;
    const EPreview target = xForViewer ? EPreview::LayoutViewer : EPreview::LayoutTab;
    return Refresh(target, nullptr, [&] { xGenerator.PreviewLayout(xForViewer); });
}

CEditorGroup::EUpdate CEditorGroup::UpdatePage(CSiteGenerator& xGenerator, bool xForViewer) {
    // Both editors are first brought to the current site and page; a refusal from either one
    // refuses the preview.
    if (m_Open.RefuseWhileWaiting(m_Dialogs) || !LoadLayoutEditor() || !LoadTextEditor())
        return EUpdate::Refused;
    const CPageNode* node = m_Open.Selected();
    // Without a selected page, the last page preview stands.
    if (!m_Open.SelectedPage()) return EUpdate::Current;
    const EPreview target = xForViewer ? EPreview::PageViewer : EPreview::PageTab;
    return Refresh(target, node, [&] { xGenerator.PreviewPage(node, xForViewer); });
}

bool CEditorGroup::CreateWebSite(CSiteGenerator& xGenerator) {
    if (m_Open.RefuseWhileWaiting(m_Dialogs)) return false;
    // Reset here, so that only a Yes during this run that left text unsaved shows the message
    // below.
    m_KeptUnsaved = false;
    const bool written = xGenerator.CreateWebSite();
    // As after each preview, the colour table's change flags are applied to the project after the
    // run.
    m_Open.m_Project.ApplyDialogFlags(m_Open.m_Project.m_Tables.m_Colors);
    // The run stopped at its questions, where nothing else tells that it was not done.
    if (m_KeptUnsaved) m_Dialogs.ShowMessage(ProgramText(txtRunNotDone), kProductName);
    return written;
}

bool CEditorGroup::NeedsPreview(EPreview xTarget, const CPageNode* xPage) {
    const bool forLayout = xTarget == EPreview::LayoutTab || xTarget == EPreview::LayoutViewer;
    CEditorBufferAbs& editor = forLayout ? m_Buffers.LayoutHtml : m_Buffers.Html;
    std::string& viewer = forLayout ? m_LayoutHtml : m_PageHtml;
    const bool forViewer = xTarget == EPreview::LayoutViewer || xTarget == EPreview::PageViewer;
    // A viewer target checks the group's own string; a tab target checks the editor buffer's text.
    const bool empty = forViewer ? viewer.empty() : editor.Text().empty();
    // A stale or empty preview is always regenerated, so a preview that was never made gets made.
    if (!m_Marks.IsStale(m_Open.m_Project, xTarget, xPage) && !empty) return false;
    // The old content goes before the run, so a run that delivers nothing leaves no outdated
    // preview behind.
    if (forViewer)
        viewer.clear();
    else
        editor.Clear();
    m_Delivered = false;
    return true;
}

void CEditorGroup::AfterGeneration(EPreview xTarget, const CPageNode* xPage) {
    m_Open.m_Project.ApplyDialogFlags(m_Open.m_Project.m_Tables.m_Colors);
    // The colours were added before this preview was made: it shows them, the others do not.
    m_Marks.TakeChanges(m_Open.m_Project);
    // Only a delivered preview is marked as made, so an undelivered one is tried again on the next
    // update.
    if (m_Delivered) m_Marks.Made(xTarget, xPage);
}

// As RecalcRelativePaths re-bases the paths the files were named by: a path that cannot be made
// relative is held absolute, as the record then holds it.
void CEditorGroup::RebaseFiles(const std::string& xOldBase) {
    const CProjectState& project = m_Open.m_Project;
    if (project.m_AbsBaseDir == xOldBase) return;
    for (std::string* file : {&m_LayoutEditorFile, &m_TextEditorFile})
        if (!file->empty()) *file = project.ToRelativePath(GetAbsolutePath(xOldBase, *file)).Path;
}

void CEditorGroup::LayoutEdited() {
    // m_Changes counts edits, so QuerySaveEditors can tell whether typing happened while it was
    // asking.
    ++m_Changes;
    if (CWebSite* site = m_Open.m_Project.m_Pages.GetWebSite()) site->Modified = true;
    m_Open.m_Project.SetModified();
}

void CEditorGroup::TextEdited() {
    ++m_Changes;
    if (CWebPage* page = m_Open.SelectedPage()) page->Modified = true;
    m_Open.m_Project.SetModified();
}

void CEditorGroup::SelectTextError(int xStart, int xLength) {
    if (m_Window.ShowsPageText()) m_Buffers.Text.Select(xStart, xLength);
}

bool CEditorGroup::QuerySaveLayout() {
    // On No the plain query empties the editor and forgets its file and stamp, so the next load
    // proceeds without asking again.
    return QuerySaveLayout(EOnNo::Empty);
}

bool CEditorGroup::QuerySaveText() {
    return QuerySaveText(EOnNo::Empty);
}

// A Yes saves, and a save that waits for its file lets typing in: an editor whose question was
// passed is asked again, so that what was typed meanwhile is never emptied unasked.
bool CEditorGroup::QuerySaveEditors() {
    for (;;) {
        // The count is taken before asking; an edit made during the questions or a waiting save
        // changes it and starts another round.
        const unsigned long changes = m_Changes;
        // With Keep, a No leaves the editors as they are; they are only asked about.
        if (!QuerySaveLayout(EOnNo::Keep) || !QuerySaveText(EOnNo::Keep)) return false;
        if (m_Changes == changes) return true;
    }
}

bool CEditorGroup::QuerySaveLayout(EOnNo xOnNo) {
    return QuerySave(m_Buffers.Layout, m_LayoutEditorFile, m_LayoutStamp, txtSaveLayout,
                     &CEditorGroup::SaveLayoutAs, xOnNo);
}

bool CEditorGroup::QuerySaveText(EOnNo xOnNo) {
    return QuerySave(m_Buffers.Text, m_TextEditorFile, m_TextStamp, txtSaveText, &CEditorGroup::SaveTextAs,
                     xOnNo);
}

bool CEditorGroup::QuerySave(CEditorBufferAbs& xBuffer, std::string& rFile, std::optional<RFileStamp>& rStamp,
                             int xQuestion, bool (CEditorGroup::*xSaveAs)(), EOnNo xOnNo) {
    if (m_Open.RefuseWhileWaiting(m_Dialogs)) return false;
    if (!xBuffer.IsModified()) return true;
    switch (m_Dialogs.AskYesNoCancel(GetStringWithParams(ProgramText(xQuestion), {rFile}), kProductName)) {
    case EAnswer::Yes:
        // A Yes passes only if the buffer is unmodified afterwards. Otherwise the caller stops,
        // and m_KeptUnsaved records it for CreateWebSite's message.
        SaveInto(xBuffer, rFile, rStamp, xSaveAs);
        m_KeptUnsaved = xBuffer.IsModified();
        return !m_KeptUnsaved;
    case EAnswer::No:
        // Emptying the editor also drops its file name and stamp, so the editor no longer claims
        // the file.
        if (xOnNo == EOnNo::Empty) {
            xBuffer.Clear();
            rFile.clear();
            rStamp.reset();
        }
        return true;
    case EAnswer::Cancel:
        break;
    }
    // Cancel gives false, so the caller stops what it was about to do.
    return false;
}

void CEditorGroup::ClearEditors() {
    ClearLayoutEditor();
    m_Buffers.Text.Clear();
    m_TextEditorFile.clear();
    m_TextStamp.reset();
    ClearPageHtml();
}

void CEditorGroup::ClearLayoutEditor() {
    m_Buffers.Layout.Clear();
    m_LayoutEditorFile.clear();
    m_LayoutStamp.reset();
    // Clearing the layout editor also clears both layout previews and forgets their marks.
    ClearLayoutHtml();
}

void CEditorGroup::ClearLayoutHtml() {
    m_Buffers.LayoutHtml.Clear();
    m_LayoutHtml.clear();
    m_Marks.Forget(EPreview::LayoutTab);
    m_Marks.Forget(EPreview::LayoutViewer);
}

void CEditorGroup::ClearPageHtml() {
    m_Buffers.Html.Clear();
    m_PageHtml.clear();
    m_Marks.Forget(EPreview::PageTab);
    m_Marks.Forget(EPreview::PageViewer);
}

void CEditorGroup::SetPageHtml(const std::string& xHtml, bool xForViewer) {
    // m_Delivered set here is what lets Refresh report Current for the run that produced this
    // HTML.
    m_Delivered = true;
    if (xForViewer)
        m_PageHtml = xHtml;
    else
        m_Buffers.Html.SetText(xHtml);
}

void CEditorGroup::SetLayoutHtml(const std::string& xHtml, bool xForViewer) {
    m_Delivered = true;
    if (xForViewer)
        m_LayoutHtml = xHtml;
    else
        m_Buffers.LayoutHtml.SetText(xHtml);
}
