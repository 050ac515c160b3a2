#pragma once
/// The view command: the preview of the layout or of a page, made for the viewer and shown in
/// it. It stands between the generator and the window's editors, keeping the HTML made for the
/// viewer and handing everything else on to the editors.

#include "site/generation/editortexts.h"
#include "site/generation/sitegenerator.h"
#include "ui/viewer/viewer.h"

#include <optional>
#include <string>

/// The editors as the generator sees them, plus the viewer.
class CViewCommand : public CEditorTextsAbs {
public:
    CViewCommand(CEditorTextsAbs& xEditors, QWidget* xParent);

    /// When the site is ready for it (else the check tells what is missing): makes the layout's
    /// preview (xLayout) or the preview of xPage for the viewer with xGenerator and shows it. A
    /// preview that is refused shows nothing; without a page the last page preview is shown again.
    void Execute(CSiteGenerator& xGenerator, CProjectState& xProject, CUserDialogsAbs& xDialogs, bool xLayout,
                 const CPageNode* xPage);
    /// The viewer window.
    CViewer& Viewer() { return m_Viewer; }

    std::string LayoutEditorFile() const override { return m_Editors.LayoutEditorFile(); }
    std::string LayoutEditorText() const override { return m_Editors.LayoutEditorText(); }
    std::string TextEditorFile() const override { return m_Editors.TextEditorFile(); }
    std::string TextEditorText() override { return m_Editors.TextEditorText(); }
    void SelectTextError(int xStart, int xLength) override { m_Editors.SelectTextError(xStart, xLength); }
    bool QuerySaveLayout() override { return m_Editors.QuerySaveLayout(); }
    bool QuerySaveText() override { return m_Editors.QuerySaveText(); }
    void ClearEditors() override { m_Editors.ClearEditors(); }
    /// Keeps HTML made for the viewer; hands any other on to the editors.
    void SetPageHtml(const std::string& xHtml, bool xForViewer) override;
    void SetLayoutHtml(const std::string& xHtml, bool xForViewer) override;

private:
    CEditorTextsAbs& m_Editors;
    CViewer m_Viewer;
    std::string m_PageHtml;            ///< the last page preview made for the viewer
    std::optional<std::string> m_Made; ///< the preview made by the current command
};
