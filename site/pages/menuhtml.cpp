#include "site/pages/menuhtml.h"

#include "site/pages/menupieces.h"
#include "site/pages/pagehead.h"

#include <array>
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

// One menu being written. The texts that every item of a kind shares (each costs font and
// colour conversions) are made once per menu, not once per item.
class CMenuWriter {
public:
    CMenuWriter(const CMenuSettings& xMenu, bool xNoBackground)
        : m_MainItem(GetMainItemAttributes(xMenu)), m_SelMainItem(GetSelMainItemAttributes(xMenu)),
          m_ActiveMainItem(GetActiveMainItemAttributes(xMenu)), m_SubItem(GetSubItemAttributes(xMenu)),
          m_SelSubItem(GetSelSubItemAttributes(xMenu)) {
        for (int kind = eMainMenu; kind <= eSelSubMenu; ++kind)
            m_ItemStyles[kind] = GetItemStyleAttribute(xMenu, kind, xNoBackground);
    }

    /// Appends the link to xNode's page as an item of kind xKind.
    void Item(const CPageNode* xNode, int xKind) {
        const CWebPage& page = *xNode->WebPage();
        AppendItemHtml(m_Html, m_ItemStyles[xKind], HtmlFileName(page.TextFile), page.Title);
    }

    /// The attributes of a main item's element in the list layout.
    const std::string& MainAttributesLi(const RMenuBranch& xBranch) const {
        if (xBranch.Current) return m_SelMainItem;
        return xBranch.Expanded ? m_ActiveMainItem : m_MainItem;
    }
    const std::string& MainAttributes(bool xCurrent) const { return xCurrent ? m_SelMainItem : m_MainItem; }
    const std::string& SubAttributes(bool xCurrent) const { return xCurrent ? m_SelSubItem : m_SubItem; }

    std::string m_Html; ///< the menu so far

private:
    std::array<std::string, 4> m_ItemStyles; ///< by EMenuItemKind
    std::string m_MainItem;
    std::string m_SelMainItem;
    std::string m_ActiveMainItem;
    std::string m_SubItem;
    std::string m_SelSubItem;
};

// The outer table of the line-break and list layouts: only with the menu settings in use and
// a width greater than 0.
bool HasOuterTable(const CMenuSettings& xMenu) {
    return !xMenu.m_UseExternalCss && xMenu.m_Width.Value() > 0;
}

std::string OuterTableOpen(const CMenuSettings& xMenu) {
    return HasOuterTable(xMenu) ? "<table " + GetMenuAttributes(xMenu) + "><tr><td>\n" : "";
}

const char* OuterTableClose(const CMenuSettings& xMenu) {
    return HasOuterTable(xMenu) ? "</td></tr></table>\n" : "";
}

void SubListHtml(CMenuWriter& xWriter, const RMenuBranch& xBranch, const CPageNode* xCurrent) {
    std::string& html = xWriter.m_Html;
    html += "<li>\n<ul style=\"list-style-type:none\">\n";
    for (const CPageNode* sub : xBranch.SubPages) {
        const bool current = sub == xCurrent;
        html.append("<li").append(xWriter.SubAttributes(current)).append(">\n");
        xWriter.Item(sub, current ? eSelSubMenu : eSubMenu);
        html += "</li>\n";
    }
    html += "</ul>\n</li>\n";
}

// A row of the table layout around the item of xNode.
void TableRow(CMenuWriter& xWriter, const std::string& xAttributes, const CPageNode* xNode, int xKind) {
    xWriter.m_Html.append("<tr").append(xAttributes).append("><td>\n");
    xWriter.Item(xNode, xKind);
    xWriter.m_Html += "</td></tr>\n";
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
    CMenuWriter writer(xMenu, false);
    writer.m_Html = OuterTableOpen(xMenu);
    for (const RMenuBranch& branch : ListedPages(*xTree.Root(), xCurrent)) {
        writer.Item(branch.Node, branch.Current ? eSelMainMenu : eMainMenu);
        writer.m_Html += "<br>\n";
        for (const CPageNode* sub : branch.SubPages) {
            writer.Item(sub, sub == xCurrent ? eSelSubMenu : eSubMenu);
            writer.m_Html += "<br>\n";
        }
    }
    return std::move(writer.m_Html) + OuterTableClose(xMenu);
}

std::string GetMenuHtmlLi(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu) {
    CMenuWriter writer(xMenu, true);
    std::string& html = writer.m_Html;
    html = OuterTableOpen(xMenu) + "<ul" + GetSubMenuAttributes(xMenu) + ">\n";
    for (const RMenuBranch& branch : ListedPages(*xTree.Root(), xCurrent)) {
        html.append("<li").append(writer.MainAttributesLi(branch)).append(">\n");
        writer.Item(branch.Node, branch.Current ? eSelMainMenu : eMainMenu);
        html += "</li>\n";
        if (branch.Expanded && branch.Node->ChildCount() > 0) SubListHtml(writer, branch, xCurrent);
    }
    return std::move(html) + "</ul>\n" + OuterTableClose(xMenu);
}

std::string GetMenuHtmlTr(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu) {
    CMenuWriter writer(xMenu, true);
    writer.m_Html = "<table" + GetMenuAttributes(xMenu) + ">\n";
    for (const RMenuBranch& branch : ListedPages(*xTree.Root(), xCurrent)) {
        TableRow(writer, writer.MainAttributes(branch.Current), branch.Node,
                 branch.Current ? eSelMainMenu : eMainMenu);
        for (const CPageNode* sub : branch.SubPages) {
            const bool current = sub == xCurrent;
            TableRow(writer, writer.SubAttributes(current), sub, current ? eSelSubMenu : eSubMenu);
        }
    }
    return std::move(writer.m_Html) + "</table>\n";
}
