#include "site/pages/menuhtml.h"

#include "site/pages/menupieces.h"
#include "site/pages/pagehead.h"

namespace {

bool InMenu(const CPageNode* xNode) {
    return xNode->WebPage()->ShowInMenu;
}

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

// The main page whose branch holds xNode; null when xNode is not below xRoot.
const CPageNode* MainPageOf(const CPageNode* xNode, const CPageNode* xRoot) {
    while (xNode && xNode->Parent() != xRoot)
        xNode = xNode->Parent();
    return xNode;
}

} // namespace

/// A listed main page as one page's menu shows it.
struct CSiteMenu::RBranch {
    const CPageNode* Node;
    bool Current;  ///< the page being written
    bool Expanded; ///< its sub-pages are listed: it is the current page or the current page's parent
};

// The layout of the menu style: list items also for external menu CSS.
CSiteMenu::ELayout CSiteMenu::LayoutOf(const CMenuSettings& xMenu) {
    switch (xMenu.GetMenuStyle()) {
    case 1:
    case 3:
        return ELayout::ListItems;
    case 2:
        return ELayout::TableItems;
    default:
        return ELayout::LineBreaks;
    }
}

std::string GetMenuHtml(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu) {
    return CSiteMenu(xTree, xMenu).For(xCurrent);
}

// The texts that every item of a kind shares (each costs font and colour conversions) are made
// once, as is every main page's part of the menu when its branch is not the current one.
CSiteMenu::CSiteMenu(const CPageTree& xTree, const CMenuSettings& xMenu) : m_Root(xTree.Root()) {
    if (!m_Root) return;
    m_Layout = LayoutOf(xMenu);
    const bool noBackground = m_Layout != ELayout::LineBreaks;
    for (int kind = eMainMenu; kind <= eSelSubMenu; ++kind)
        m_ItemStyles[kind] = GetItemStyleAttribute(xMenu, kind, noBackground);
    m_MainItem = GetMainItemAttributes(xMenu);
    m_SelMainItem = GetSelMainItemAttributes(xMenu);
    m_ActiveMainItem = GetActiveMainItemAttributes(xMenu);
    m_SubItem = GetSubItemAttributes(xMenu);
    m_SelSubItem = GetSelSubItemAttributes(xMenu);
    if (m_Layout == ELayout::TableItems)
        m_Shared = "<table" + GetMenuAttributes(xMenu) + ">\n";
    else
        m_Shared = OuterTableOpen(xMenu);
    if (m_Layout == ELayout::ListItems) m_Shared += "<ul" + GetSubMenuAttributes(xMenu) + ">\n";
    for (std::size_t i = 0; i < m_Root->ChildCount(); ++i) {
        const CPageNode* main = m_Root->Child(i);
        if (!InMenu(main)) continue;
        const std::size_t begin = m_Shared.size();
        AppendBranch(m_Shared, {main, false, false}, nullptr);
        m_Slices.emplace(main, std::make_pair(begin, m_Shared.size()));
    }
    if (m_Layout == ELayout::ListItems) m_Shared += "</ul>\n";
    m_Shared += m_Layout == ELayout::TableItems ? "</table>\n" : OuterTableClose(xMenu);
}

std::string CSiteMenu::For(const CPageNode* xCurrent) const {
    if (!m_Root || !xCurrent || !xCurrent->WebPage() || !xCurrent->WebPage()->ShowMenu) return "";
    const CPageNode* main = MainPageOf(xCurrent, m_Root);
    const auto slice = m_Slices.find(main);
    if (slice == m_Slices.end()) return m_Shared;
    const auto [begin, end] = slice->second;
    std::string html;
    html.reserve(m_Shared.size() + (end - begin) * (main->ChildCount() + 2));
    html.append(m_Shared, 0, begin);
    AppendBranch(html, {main, main == xCurrent, true}, xCurrent);
    return html.append(m_Shared, end);
}

void CSiteMenu::AppendBranch(std::string& xHtml, const RBranch& xBranch, const CPageNode* xCurrent) const {
    if (m_Layout == ELayout::ListItems) return AppendListBranch(xHtml, xBranch, xCurrent);
    AppendLine(xHtml, MainAttributes(xBranch.Current), xBranch.Node,
               xBranch.Current ? eSelMainMenu : eMainMenu);
    for (std::size_t k = 0; xBranch.Expanded && k < xBranch.Node->ChildCount(); ++k) {
        const CPageNode* sub = xBranch.Node->Child(k);
        const bool current = sub == xCurrent;
        if (InMenu(sub)) AppendLine(xHtml, SubAttributes(current), sub, current ? eSelSubMenu : eSubMenu);
    }
}

void CSiteMenu::AppendListBranch(std::string& xHtml, const RBranch& xBranch,
                                 const CPageNode* xCurrent) const {
    const std::string& attributes = xBranch.Current    ? m_SelMainItem
                                    : xBranch.Expanded ? m_ActiveMainItem
                                                       : m_MainItem;
    xHtml.append("<li").append(attributes).append(">\n");
    AppendItem(xHtml, xBranch.Node, xBranch.Current ? eSelMainMenu : eMainMenu);
    xHtml += "</li>\n";
    if (!xBranch.Expanded || xBranch.Node->ChildCount() == 0) return;
    xHtml += "<li>\n<ul style=\"list-style-type:none\">\n";
    for (std::size_t k = 0; k < xBranch.Node->ChildCount(); ++k) {
        const CPageNode* sub = xBranch.Node->Child(k);
        if (!InMenu(sub)) continue;
        const bool current = sub == xCurrent;
        xHtml.append("<li").append(SubAttributes(current)).append(">\n");
        AppendItem(xHtml, sub, current ? eSelSubMenu : eSubMenu);
        xHtml += "</li>\n";
    }
    xHtml += "</ul>\n</li>\n";
}

void CSiteMenu::AppendItem(std::string& xHtml, const CPageNode* xNode, int xKind) const {
    const CWebPage& page = *xNode->WebPage();
    AppendItemHtml(xHtml, m_ItemStyles[xKind], HtmlFileName(page.TextFile), page.Title);
}

// The item of xNode as a row of the table layout, or as a line of the line-break layout.
void CSiteMenu::AppendLine(std::string& xHtml, const std::string& xAttributes, const CPageNode* xNode,
                           int xKind) const {
    const bool table = m_Layout == ELayout::TableItems;
    if (table) xHtml.append("<tr").append(xAttributes).append("><td>\n");
    AppendItem(xHtml, xNode, xKind);
    xHtml += table ? "</td></tr>\n" : "<br>\n";
}
