#pragma once
/// The navigation menu of one page: the site's pages marked for the menu, in tree order, as
/// links to their output files, with the page being written marked and the sub-pages of its
/// branch listed.

#include "site/model/menusettings.h"
#include "site/model/pagetree.h"

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

/// The whole menu for the page at xCurrent, in the layout the settings choose (list items
/// also for external menu CSS); empty when the tree has no root or the page shows no menu.
std::string GetMenuHtml(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu);

/// The menus of one tree with one set of settings, for many pages: every page's menu is the
/// same but for the branch of the page itself, so the rest is made once and only that branch
/// is made per page. The tree and the settings must stay as they were while it is in use.
class CSiteMenu {
public:
    CSiteMenu(const CPageTree& xTree, const CMenuSettings& xMenu);

    /// The menu for the page at xCurrent, as GetMenuHtml gives it.
    std::string For(const CPageNode* xCurrent) const;

private:
    struct RBranch;
    enum class ELayout { LineBreaks, ListItems, TableItems };

    static ELayout LayoutOf(const CMenuSettings& xMenu);
    /// Appends the branch to xHtml in the menu's layout.
    void AppendBranch(std::string& xHtml, const RBranch& xBranch, const CPageNode* xCurrent) const;
    void AppendListBranch(std::string& xHtml, const RBranch& xBranch, const CPageNode* xCurrent) const;
    void AppendItem(std::string& xHtml, const CPageNode* xNode, int xKind) const;
    void AppendLine(std::string& xHtml, const std::string& xAttributes, const CPageNode* xNode,
                    int xKind) const;
    const std::string& MainAttributes(bool xCurrent) const { return xCurrent ? m_SelMainItem : m_MainItem; }
    const std::string& SubAttributes(bool xCurrent) const { return xCurrent ? m_SelSubItem : m_SubItem; }

    const CPageNode* m_Root;
    ELayout m_Layout = ELayout::LineBreaks;
    std::array<std::string, 4> m_ItemStyles; ///< by EMenuItemKind
    std::string m_MainItem;
    std::string m_SelMainItem;
    std::string m_ActiveMainItem;
    std::string m_SubItem;
    std::string m_SelSubItem;
    /// The menu of a page outside every listed branch; each listed main page's part is a slice.
    std::string m_Shared;
    /// Where each listed main page's part lies in m_Shared: begin and end.
    std::unordered_map<const CPageNode*, std::pair<std::size_t, std::size_t>> m_Slices;
};
