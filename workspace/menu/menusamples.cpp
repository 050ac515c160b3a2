#include "workspace/menu/menusamples.h"

#include "site/pages/menupieces.h"

#include <array>

namespace {

// The texts of the four sample items, by item kind.
constexpr std::array<const char*, 4> SampleTitles = {"Main menu item", "Selected", "Sub-menu item ",
                                                     "Selected"};

std::string SampleItem(const CMenuSettings& xMenu, int xKind, bool xNoBackground) {
    return GetItemHtml(xMenu, xKind, xNoBackground, "index.html", SampleTitles.at(xKind));
}

// The attribute texts of the four items' list entries and table rows, by item kind.
std::array<std::string, 4> ItemAttributes(const CMenuSettings& xMenu) {
    return {GetMainItemAttributes(xMenu), GetSelMainItemAttributes(xMenu), GetSubItemAttributes(xMenu),
            GetSelSubItemAttributes(xMenu)};
}

// The sample inside a table with the menu's attributes when the menu has a width.
std::string InWidthTable(const CMenuSettings& xMenu, const std::string& xSample) {
    if (xMenu.m_Width.Value() <= 0) return xSample;
    return "<table " + GetMenuAttributes(xMenu) + "><tr><td>\n" + xSample + "</td></tr></table>\n";
}

} // namespace

std::string GetLineBreakSample(const CMenuSettings& xMenu) {
    std::string items;
    for (int kind = eMainMenu; kind <= eSelSubMenu; ++kind)
        items += (kind == eMainMenu ? "" : "<br>") + SampleItem(xMenu, kind, false);
    return InWidthTable(xMenu, items);
}

std::string GetListSample(const CMenuSettings& xMenu) {
    const std::array<std::string, 4> attributes = ItemAttributes(xMenu);
    std::string list = "<ul" + GetSubMenuAttributes(xMenu) + ">\n";
    for (int kind = eMainMenu; kind <= eSelSubMenu; ++kind)
        list += (kind == eMainMenu ? "<li" : "</li><li") + attributes.at(kind) + ">\n" +
                SampleItem(xMenu, kind, true);
    return InWidthTable(xMenu, list + "</li>\n</ul>\n");
}

std::string GetTableSample(const CMenuSettings& xMenu) {
    const std::array<std::string, 4> attributes = ItemAttributes(xMenu);
    std::string table = "<table" + GetMenuAttributes(xMenu) + ">\n";
    for (int kind = eMainMenu; kind <= eSelSubMenu; ++kind)
        table += (kind == eMainMenu ? "<tr" : "</td></tr><tr") + attributes.at(kind) + "><td>\n" +
                 SampleItem(xMenu, kind, true);
    return table + "</td></tr>\n</table>\n";
}

std::string GetMenuSample(const CMenuSettings& xMenu) {
    switch (xMenu.GetMenuStyle()) {
    case 1:
        return GetListSample(xMenu);
    case 2:
        return GetTableSample(xMenu);
    default:
        return GetLineBreakSample(xMenu);
    }
}
