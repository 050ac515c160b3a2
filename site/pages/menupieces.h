#pragma once
/// The pieces the navigation menu is built from, taken from the menu settings: one menu item
/// as HTML and the attribute texts of the menu's elements. The menu dialog's samples use them
/// as the generated pages do.

#include "site/model/menusettings.h"

#include <string>

/// One menu item: a link to xTarget with the text xTitle, styled inline as item kind xKind
/// (EMenuItemKind) unless external menu CSS is set; xNoBackground leaves out the item's
/// background colour, for layouts whose surrounding element carries it. Target and title
/// go in unchanged.
std::string GetItemHtml(const CMenuSettings& xMenu, int xKind, bool xNoBackground, const std::string& xTarget,
                        const std::string& xTitle);

/// The style attribute of an item link of kind xKind (" style=..."), as GetItemHtml writes it;
/// empty with external menu CSS.
std::string GetItemStyleAttribute(const CMenuSettings& xMenu, int xKind, bool xNoBackground);

/// Appends an item link to xHtml: GetItemHtml with the style attribute xStyle already made.
void AppendItemHtml(std::string& xHtml, const std::string& xStyle, const std::string& xTarget,
                    const std::string& xTitle);

/// The item as a format, "%s" standing for the link target and for the item text.
std::string GetItemFormat(const CMenuSettings& xMenu, int xKind, bool xNoBackground);

// Attribute texts, put right behind an element's name: each is empty or begins with a blank.

/// The menu box: background, margins and width greater than 0, and its additional style.
std::string GetMenuAttributes(const CMenuSettings& xMenu);
/// The list of the list layout.
std::string GetSubMenuAttributes(const CMenuSettings& xMenu);
/// A main item.
std::string GetMainItemAttributes(const CMenuSettings& xMenu);
/// The selected main item.
std::string GetSelMainItemAttributes(const CMenuSettings& xMenu);
/// The main item whose sub-page is selected.
std::string GetActiveMainItemAttributes(const CMenuSettings& xMenu);
/// A sub item.
std::string GetSubItemAttributes(const CMenuSettings& xMenu);
/// The selected sub item.
std::string GetSelSubItemAttributes(const CMenuSettings& xMenu);
