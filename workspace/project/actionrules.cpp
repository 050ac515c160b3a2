/*
 * Turns the open project into an RActionState, and that state into the set of enabled actions.
 * ProjectActionState fills only the project's fields. The four editor states stay at their
 * defaults, all false, until the caller fills them before EnabledActions.
 */
#include "workspace/project/actionrules.h"

#include <initializer_list>

RActionState ProjectActionState(const COpenProject& xOpen) {
    const CPageTree& pages = xOpen.m_Project.m_Pages;
    const CWebSite* site = pages.GetWebSite();
    const CPageNode* selected = xOpen.Selected();
    const CWebPage* page = xOpen.SelectedPage();
    RActionState state;
    state.HasSite = site != nullptr;
    state.SiteHasLayout = site && !site->LayoutFile.empty();
    state.HasPages = pages.HasPages();
    state.SelectedLevel = selected ? selected->Level() : -1;
    state.PageHasTextFile = page && !page->TextFile.empty();
    // A save waiting for its file counts as running, so it gets the same lock-out as a generation
    // run.
    state.Running = xOpen.IsRunning() || xOpen.IsWaiting();
    return state;
}

CActionSet EnabledActions(const RActionState& xState) {
    CActionSet enabled;
    auto set = [&](EAction xAction, bool xOn) { enabled.set(static_cast<std::size_t>(xAction), xOn); };
    set(EAction::Help, true);
    set(EAction::About, true);
    // Returning here leaves every bit but Help and About off, because a fresh bitset starts all
    // clear.
    if (xState.Running) return enabled;

    const bool selection = xState.SelectedLevel >= 0;
    // A selection at level 0 allows only the actions that need any selection. Page actions need a
    // level above 0, and sub-pages can be added only under level 1.
    const bool pageSelected = xState.SelectedLevel > 0;
    // View and the whole-site run need both a page and a layout file; either alone is not enough.
    const bool complete = xState.HasPages && xState.SiteHasLayout;
    for (EAction always : {EAction::NewWebSite, EAction::OpenWebSite, EAction::Menu, EAction::Fonts,
                           EAction::Colors, EAction::Replacements, EAction::Exit})
        set(always, true);
    for (EAction site : {EAction::SaveWebSite, EAction::SaveWebSiteAs, EAction::ChooseTargetDir,
                         EAction::EditTargetDir, EAction::EditProperties})
        set(site, xState.HasSite);
    set(EAction::AddPage, selection && xState.SiteHasLayout);
    set(EAction::AddSubPage, xState.SelectedLevel == 1);
    set(EAction::RemovePage, pageSelected);
    set(EAction::ChooseLayout, selection);
    set(EAction::ChooseTextFile, pageSelected);
    set(EAction::ChooseConverterProject, pageSelected);
    set(EAction::View, complete);
    set(EAction::CreateWebSite, complete);
    set(EAction::Folders, xState.HasPages);

    set(EAction::SaveText, xState.Text.HoldsText);
    set(EAction::SaveTextAs, xState.Text.HoldsText);
    // The page HTML saves also need a selected page that names a text file, even though SaveHtmlAs
    // itself could fall back to the chooser without one.
    const bool pageHtml = xState.Html.HoldsText && pageSelected && xState.PageHasTextFile;
    set(EAction::SaveHtml, pageHtml);
    set(EAction::SaveHtmlAs, pageHtml);
    set(EAction::SaveLayout, xState.Layout.HoldsText);
    set(EAction::SaveLayoutAs, xState.Layout.HoldsText);
    set(EAction::SaveLayoutHtml, xState.LayoutHtml.HoldsText);
    set(EAction::SaveLayoutHtmlAs, xState.LayoutHtml.HoldsText);
    for (EAction bold : {EAction::MakeBold, EAction::UnBold, EAction::Capitalize})
        set(bold, xState.Text.HasSelection);
    // Holds references to the four editor states, so one loop sets each undo and redo action from
    // its own editor.
    struct RUndoRedo {
        const REditorState& Editor;
        EAction Undo, Redo;
    };
    const RUndoRedo undoRedo[] = {{xState.Layout, EAction::LayoutUndo, EAction::LayoutRedo},
                                  {xState.LayoutHtml, EAction::LayoutHtmlUndo, EAction::LayoutHtmlRedo},
                                  {xState.Text, EAction::TextUndo, EAction::TextRedo},
                                  {xState.Html, EAction::HtmlUndo, EAction::HtmlRedo}};
    for (const RUndoRedo& editor : undoRedo) {
        set(editor.Undo, editor.Editor.CanUndo);
        set(editor.Redo, editor.Editor.CanRedo);
    }
    return enabled;
}
