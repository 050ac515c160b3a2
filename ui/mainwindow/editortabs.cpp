/*
 * Creates the four code editors, a buffer adapter for each and the editor group over those
 * buffers, then puts each editor under its own tool bar on the tab page listed for it in
 * REditorPlaces. Every tool-bar command goes through Run, which passes it to RunGuarded with the
 * window's dialogs. Actions that have an enable rule are collected in m_Ruled for the window to
 * enable or disable. Prepare and PrepareShown map a tab page to its editor and ask the group to
 * load or refresh it. EditorOnTop finds the editor whose tab is showing from the main tab widget
 * and then the site or page tab widget. The class also serves as the group's window, choosing
 * files to save, saying whether the page text is showing and passing on file-name changes.
 */
#include "ui/mainwindow/editortabs.h"

#include "support/res/qlmark.h"
#include "ui/platform/encoding.h"
#include "ui/platform/restargets.h"
#include "ui/platform/slotguard.h"
#include "ui/platform/toolicons.h"
#include "workspace/editing/textcommands.h"

#include <QAction>
#include <QIcon>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The commands and rules that differ between the four editors.
struct REditorCommands {
    EAction Undo, Redo, Save, SaveAs;
    // Members of CEditorGroup, called on m_pGroup by the save and save-as tool-bar actions.
    bool (CEditorGroup::*SaveCommand)();
    bool (CEditorGroup::*SaveAsCommand)();
};

// Indexed by EEditorKind cast to size_t, so the rows must stay in the order Layout, LayoutHtml,
// Text, Html.
const REditorCommands kCommands[] = {
    {EAction::LayoutUndo, EAction::LayoutRedo, EAction::SaveLayout, EAction::SaveLayoutAs,
     &CEditorGroup::SaveLayout, &CEditorGroup::SaveLayoutAs},
    {EAction::LayoutHtmlUndo, EAction::LayoutHtmlRedo, EAction::SaveLayoutHtml, EAction::SaveLayoutHtmlAs,
     &CEditorGroup::SaveLayoutHtml, &CEditorGroup::SaveLayoutHtmlAs},
    {EAction::TextUndo, EAction::TextRedo, EAction::SaveText, EAction::SaveTextAs, &CEditorGroup::SaveText,
     &CEditorGroup::SaveTextAs},
    {EAction::HtmlUndo, EAction::HtmlRedo, EAction::SaveHtml, EAction::SaveHtmlAs, &CEditorGroup::SaveHtml,
     &CEditorGroup::SaveHtmlAs},
};

// Indexed in the same order; CreateEditor also builds each tool bar's name from these, replacing
// "ee_" with "tb_".
const char* const kEditorNames[] = {"ee_Layout", "ee_LayoutHtml", "ee_Text", "ee_Html"};

} // namespace

CEditorTabs::CEditorTabs(COpenProject& xOpen, CWindowDialogsAbs& xDialogs, const REditorPlaces& xPlaces,
                         std::function<void()> xFileNamesChanged, QWidget* xpWindow)
    : QObject(xpWindow), m_Open(xOpen), m_Dialogs(xDialogs), m_Places(xPlaces),
      m_FileNamesChanged(std::move(xFileNamesChanged)), m_Search(xDialogs, xpWindow),
      m_Texts(GetResTexts<ROrovidivi>()) {
    // Each editor is stored at its kind's index and its buffer is appended in the same order, so
    // m_Buffers[i] wraps m_Editors[i] and the group receives them in kind order.
    for (EEditorKind kind :
         {EEditorKind::Layout, EEditorKind::LayoutHtml, EEditorKind::Text, EEditorKind::Html}) {
        const auto index = static_cast<std::size_t>(kind);
        m_Editors[index] = new CCodeEditor(kind);
        m_Editors[index]->setObjectName(kEditorNames[index]);
        m_Buffers.push_back(std::make_unique<CCodeEditorBuffer>(*m_Editors[index], xDialogs));
    }
    // The group takes references to the buffers, so it is created only after all four exist.
    m_pGroup = std::make_unique<CEditorGroup>(
        xOpen, REditorBuffers{*m_Buffers[0], *m_Buffers[1], *m_Buffers[2], *m_Buffers[3]}, *this, xDialogs);
    for (std::size_t index = 0; index < m_Editors.size(); ++index)
        CreateEditor(m_Editors[index]->Kind(), m_Places.Pages[index]);
    // Typing (pasting, dropping, undo and redo included) marks what the editor's text shows.
    connect(&Editor(EEditorKind::Layout), &CCodeEditor::ContentChanged, this,
            [this] { m_pGroup->LayoutEdited(); });
    // Only the layout and page-text editors report typing to the group; the two HTML editors are
    // not connected here.
    connect(&Editor(EEditorKind::Text), &CCodeEditor::ContentChanged, this,
            [this] { m_pGroup->TextEdited(); });
    // Called after CreateEditor has registered every tool-bar action, so all of them get their
    // texts.
    m_Texts.ApplyLanguage();
}

CEditorTabs::~CEditorTabs() = default;

void CEditorTabs::CreateEditor(EEditorKind xKind, QWidget* xpPage) {
    CCodeEditor* editor = &Editor(xKind);
    const REditorCommands& commands = kCommands[static_cast<std::size_t>(xKind)];
    auto* bar = new QToolBar;
    bar->setObjectName(QString(kEditorNames[static_cast<std::size_t>(xKind)]).replace("ee_", "tb_"));
    // A single button switches both whitespace marks and line-end marks, judged by the whitespace
    // state: if marks are shown, both are hidden, otherwise both are shown.
    AddAction(bar, capShowSpaces, GlyphIcon(QString::fromUtf8("\u00B6")), [editor] {
        const bool shown = editor->whitespaceVisibility() == QsciScintilla::WsVisible;
        editor->setWhitespaceVisibility(shown ? QsciScintilla::WsInvisible : QsciScintilla::WsVisible);
        editor->setEolVisibility(!shown);
    });
    // Passes no command, so AddAction connects no trigger. The checked state alone drives the wrap
    // mode through toggled.
    QAction* wrap = AddAction(bar, capWrapLines, GlyphIcon(QString::fromUtf8("\u21B5")), {});
    wrap->setCheckable(true);
    connect(wrap, &QAction::toggled, editor, [editor](bool xOn) {
        editor->setWrapMode(xOn ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    });
    AddAction(bar, capFind, ToolIcon("edit-find"), [this, editor] { m_Search.Find(*editor); });
    AddAction(bar, capReplace, ToolIcon("edit-find-replace"), [this, editor] { m_Search.Replace(*editor); });
    // Undo and redo act on this editor but take the enable rule of its kind from kCommands.
    AddAction(
        bar, capUndo, ToolIcon("edit-undo"), [editor] { editor->undo(); }, commands.Undo);
    AddAction(
        bar, capRedo, ToolIcon("edit-redo"), [editor] { editor->redo(); }, commands.Redo);
    // Only the page-text editor gets the bold, unbold and capitalize buttons; ChangeSelection
    // always works on that editor.
    if (xKind == EEditorKind::Text) {
        AddAction(
            bar, capMakeBold, GlyphIcon("B", true), [this] { ChangeSelection(&MakeBold); },
            EAction::MakeBold);
        AddAction(
            bar, capUnBold, GlyphIcon("B"), [this] { ChangeSelection(&UnBold); }, EAction::UnBold);
        AddAction(
            bar, capCapitalize, GlyphIcon("Aa"), [this] { ChangeSelection(&Capitalize); },
            EAction::Capitalize);
    }
    // The command is a member pointer chosen per kind, so one lambda serves all four editors' save
    // buttons.
    AddAction(
        bar, capSaveText, ToolIcon("document-save"),
        [this, commands] { (m_pGroup.get()->*commands.SaveCommand)(); }, commands.Save);
    AddAction(
        bar, capSaveTextAs, ToolIcon("document-save-as"),
        [this, commands] { (m_pGroup.get()->*commands.SaveAsCommand)(); }, commands.SaveAs);
    auto* layout = new QVBoxLayout(xpPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(editor);
}

QAction* CEditorTabs::AddAction(QWidget* xpBar, ECaption xHint, const QIcon& xIcon,
                                std::function<void()> xCommand, std::optional<EAction> xRule) {
    auto* action = new QAction(xIcon, QString(), xpBar);
    xpBar->addAction(action);
    m_Texts.Insert(ActionTarget(action), xHint, xHint);
    // A null command leaves the action unconnected; the action is still added to the bar and given
    // its texts.
    if (xCommand)
        connect(action, &QAction::triggered, this, [this, command = std::move(xCommand)] { Run(command); });
    // The action is kept with its rule so AddEditorStates and the window's rules can enable it.
    if (xRule) m_Ruled.emplace_back(*xRule, action);
    return action;
}

void CEditorTabs::ChangeSelection(std::string (*xCommand)(const std::string&)) {
    CCodeEditor& editor = Editor(EEditorKind::Text);
    // Without a selection nothing happens. If the selection cannot be converted to Windows-1252,
    // nothing is replaced; the command works on Windows-1252 bytes, and its result is converted
    // back.
    if (!editor.hasSelectedText()) return;
    if (const std::optional<std::string> selection = ToCp1252OrRefuse(editor.selectedText(), m_Dialogs))
        editor.replaceSelectedText(FromCp1252(xCommand(*selection)));
}

bool CEditorTabs::Prepare(const QWidget* xpPage, CSiteGenerator& xGenerator) {
    const CCodeEditor* editor = EditorOf(xpPage);
    // A properties page needs no preparing, so true lets the tab switch go ahead.
    if (!editor) return true;
    // This stays false if the guarded body does not set it, which keeps the tab from changing.
    bool ready = false;
    Run([&] {
        switch (editor->Kind()) {
        case EEditorKind::Layout:
            ready = m_pGroup->LoadLayoutEditor();
            break;
        case EEditorKind::LayoutHtml:
            ready = m_pGroup->UpdateLayoutHtml(xGenerator, false);
            break;
        case EEditorKind::Text:
            ready = m_pGroup->LoadTextEditor();
            break;
        case EEditorKind::Html:
            ready = m_pGroup->UpdatePageHtml(xGenerator, false);
            break;
        }
    });
    return ready;
}

bool CEditorTabs::PrepareShown(CSiteGenerator& xGenerator) {
    // The site side is on top when the main widget's current page contains the Website tab widget;
    // otherwise the Page tab widget's current page is used.
    const bool siteOnTop = m_Places.Main->currentWidget()->isAncestorOf(m_Places.Website);
    return Prepare((siteOnTop ? m_Places.Website : m_Places.Page)->currentWidget(), xGenerator);
}

void CEditorTabs::FindNext() {
    // EditorOnTop gives null while a properties tab is on top.
    Run([&] { m_Search.FindNext(EditorOnTop()); });
}

std::string CEditorTabs::TextSelection() const {
    if (!ShowsPageText()) return std::string();
    // value_or gives the empty text when the selection cannot be converted.
    return ToCp1252(m_Editors[static_cast<std::size_t>(EEditorKind::Text)]->selectedText()).value_or("");
}

CCodeEditor* CEditorTabs::EditorOf(const QWidget* xpPage) const {
    // Pages is in EEditorKind order, like m_Editors, so a matching index gives the editor of that
    // page.
    for (std::size_t index = 0; index < m_Editors.size(); ++index)
        if (m_Places.Pages[index] == xpPage) return m_Editors[index];
    return nullptr;
}

CCodeEditor* CEditorTabs::EditorOnTop() const {
    const bool siteOnTop = m_Places.Main->currentWidget()->isAncestorOf(m_Places.Website);
    return EditorOf((siteOnTop ? m_Places.Website : m_Places.Page)->currentWidget());
}

void CEditorTabs::AddEditorStates(RActionState& rState) const {
    // Listed in EEditorKind order to line up with m_Editors. Each entry records whether the editor
    // has text, has a selection, and can undo or redo.
    REditorState* states[] = {&rState.Layout, &rState.LayoutHtml, &rState.Text, &rState.Html};
    for (std::size_t index = 0; index < m_Editors.size(); ++index) {
        const CCodeEditor& editor = *m_Editors[index];
        *states[index] = {editor.length() > 0, editor.hasSelectedText(), editor.isUndoAvailable(),
                          editor.isRedoAvailable()};
    }
}

std::string CEditorTabs::ChooseFileToSave(const RSaveChoice& xChoice) {
    return m_Dialogs.ChooseFileToSave(
        {xChoice.StartFolder, xChoice.FileName, xChoice.DefaultExt, xChoice.Filter});
}

bool CEditorTabs::ShowsPageText() const {
    // A null editor from a properties tab never equals the text editor, so the answer there is
    // false.
    return EditorOnTop() == m_Editors[static_cast<std::size_t>(EEditorKind::Text)];
}

void CEditorTabs::Run(const std::function<void()>& xBody) {
    RunGuarded(m_Dialogs, xBody);
}
