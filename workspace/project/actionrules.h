#pragma once
/// Which actions and controls of the main window are enabled: one plain function of the
/// window's state, applied whenever the window is idle and when a generation run starts
/// and ends.

#include "workspace/project/openproject.h"

#include <bitset>

/// The actions, tool buttons and controls whose enabled state follows the rules.
enum class EAction {
    NewWebSite,
    OpenWebSite,
    SaveWebSite,
    SaveWebSiteAs,
    AddPage,
    AddSubPage,
    RemovePage,
    View,
    CreateWebSite,
    SaveText,
    SaveTextAs,
    SaveHtml,
    SaveHtmlAs,
    SaveLayout,
    SaveLayoutAs,
    SaveLayoutHtml,
    SaveLayoutHtmlAs,
    MakeBold,
    UnBold,
    Capitalize,
    LayoutUndo,
    LayoutRedo,
    LayoutHtmlUndo,
    LayoutHtmlRedo,
    TextUndo,
    TextRedo,
    HtmlUndo,
    HtmlRedo,
    ChooseLayout,           ///< the layout chooser button
    ChooseTextFile,         ///< the text-file chooser button
    ChooseConverterProject, ///< the converter-project chooser button
    ChooseTargetDir,        ///< the target-folder chooser button
    EditTargetDir,          ///< the target-folder field
    EditProperties,         ///< the other property fields and the page's check boxes
    Menu,                   ///< the menu settings and the external menu style sheet buttons
    Fonts,                  ///< the font settings and the external font style sheet buttons
    Colors,
    Replacements,
    Folders,
    Help,
    About,
    Exit,
    Count
};

/// A set of actions, indexed by EAction.
using CActionSet = std::bitset<static_cast<std::size_t>(EAction::Count)>;

/// What an editor holds, as far as the rules ask.
struct REditorState {
    bool HoldsText = false;
    bool HasSelection = false;
    bool CanUndo = false;
    bool CanRedo = false;
};

/// The window's state the rules are decided on.
struct RActionState {
    bool HasSite = false;         ///< the tree has a root
    bool SiteHasLayout = false;   ///< the site names a layout file
    bool HasPages = false;        ///< the site has at least one page
    int SelectedLevel = -1;       ///< level of the selected node; -1: nothing selected
    bool PageHasTextFile = false; ///< the selected page names a text file
    bool Running = false;         ///< a generation run is under way, or a file is waited for
    REditorState Layout, LayoutHtml, Text, Html;
};

/// The project's part of the state: everything but the editors.
RActionState ProjectActionState(const COpenProject& xOpen);

/// The enabled actions in xState. While a run is under way, or a save waits for its file, only Help
/// and About are: the run walks the project between pages, the save writes what is there once it
/// has its file, and the window may not close under either.
CActionSet EnabledActions(const RActionState& xState);

/// True when xAction is in xSet.
inline bool Has(const CActionSet& xSet, EAction xAction) {
    return xSet.test(static_cast<std::size_t>(xAction));
}
