#include "site/pages/menuhtml.h"

#include "site/pages/menupieces.h"
#include "site/pages/pagehead.h"

#include <vector>

namespace {

// A main page that the menu lists, with the sub-pages it lists below it.
struct RMenuBranch {
    const CPageNode* Node;
    bool Current;  // the page being written
    bool Expanded; // its sub-pages are listed: it is the current page or the current page's parent
    std::vector<const CPageNode*> SubPages;
};

bool InMenu(const CPageNode* xNode) {
    return xNode->WebPage()->ShowInMenu;
}

std::vector<RMenuBranch> ListedPages(const CPageNode& xRoot, const CPageNode* xCurrent) {
    std::vector<RMenuBranch> branches;
    for (std::size_t i = 0; i < xRoot.ChildCount(); ++i) {
        const CPageNode* main = xRoot.Child(i);
        if (!InMenu(main)) continue;
        RMenuBranch branch{main, main == xCurrent, main->Contains(xCurrent), {}};
        for (std::size_t k = 0; branch.Expanded && k < main->ChildCount(); ++k)
            if (InMenu(main->Child(k))) branch.SubPages.push_back(main->Child(k));
        branches.push_back(std::move(branch));
    }
    return branches;
}

std::string Item(const CMenuSettings& xMenu, const CPageNode* xNode, int xKind, bool xNoBackground) {
    const CWebPage& page = *xNode->WebPage();
    return GetItemHtml(xMenu, xKind, xNoBackground, HtmlFileName(page.TextFile), page.Title);
}

// The outer table of the line-break and list layouts: only with the menu settings in use and
// a width greater than 0.
bool HasOuterTable(const CMenuSettings& xMenu) {
    return !xMenu.m_UseExternalCss && xMenu.m_Width.Value() > 0;
}

std::string OuterTableOpen(const CMenuSettings& xMenu) {
    return HasOuterTable(xMenu) ? "<table " + GetMenuAttributes(xMenu) + "><tr><td>\n" : "";
}

std::string OuterTableClose(const CMenuSettings& xMenu) {
    return HasOuterTable(xMenu) ? "</td></tr></table>\n" : "";
}

std::string SubListHtml(const CMenuSettings& xMenu, const RMenuBranch& xBranch, const CPageNode* xCurrent) {
    std::string html = "<li>\n<ul style=\"list-style-type:none\">\n";
    for (const CPageNode* sub : xBranch.SubPages) {
        const bool current = sub == xCurrent;
        html += "<li" + (current ? GetSelSubItemAttributes(xMenu) : GetSubItemAttributes(xMenu)) + ">\n" +
                Item(xMenu, sub, current ? eSelSubMenu : eSubMenu, true) + "</li>\n";
    }
    return html + "</ul>\n</li>\n";
}

std::string MainAttributesLi(const CMenuSettings& xMenu, const RMenuBranch& xBranch) {
    if (xBranch.Current) return GetSelMainItemAttributes(xMenu);
    return xBranch.Expanded ? GetActiveMainItemAttributes(xMenu) : GetMainItemAttributes(xMenu);
}

std::string TableRow(const std::string& xAttributes, const std::string& xItem) {
    return "<tr" + xAttributes + "><td>\n" + xItem + "</td></tr>\n";
}

} // namespace

std::string GetMenuHtml(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu) {
    if (!xTree.Root() || !xCurrent || !xCurrent->WebPage() || !xCurrent->WebPage()->ShowMenu) return "";
    switch (xMenu.GetMenuStyle()) {
    case 1:
    case 3:
        return GetMenuHtmlLi(xTree, xCurrent, xMenu);
    case 2:
        return GetMenuHtmlTr(xTree, xCurrent, xMenu);
    default:
        return GetMenuHtmlBr(xTree, xCurrent, xMenu);
    }
}

std::string GetMenuHtmlBr(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu) {
    std::string html = OuterTableOpen(xMenu);
    for (const RMenuBranch& branch : ListedPages(*xTree.Root(), xCurrent)) {
        html += Item(xMenu, branch.Node, branch.Current ? eSelMainMenu : eMainMenu, false) + "<br>\n";
        for (const CPageNode* sub : branch.SubPages)
            html += Item(xMenu, sub, sub == xCurrent ? eSelSubMenu : eSubMenu, false) + "<br>\n";
    }
    return html + OuterTableClose(xMenu);
}

std::string GetMenuHtmlLi(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu) {
    std::string html = OuterTableOpen(xMenu) + "<ul" + GetSubMenuAttributes(xMenu) + ">\n";
    for (const RMenuBranch& branch : ListedPages(*xTree.Root(), xCurrent)) {
        html += "<li" + MainAttributesLi(xMenu, branch) + ">\n" +
                Item(xMenu, branch.Node, branch.Current ? eSelMainMenu : eMainMenu, true) + "</li>\n";
        if (branch.Expanded && branch.Node->ChildCount() > 0) html += SubListHtml(xMenu, branch, xCurrent);
    }
    return html + "</ul>\n" + OuterTableClose(xMenu);
}

std::string GetMenuHtmlTr(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu) {
    std::string html = "<table" + GetMenuAttributes(xMenu) + ">\n";
    for (const RMenuBranch& branch : ListedPages(*xTree.Root(), xCurrent)) {
        html += TableRow(branch.Current ? GetSelMainItemAttributes(xMenu) : GetMainItemAttributes(xMenu),
                         Item(xMenu, branch.Node, branch.Current ? eSelMainMenu : eMainMenu, true));
        for (const CPageNode* sub : branch.SubPages) {
            const bool current = sub == xCurrent;
            html += TableRow(current ? GetSelSubItemAttributes(xMenu) : GetSubItemAttributes(xMenu),
                             Item(xMenu, sub, current ? eSelSubMenu : eSubMenu, true));
        }
    }
    return html + "</table>\n";
}
