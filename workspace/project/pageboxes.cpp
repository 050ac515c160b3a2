/*
 * Edits the four page flags under their rules. ClickPageBox applies a click to the selected page
 * and marks the project only when one of the four flags really changed. RepairShownPage forces the
 * same rules on a page before it is shown and reports a refused menu place in the same way.
 */
#include "workspace/project/pageboxes.h"

#include "site/program/programtexts.h"

namespace {

// True when xNode is a sub-page whose main page is not in the menu.
bool ParentHiddenFromMenu(const CPageNode& xNode) {
    const CPageNode* parent = xNode.Parent();
    // The root has no page record, so a main page never counts as hidden under its parent.
    return parent && parent->WebPage() && !parent->WebPage()->ShowInMenu;
}

void RefuseMenuPlace(CUserDialogsAbs& xDialogs) {
    xDialogs.ShowMessage(ProgramText(txtParentNotInMenu), ProgramText(txtError));
}

} // namespace

bool PageBoxTicked(const CWebPage& xPage, EPageBox xBox) {
    switch (xBox) {
    case EPageBox::IsHtml:
        return xPage.HTML;
    case EPageBox::SpecialConverter:
        return xPage.OWN;
    case EPageBox::ShowInMenu:
        return xPage.ShowInMenu;
    case EPageBox::ShowMenu:
        return xPage.ShowMenu;
    }
    return false;
}

void ClickPageBox(COpenProject& xOpen, EPageBox xBox, bool xTicked, CUserDialogsAbs& xDialogs) {
    CPageNode* node = xOpen.Selected();
    CWebPage* page = xOpen.SelectedPage();
    if (!page || xOpen.RefuseWhileRunning(xDialogs)) return;
    // The copy of the record taken before the edit lets the end compare the four flags, so a click
    // that changes none of them leaves the project unmarked.
    const CWebPage before = *page;
    switch (xBox) {
    case EPageBox::IsHtml:
        // Ticking one converter box clears the other, while unticking leaves the other alone.
        if (xTicked) page->OWN = false;
        page->HTML = xTicked;
        page->Modified = true;
        break;
    case EPageBox::SpecialConverter:
        if (xTicked) page->HTML = false;
        page->OWN = xTicked;
        page->Modified = true;
        break;
    case EPageBox::ShowInMenu:
        if (xTicked && ParentHiddenFromMenu(*node)) {
            RefuseMenuPlace(xDialogs);
            // The refused tick becomes false, so the flag ends up cleared even if it was set
            // before.
            xTicked = false;
        }
        page->ShowInMenu = xTicked;
        break;
    case EPageBox::ShowMenu:
        page->ShowMenu = xTicked;
        break;
    }
    if (page->HTML != before.HTML || page->OWN != before.OWN || page->ShowInMenu != before.ShowInMenu ||
        page->ShowMenu != before.ShowMenu)
        xOpen.m_Project.SetModified();
}

void RepairShownPage(COpenProject& xOpen, CPageNode& xNode, CUserDialogsAbs& xDialogs) {
    CWebPage* page = xNode.WebPage();
    if (!page) return;
    if (page->HTML && page->OWN) {
        page->OWN = false;
        page->Modified = true;
        xOpen.m_Project.SetModified();
    }
    if (page->ShowInMenu && ParentHiddenFromMenu(xNode)) {
        RefuseMenuPlace(xDialogs);
        page->ShowInMenu = false;
        xOpen.m_Project.SetModified();
    }
}
