#pragma once
/// The navigation menu of one page: the site's pages marked for the menu, in tree order, as
/// links to their output files, with the page being written marked and the sub-pages of its
/// branch listed.

#include "site/model/menusettings.h"
#include "site/model/pagetree.h"

#include <string>

/// The whole menu for the page at xCurrent, in the layout the settings choose (list items
/// also for external menu CSS); empty when the tree has no root or the page shows no menu.
std::string GetMenuHtml(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu);

/// The menu as links separated by line breaks.
std::string GetMenuHtmlBr(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu);

/// The menu as list items, the current branch's sub-pages in a nested list.
std::string GetMenuHtmlLi(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu);

/// The menu as table rows.
std::string GetMenuHtmlTr(const CPageTree& xTree, const CPageNode* xCurrent, const CMenuSettings& xMenu);
