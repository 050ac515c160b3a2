#pragma once
/// The four editors on the main window's tabs (layout, layout HTML, page text, page HTML), each
/// under its tool bar, with what the window does with them: loading a tab's file when the tab
/// is brought forward, previews from the unsaved texts, the save commands, find and replace.

#include "site/generation/sitegenerator.h"
#include "ui/editors/codeeditor.h"
#include "ui/editors/editorsearch.h"
#include "ui/mainwindow/codeeditorbuffer.h"
#include "ui/platform/captions.h"
#include "ui/platform/textbindings.h"
#include "ui/platform/windowdialogs.h"
#include "workspace/editors/editorgroup.h"
#include "workspace/project/actionrules.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QIcon;
class QTabWidget;

/// Where the editors go in the main window.
struct REditorPlaces {
    QTabWidget* Main;              ///< the site and page tabs
    QTabWidget* Website;           ///< the site's properties, layout and layout HTML tabs
    QTabWidget* Page;              ///< the page's properties, text and HTML tabs
    std::array<QWidget*, 4> Pages; ///< the editors' tab pages, in the order of EEditorKind
};

/// The editors of the main window.
class CEditorTabs : public QObject, public CEditorWindowAbs {
    Q_OBJECT
public:
    /// Fills the tab pages; xFileNamesChanged shows the property fields again.
    CEditorTabs(COpenProject& xOpen, CWindowDialogsAbs& xDialogs, const REditorPlaces& xPlaces,
                std::function<void()> xFileNamesChanged, QWidget* xpWindow);
    ~CEditorTabs() override;

    CEditorGroup& Group() { return *m_pGroup; }
    CCodeEditor& Editor(EEditorKind xKind) { return *m_Editors[static_cast<std::size_t>(xKind)]; }

    /// Readies the tab page xpPage before it is shown: loads its editor's file, or makes its
    /// preview current. False, keeping the tab on top, when the user kept other changed text
    /// or the file could not be read. True for a properties page.
    bool Prepare(const QWidget* xpPage, CSiteGenerator& xGenerator);
    /// Readies the editor tab on top, after the selection changed; false as Prepare.
    bool PrepareShown(CSiteGenerator& xGenerator);
    /// Find next (F3) in the editor of the tab on top; nothing on a properties tab.
    void FindNext();
    /// The page text's selection while its tab is on top; else, or when Windows-1252 cannot
    /// hold it, the empty text.
    std::string TextSelection() const;

    /// The editors' part of the enable rules' state.
    void AddEditorStates(RActionState& rState) const;
    /// The editors' actions with the rules that enable them.
    const std::vector<std::pair<EAction, QAction*>>& RuledActions() const { return m_Ruled; }

    std::string ChooseFileToSave(const RSaveChoice& xChoice) override;
    bool ShowsPageText() const override;
    void FileNamesChanged() override { m_FileNamesChanged(); }

private:
    /// The editor with its tool bar on its tab page.
    void CreateEditor(EEditorKind xKind, QWidget* xpPage);
    /// A tool-bar action captioned by text xHint (its hint) running xCommand, enabled by xRule.
    QAction* AddAction(QWidget* xpBar, ECaption xHint, const QIcon& xIcon, std::function<void()> xCommand,
                       std::optional<EAction> xRule = std::nullopt);
    /// Replaces the text editor's selection by xCommand of it.
    void ChangeSelection(std::string (*xCommand)(const std::string&));
    /// The editor of the tab page xpPage; null for a properties page.
    CCodeEditor* EditorOf(const QWidget* xpPage) const;
    CCodeEditor* EditorOnTop() const;
    void Run(const std::function<void()>& xBody);

    COpenProject& m_Open;
    CWindowDialogsAbs& m_Dialogs;
    REditorPlaces m_Places;
    std::function<void()> m_FileNamesChanged;
    std::array<CCodeEditor*, 4> m_Editors{};
    std::vector<std::unique_ptr<CCodeEditorBuffer>> m_Buffers;
    std::unique_ptr<CEditorGroup> m_pGroup;
    CEditorSearch m_Search;
    CTextBindings m_Texts;
    std::vector<std::pair<EAction, QAction*>> m_Ruled;
};
