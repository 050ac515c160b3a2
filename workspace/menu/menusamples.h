#pragma once
/// The sample menus the menu dialog shows on "Test": four fixed items, all linking to
/// "index.html", built from the same pieces as the menus of the generated pages and following
/// the current settings.

#include "site/model/menusettings.h"

#include <string>

/// The items separated by line breaks, each with its background; with external menu CSS the
/// items are plain links. Inside a table with the menu's attributes when the width is above 0.
std::string GetLineBreakSample(const CMenuSettings& xMenu);

/// The items as one list, without their own background; inside a table with the menu's
/// attributes when the width is above 0.
std::string GetListSample(const CMenuSettings& xMenu);

/// The items as table rows, without their own background; the table is always there.
std::string GetTableSample(const CMenuSettings& xMenu);

/// The sample of the layout the settings choose: list, table, or line breaks (also for
/// external menu CSS).
std::string GetMenuSample(const CMenuSettings& xMenu);
