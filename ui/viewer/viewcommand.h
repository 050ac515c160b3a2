#pragma once
/// The view command: the preview of the layout or of a page, shown in the viewer. The preview
/// is the editor group's, which makes it again only when something it shows changed.

#include "ui/viewer/viewer.h"
#include "workspace/editors/editorgroup.h"

/// "View" with its viewer window.
class CViewCommand {
public:
    explicit CViewCommand(QWidget* xParent);

    /// When the site is ready for it (else the check tells what is missing) and the browser
    /// engine can start (else a message says why not): shows the editors' preview of the layout
    /// (xLayout) or of the selected page, made with xGenerator where it must be made again. A preview that is
    /// refused shows nothing; without a selected page the last page preview is shown again.
    void Execute(CEditorGroup& xEditors, CSiteGenerator& xGenerator, CProjectState& xProject,
                 CUserDialogsAbs& xDialogs, bool xLayout);
    /// The viewer window.
    CViewer& Viewer() { return m_Viewer; }

private:
    CViewer m_Viewer;
};
