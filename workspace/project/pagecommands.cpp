/*
 * Carries out the Website menu's page commands on the page tree. Adding goes through a helper that
 * names, flags and selects a new page. Removing asks the user and then the text editor before the
 * tree changes. Every command except NewWebSite checks for a run first.
 */
#include "workspace/project/pagecommands.h"

#include "site/program/programtexts.h"
#include "workspace/project/pageboxes.h"

#include <memory>

namespace {

// Appends a new page below xParent and selects it.
CPageNode* AddNewPage(COpenProject& xOpen, CPageNode& xParent) {
    CPageTree& pages = xOpen.m_Project.m_Pages;
    auto page = std::make_unique<CWebPage>(pages.NewPageName(ProgramText(txtNewPage)));
    page->Modified = true;
    CPageNode* node = pages.AddPage(xParent, std::move(page));
    // When AddPage returns null the selection stays where it was.
    if (node) xOpen.Select(node);
    return node;
}

} // namespace

void NewWebSite(COpenProject& xOpen, CEditorTextsAbs& xEditors) {
    CProjectState& project = xOpen.m_Project;
    project.ClearWebSite();
    xEditors.ClearEditors();
    auto site = std::make_unique<CWebSite>(ProgramText(txtNewWebSite));
    site->Modified = true;
    xOpen.Select(&project.m_Pages.SetSite(std::move(site)));
    project.SetModified();
}

CPageNode* AddPage(COpenProject& xOpen, CUserDialogsAbs& xDialogs) {
    CPageNode* selected = xOpen.Selected();
    if (!selected || xOpen.RefuseWhileRunning(xDialogs)) return nullptr;
    // The root, which has no parent, takes the new page as a child, while any other node gets a
    // new sibling.
    CPageNode* node = AddNewPage(xOpen, selected->Parent() ? *selected->Parent() : *selected);
    if (!node) return nullptr;
    // The new page is selected by now, so ClickPageBox edits it and applies the menu rule against
    // its parent.
    ClickPageBox(xOpen, EPageBox::ShowInMenu, true, xDialogs);
    ClickPageBox(xOpen, EPageBox::ShowMenu, true, xDialogs);
    xOpen.m_Project.SetModified();
    return node;
}

CPageNode* AddSubPage(COpenProject& xOpen, CUserDialogsAbs& xDialogs) {
    CPageNode* selected = xOpen.Selected();
    if (!selected || selected->Level() != 1 || xOpen.RefuseWhileRunning(xDialogs)) return nullptr;
    const CWebPage& parent = *selected->WebPage();
    CPageNode* node = AddNewPage(xOpen, *selected);
    // The flags are copied directly rather than through ClickPageBox, so a main page hidden from
    // the menu gives a hidden sub-page without a message.
    node->WebPage()->ShowInMenu = parent.ShowInMenu;
    node->WebPage()->ShowMenu = parent.ShowMenu;
    xOpen.m_Project.SetModified();
    return node;
}

CPageNode* RemovePage(COpenProject& xOpen, CUserDialogsAbs& xDialogs, CEditorTextsAbs& xEditors) {
    CPageNode* node = xOpen.Selected();
    if (!node || !node->WebPage() || xOpen.RefuseWhileRunning(xDialogs)) return nullptr;
    if (!xDialogs.AskYesNo(ProgramText(txtRemovePage), ProgramText(txtWarning), EDefaultButton::Yes))
        return nullptr;
    // Leaving the page asks about its unsaved text; a refusal keeps the page.
    if (!xEditors.QuerySaveText()) return nullptr;
    CPageTree& pages = xOpen.m_Project.m_Pages;
    // The previous node is found and selected before removal, so that the selection never points
    // into the removed subtree.
    CPageNode* previous = pages.Previous(*node);
    xOpen.Select(previous);
    pages.RemovePage(*node);
    xOpen.m_Project.SetModified();
    return previous;
}
