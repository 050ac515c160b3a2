// The main window's actions: menus, tool bar, their texts, and the rules that enable them.

#include "ui/mainwindow/form_website.h"

#include "support/res/qlmark.h"
#include "ui/platform/restargets.h"
#include "ui/platform/toolicons.h"
#include "ui/platform/vetoes.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>

// Builds the action with no text, parented to the window; its caption comes later through
// m_ResComponents. With a rule, the action joins that rule's list in m_Ruled, and UpdateActions
// switches it on and off from then on. Without a rule it is disabled here, and since it sits in no
// list of m_Ruled, nothing in UpdateActions ever enables it.
QAction* Tfrm_WebSite::NewAction(const char* xName, std::optional<EAction> xRule, const char* xIcon) {
    auto* action = new QAction(ToolIcon(xIcon), QString(), this);
    action->setObjectName(xName);
    if (xRule)
        m_Ruled[static_cast<std::size_t>(*xRule)].push_back(action);
    else
        action->setEnabled(false);
    return action;
}

void Tfrm_WebSite::CreateActions() {
    ac_NewWebSite = NewAction("ac_NewWebSite", EAction::NewWebSite, "document-new");
    ac_AddPage = NewAction("ac_AddPage", EAction::AddPage, "list-add");
    ac_AddSubPage = NewAction("ac_AddSubPage", EAction::AddSubPage, "format-indent-more");
    ac_RemovePage = NewAction("ac_RemovePage", EAction::RemovePage, "list-remove");
    ac_OpenWebSite = NewAction("ac_OpenWebSite", EAction::OpenWebSite, "document-open");
    ac_SaveWebSite = NewAction("ac_SaveWebSite", EAction::SaveWebSite, "document-save");
    ac_SaveWebSiteAs = NewAction("ac_SaveWebSiteAs", EAction::SaveWebSiteAs, "document-save-as");
    ac_View = NewAction("ac_View", EAction::View, "document-print-preview");
    ac_CreateWebSite = NewAction("ac_CreateWebSite", EAction::CreateWebSite, "system-run");
    // Built without a rule, so it stays disabled. It is added to the window itself because it sits
    // in no menu or tool bar, and its F3 shortcut belongs to the window.
    ac_SearchContinue = NewAction("ac_SearchContinue", std::nullopt, "edit-find");
    ac_SearchContinue->setShortcut(Qt::Key_F3);
    addAction(ac_SearchContinue);
    mni_Exit = NewAction("mni_Exit", EAction::Exit, "application-exit");
    mni_Help = NewAction("mni_Help", EAction::Help, "help-contents");
    mni_About = NewAction("mni_About", EAction::About, "help-about");
    tb_Menu = NewAction("tb_Menu", EAction::Menu, "view-list-tree");
    // tb_MenuExt shares EAction::Menu with tb_Menu, so one rule enables or disables both buttons
    // together. The fonts pair below shares EAction::Fonts the same way.
    tb_MenuExt = NewAction("tb_MenuExt", EAction::Menu, "text-css");
    tb_Fonts = NewAction("tb_Fonts", EAction::Fonts, "preferences-desktop-font");
    tb_FontsExt = NewAction("tb_FontsExt", EAction::Fonts, "text-css");
    tb_Colors = NewAction("tb_Colors", EAction::Colors, "preferences-desktop-theme");
    tb_Replacements = NewAction("tb_Replacements", EAction::Replacements, "edit-find-replace");
    tb_Folders = NewAction("tb_Folders", EAction::Folders, "folder");
    tb_Folders->setToolTip("Folders");

    m_pMenuGroup = new QActionGroup(this);
    m_pFontsGroup = new QActionGroup(this);
    // Each own/external pair goes into one QActionGroup, which is exclusive by default, so
    // checking one button unchecks the other. The own button starts checked.
    for (auto [group, own, external] :
         {std::tuple{m_pMenuGroup, tb_Menu, tb_MenuExt}, std::tuple{m_pFontsGroup, tb_Fonts, tb_FontsExt}}) {
        own->setCheckable(true);
        external->setCheckable(true);
        group->addAction(own);
        group->addAction(external);
        own->setChecked(true);
    }

    // The second number of each entry is a hint caption, or -1 for the entries given none.
    const std::pair<QAction*, std::pair<ECaption, int>> texts[] = {
        {ac_NewWebSite, {capNewWebSite, -1}},
        {ac_AddPage, {capAddPage, capAddPageHint}},
        {ac_AddSubPage, {capAddSubPage, -1}},
        {ac_RemovePage, {capRemovePage, -1}},
        {ac_OpenWebSite, {capOpenWebSite, -1}},
        {ac_SaveWebSite, {capSaveWebSite, capSaveWebSiteHint}},
        {ac_SaveWebSiteAs, {capSaveWebSiteAs, -1}},
        {ac_CreateWebSite, {capCreateWebSite, capCreateWebSiteHint}},
        {ac_View, {capView, capViewHint}}};
    // Action targets take a caption and a hint. The menu-item and tool-button targets bound below
    // take a caption alone.
    for (const auto& [action, numbers] : texts)
        m_ResComponents.Insert(ActionTarget(action), numbers.first, numbers.second);
    for (auto [action, caption] :
         {std::pair{mni_Help, capHelp}, std::pair{mni_About, capAbout}, std::pair{mni_Exit, capExit}})
        m_ResComponents.Insert(MenuItemTarget(action), caption);
    for (auto [action, caption] :
         {std::pair{tb_Menu, capMenuTool}, std::pair{tb_MenuExt, capMenuExternalTool},
          std::pair{tb_Colors, capColorsTool}, std::pair{tb_Fonts, capFontsTool},
          std::pair{tb_FontsExt, capFontsExternalTool}, std::pair{tb_Replacements, capReplacementsTool}})
        m_ResComponents.Insert(ToolButtonTarget(action), caption);
}

void Tfrm_WebSite::CreateMenus() {
    QMenu* mni_File = menuBar()->addMenu(QString());
    mni_File->setObjectName("mni_File");
    mni_File->addActions({ac_OpenWebSite, ac_SaveWebSite, ac_SaveWebSiteAs});
    mni_File->addSeparator();
    mni_File->addAction(mni_Exit);
    QMenu* mni_WebSite = menuBar()->addMenu(QString());
    mni_WebSite->setObjectName("mni_WebSite");
    mni_WebSite->addActions({ac_NewWebSite, ac_AddPage, ac_AddSubPage, ac_RemovePage});
    QMenu* mni_Actions = menuBar()->addMenu(QString());
    mni_Actions->setObjectName("mni_Actions");
    mni_Actions->addActions({ac_View, ac_CreateWebSite});
    // The Info menu keeps its fixed title. Unlike the three menus bound at the end, it gets no
    // caption binding.
    QMenu* mi_Info = menuBar()->addMenu("Info");
    mi_Info->setObjectName("mi_Info");
    mi_Info->addActions({mni_Help, mni_About});
    for (auto [menu, caption] : {std::pair{mni_File, capFileMenu}, std::pair{mni_WebSite, capWebsiteMenu},
                                 std::pair{mni_Actions, capActionsMenu}})
        m_ResComponents.Insert(MenuItemTarget(menu->menuAction()), caption);
}

void Tfrm_WebSite::CreateToolBar() {
    ToolBar1 = addToolBar(QString());
    ToolBar1->setObjectName("ToolBar1");
    // The tool bar cannot be moved. It reuses the menu actions, so each button is enabled and
    // captioned with its menu entry.
    ToolBar1->setMovable(false);
    ToolBar1->addActions({ac_NewWebSite, ac_AddPage, ac_AddSubPage, ac_RemovePage, ac_View, ac_CreateWebSite,
                          ac_SaveWebSite, tb_Menu, tb_MenuExt, tb_Fonts, tb_FontsExt, tb_Colors,
                          tb_Replacements, tb_Folders});
}

void Tfrm_WebSite::Connect() {
    const std::pair<QAction*, void (Tfrm_WebSite::*)()> commands[] = {
        {ac_NewWebSite, &Tfrm_WebSite::ac_NewWebSiteExecute},
        {ac_OpenWebSite, &Tfrm_WebSite::ac_OpenWebSiteExecute},
        {ac_SaveWebSite, &Tfrm_WebSite::ac_SaveWebSiteExecute},
        {ac_SaveWebSiteAs, &Tfrm_WebSite::ac_SaveWebSiteAsExecute},
        {ac_AddPage, &Tfrm_WebSite::ac_AddPageExecute},
        {ac_AddSubPage, &Tfrm_WebSite::ac_AddSubPageExecute},
        {ac_RemovePage, &Tfrm_WebSite::ac_RemovePageExecute},
        {ac_CreateWebSite, &Tfrm_WebSite::ac_CreateWebSiteExecute},
        {tb_Menu, &Tfrm_WebSite::tb_MenuClick},
        {tb_MenuExt, &Tfrm_WebSite::tb_MenuExtClick},
        {tb_Fonts, &Tfrm_WebSite::tb_FontsClick},
        {tb_FontsExt, &Tfrm_WebSite::tb_FontsExtClick},
        {tb_Colors, &Tfrm_WebSite::sb_ColorsClick},
        {tb_Replacements, &Tfrm_WebSite::sb_ReplacementsClick},
        {tb_Folders, &Tfrm_WebSite::tb_FoldersClick},
        {ac_View, &Tfrm_WebSite::ac_ViewExecute},
        {mni_Help, &Tfrm_WebSite::mni_HelpClick},
        {mni_About, &Tfrm_WebSite::mni_AboutClick}};
    // The init-capture copies the member pointer, because a structured binding cannot be captured
    // directly before C++20. Every command goes through Run, so a typed path is finished first and
    // errors are shown rather than thrown into the event loop.
    for (const auto& [action, command] : commands)
        connect(action, &QAction::triggered, this,
                [this, command = command] { Run([&] { (this->*command)(); }); });
    // Exit calls close() directly, outside Run, so closeEvent decides whether the window may
    // close.
    connect(mni_Exit, &QAction::triggered, this, &QWidget::close);

    // The tree's selection may change only if the editors' texts may be given up. allowed starts
    // false, so if Run catches an error the selection stays where it was.
    auto* treeVeto = new CSelectionVeto(tv_WebSite, [this](const QModelIndex&, const QModelIndex&) {
        bool allowed = false;
        Run([&] { allowed = Editors().QuerySaveText(); });
        return allowed;
    });
    // Changed comes after the veto has allowed the move, and shows the newly selected node.
    connect(treeVeto, &CSelectionVeto::Changed, this,
            [this](const QModelIndex& xCurrent) { Run([&] { tv_WebSiteChange(xCurrent); }); });
    // Same pattern as the tree veto: if MainTabMayChange fails inside Run, allowed stays false and
    // the current tab keeps its place.
    new CTabVeto(pc_Main, [this](int xFrom, int xTo) {
        bool allowed = false;
        Run([&] { allowed = MainTabMayChange(xFrom, xTo); });
        return allowed;
    });
    // The inner tabs of the site and the page are not wrapped in Run. Because of the &&, Prepare
    // readies the incoming page's editor with the generator only after TabMayChange allows leaving
    // xFrom.
    for (QTabWidget* tabs : {pc_Website, pc_Page})
        new CTabVeto(tabs, [this, tabs](int xFrom, int xTo) {
            return TabMayChange(tabs, xFrom) && m_pEditorTabs->Prepare(tabs->widget(xTo), *m_pGenerator);
        });
    // After a drag moves a node, the tree is shown anew, which resets its selection. The moved
    // node is then selected again, but only when one is reported.
    m_pTreeModel->OnMoved([this](CPageNode* xMoved) {
        ShowTree();
        if (xMoved) SelectNode(xMoved);
    });
}

// Combines the project's state with the editors' states, then sets every ruled object to its
// rule's bit. Example: with AddPage off, both the menu entry and the tool-bar button for
// ac_AddPage turn grey at once.
void Tfrm_WebSite::UpdateActions() {
    RActionState state = ProjectActionState(m_Open);
    m_pEditorTabs->AddEditorStates(state);
    const CActionSet enabled = EnabledActions(state);
    for (std::size_t rule = 0; rule < m_Ruled.size(); ++rule)
        for (QObject* ruled : m_Ruled[rule]) {
            // Anything in m_Ruled that is not a QAction must be a QWidget, such as a chooser
            // button or a field, because the static_cast relies on it.
            if (auto* action = qobject_cast<QAction*>(ruled))
                action->setEnabled(enabled.test(rule));
            else
                static_cast<QWidget*>(ruled)->setEnabled(enabled.test(rule));
        }
}
