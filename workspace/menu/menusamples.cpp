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

// The four items without background, each in an element of its own: xOpen (xBetween after the
// first), the item kind's attribute text, xAfterName, the item.
std::string ItemElements(const CMenuSettings& xMenu, const char* xOpen, const char* xBetween,
                         const char* xAfterName) {
    const std::array<std::string, 4> attributes = {
        GetMainItemAttributes(xMenu), GetSelMainItemAttributes(xMenu), GetSubItemAttributes(xMenu),
        GetSelSubItemAttributes(xMenu)};
    std::string html;
    for (int kind = eMainMenu; kind <= eSelSubMenu; ++kind)
        html += (kind == eMainMenu ? xOpen : xBetween) + attributes.at(kind) + xAfterName +
                SampleItem(xMenu, kind, true);
    return html;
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
    return InWidthTable(xMenu, "<ul" + GetSubMenuAttributes(xMenu) + ">\n" +
                                   ItemElements(xMenu, "<li", "</li><li", ">\n") + "</li>\n</ul>\n");
}

std::string GetTableSample(const CMenuSettings& xMenu) {
    return "<table" + GetMenuAttributes(xMenu) + ">\n" +
           ItemElements(xMenu, "<tr", "</td></tr><tr", "><td>\n") + "</td></tr>\n</table>\n";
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
