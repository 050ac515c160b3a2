#pragma once
/// The four editors of the main window as one group: which file the layout and text editors
/// hold, when they are loaded, the questions before their changes are given up, the previews
/// in the two HTML editors and for the viewer, and the eight save commands.

#include "site/files/foldercase.h"
#include "site/generation/editortexts.h"
#include "site/generation/sitegenerator.h"
#include "workspace/editors/editorbuffer.h"
#include "workspace/preview/previewmarks.h"
#include "workspace/project/openproject.h"

#include <optional>
#include <string>
#include <vector>

/// The four editors of the group.
struct REditorBuffers {
    CEditorBufferAbs& Layout;     ///< the site's layout template
    CEditorBufferAbs& LayoutHtml; ///< the layout's preview
    CEditorBufferAbs& Text;       ///< the selected page's text
    CEditorBufferAbs& Html;       ///< the page's preview
};

/// The editors with the state the window keeps about them. It answers the generation's
/// questions about the editors (CEditorTextsAbs).
class CEditorGroup : public CEditorTextsAbs {
public:
    /// xFolderCase tells which folders ignore case, for the saves' refusal of source files.
    CEditorGroup(COpenProject& xOpen, const REditorBuffers& xBuffers, CEditorWindowAbs& xWindow,
                 CUserDialogsAbs& xDialogs, CFolderCaseAbs& xFolderCase = ProbedFolderCase());

    /// Loads the site's layout file into the layout editor unless it holds it already. False
    /// when the user kept the changed text of another file or the file could not be read.
    bool LoadLayoutEditor();
    /// Loads the selected page's text file into the text editor (or empties it for a page
    /// without one) unless it holds it already. False as for the layout.
    bool LoadTextEditor();
    /// Makes the layout preview current in the layout HTML editor or, for the viewer, in
    /// LayoutHtml(). False when there is no site or the layout editor could not be loaded, and
    /// while a file is waited for (COpenProject::RefuseWhileWaiting), as are the page's previews.
    bool UpdateLayoutHtml(CSiteGenerator& xGenerator, bool xForViewer);
    /// Makes the selected page's preview current in the page HTML editor or, for the viewer,
    /// in PageHtml(). False when an editor could not be loaded; true without a selected page.
    bool UpdatePageHtml(CSiteGenerator& xGenerator, bool xForViewer);
    /// The preview for the viewer: the layout's (xLayout) or the selected page's (without one,
    /// the last page preview made), made current as the two updates make it, so a preview
    /// nothing changed for is not made again. Null when there is none to show: an editor could
    /// not be loaded or the preview was refused on the way.
    const std::string* ViewerHtml(CSiteGenerator& xGenerator, bool xLayout);
    /// The whole-site run. Colours the page writer added mark the project changed. Refused while a
    /// file is waited for (COpenProject::RefuseWhileWaiting), as are the loads, the save questions
    /// and the saves below: none starts inside the events of a save that waits. A run given up
    /// because a text the user chose to save was not saved (a write over changes on disk declined,
    /// a save that failed, a save-as chooser cancelled) says so (txtRunNotDone).
    bool CreateWebSite(CSiteGenerator& xGenerator);

    /// The project's stored paths were re-based from the folder xOldBase onto its present one (Save
    /// as, into another folder): the files the layout and text editors hold are named anew as the
    /// site and its pages name them now, so that each editor stays with the file it holds. Nothing
    /// while the project's folder is still xOldBase.
    void RebaseFiles(const std::string& xOldBase);

    /// Typing in the layout editor: the site's previews and the project are out of date.
    void LayoutEdited();
    /// Typing in the text editor: the selected page's previews and the project are out of date.
    void TextEdited();

    /// The save commands: each writes its editor into the file it belongs to, or runs its
    /// save-as command when there is none. Nothing without a site (layout editors) or a
    /// selected page (page editors). None writes over a file the project is made from (the
    /// project file, the layout, any page's text file) other than its editor's own, decided as
    /// the whole-site run decides it (SourceFiles): that is refused with txtIsSourceFile after
    /// the path written plainly (PlainPath). A save into the file the layout or text editor holds
    /// writes only over that file as the editor last read or wrote it: one changed or deleted on
    /// disk since (by another program, or by the other editor holding the same file) is
    /// overwritten only when the user says so (SaveOverChanges), else it stays as it is and the
    /// text unsaved. The previews' saves write their derived files over whatever is there, as
    /// the whole-site run does. False when nothing was saved.
    bool SaveLayout();
    bool SaveLayoutHtml();
    bool SaveText();
    bool SaveHtml();
    /// The save-as commands: the chooser, then the save, refused as above for a chosen file
    /// the project is made from; the layout and the text file chosen become the site's and
    /// the page's. The chooser asks before it lets a file be replaced: the one there then goes.
    bool SaveLayoutAs();
    bool SaveLayoutHtmlAs();
    bool SaveTextAs();
    bool SaveHtmlAs();

    /// The last layout and page previews made for the viewer.
    const std::string& LayoutHtml() const { return m_LayoutHtml; }
    const std::string& PageHtml() const { return m_PageHtml; }

    std::string LayoutEditorFile() const override { return m_LayoutEditorFile; }
    std::string LayoutEditorText() const override { return m_Buffers.Layout.Text(); }
    std::string TextEditorFile() const override { return m_TextEditorFile; }
    std::string TextEditorText() override { return m_Buffers.Text.Text(); }
    void SelectTextError(int xStart, int xLength) override;
    /// Yes saves into the file the editor holds (save-as without one) and refuses when it
    /// stays unsaved; No empties the editor and forgets its file; Cancel refuses.
    bool QuerySaveLayout() override;
    bool QuerySaveText() override;
    /// As the two, but No leaves the editor as it is, for ClearEditors to empty; asked again
    /// while text was typed during a save that waited (Changes).
    bool QuerySaveEditors() override;
    void ClearEditors() override;
    /// Counted by LayoutEdited and TextEdited.
    unsigned long Changes() const override { return m_Changes; }
    void SetPageHtml(const std::string& xHtml, bool xForViewer) override;
    void SetLayoutHtml(const std::string& xHtml, bool xForViewer) override;

private:
    /// What an update leaves: a refusal, its target without a preview, or a current preview.
    enum class EUpdate { Refused, Absent, Current };

    EUpdate UpdateLayout(CSiteGenerator& xGenerator, bool xForViewer);
    EUpdate UpdatePage(CSiteGenerator& xGenerator, bool xForViewer);
    /// Makes xTarget for xPage with xPreview when it must be made again.
    template <class Preview> EUpdate Refresh(EPreview xTarget, const CPageNode* xPage, Preview xPreview);
    /// What a No to a save question does with the editor.
    enum class EOnNo { Empty, Keep };
    /// Asks xQuestion about xBuffer holding rFile stamped rStamp, as the save questions do.
    bool QuerySave(CEditorBufferAbs& xBuffer, std::string& rFile, std::optional<RFileStamp>& rStamp,
                   int xQuestion, bool (CEditorGroup::*xSaveAs)(), EOnNo xOnNo);
    bool QuerySaveLayout(EOnNo xOnNo);
    bool QuerySaveText(EOnNo xOnNo);
    void ClearLayoutEditor();
    void ClearLayoutHtml();
    void ClearPageHtml();
    /// True when xTarget must be made again; a stale target is emptied first, so that a
    /// failed preview never leaves another state's HTML on show.
    bool NeedsPreview(EPreview xTarget, const CPageNode* xPage);
    /// After a preview or run: the colours the page writer added count as changes, and
    /// xTarget, when it was made, is current.
    void AfterGeneration(EPreview xTarget, const CPageNode* xPage);
    /// Saves xBuffer into the stored path xFile, over the file rStamp (save-as without one).
    bool SaveInto(CEditorBufferAbs& xBuffer, const std::string& xFile, std::optional<RFileStamp>& rStamp,
                  bool (CEditorGroup::*xSaveAs)());
    /// The chooser, then the save; the chosen absolute path, empty when nothing was saved, with
    /// the file written in rStamp. xOwnFiles are the stored paths of the files the editor belongs
    /// to; none for a preview.
    std::string SaveAs(CEditorBufferAbs& xBuffer, const RSaveChoice& xChoice,
                       const std::vector<std::string>& xOwnFiles, std::optional<RFileStamp>& rStamp);
    /// Saves xBuffer into the absolute path xPath unless it names a file the project is made
    /// from other than one of the stored paths xOwnFiles; that is refused with a message
    /// (txtIsSourceFile). Given rStamp, over that file only (SaveOverChanges); rStamp is then
    /// the file written.
    bool SaveOutsideSources(CEditorBufferAbs& xBuffer, const std::string& xPath,
                            const std::vector<std::string>& xOwnFiles, std::optional<RFileStamp>* rStamp);
    /// The stored path of the selected page's output file.
    std::string PageOutputFile() const;

    COpenProject& m_Open;
    REditorBuffers m_Buffers;
    CEditorWindowAbs& m_Window;
    CUserDialogsAbs& m_Dialogs;
    CFolderCaseAbs& m_FolderCase;
    CPreviewMarks m_Marks;
    std::string m_LayoutEditorFile; ///< the layout file, as the site stores it, the layout editor holds
    std::string m_TextEditorFile;   ///< the text file, as the page stores it, the text editor holds
    std::string m_LayoutHtml;       ///< the last layout preview for the viewer
    std::string m_PageHtml;         ///< the last page preview for the viewer
    bool m_Delivered = false;       ///< a preview arrived since the last one was asked for
    bool m_KeptUnsaved = false;     ///< a Yes to a save question left its text unsaved
    unsigned long m_Changes = 0;    ///< the user's changes of the layout and text editors
    /// The files the layout and the text editor hold, as each editor last read or wrote them.
    std::optional<RFileStamp> m_LayoutStamp, m_TextStamp;
};
