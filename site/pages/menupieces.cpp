/*
 * Builds the HTML pieces of the navigation menu from CMenuSettings. These are inline style texts
 * for items and the menu box, the link markup of one item, and the attribute texts of list and
 * item elements. With external menu CSS set, most pieces drop their inline styles and give an
 * empty text or an id instead. The one exception is GetMenuAttributes, which ignores that setting.
 */
#include "site/pages/menupieces.h"

namespace {

// Has no trailing ";"; each caller adds the separator it needs.
std::string Background(TColor xColor) {
    return "background-color:" + Color2HTML(xColor);
}

// " style=..." with the background of an item kind, or the external-CSS text.
std::string ItemAttributes(const CMenuSettings& xMenu, int xKind, const char* xExternal) {
    if (xMenu.m_UseExternalCss) return xExternal;
    // at() throws std::out_of_range when xKind lies outside m_Items.
    return " style=\"" + Background(xMenu.m_Items.at(xKind).Color) + "\"";
}

// "name:textpx;" when the number's value is greater than 0.
std::string PixelPart(const char* xName, const CMenuNumber& xNumber) {
    // Writes the stored text, not the number: a value of 150 with text "150" gives "width:150px;".
    // A value of 0 or below gives nothing.
    return xNumber.Value() > 0 ? std::string(xName) + ":" + xNumber.Text() + "px;" : "";
}

std::string ItemStyle(const CMenuItemStyle& xItem, bool xNoBackground) {
    std::string style;
    // Unlike PixelPart, a negative margin is written too; only 0 is left out.
    if (xItem.Left.Value() != 0) style += "margin-left:" + xItem.Left.Text() + "px;";
    style += FontToCss(xItem.Font);
    if (!xNoBackground) style += " " + Background(xItem.Color) + ";";
    // Additional goes last, unchanged, with no separator added.
    return style + xItem.Additional;
}

} // namespace

std::string GetItemHtml(const CMenuSettings& xMenu, int xKind, bool xNoBackground, const std::string& xTarget,
                        const std::string& xTitle) {
    std::string html;
    // Goes through AppendItemHtml, so a single item comes out exactly as the menu writes it.
    AppendItemHtml(html, GetItemStyleAttribute(xMenu, xKind, xNoBackground), xTarget, xTitle);
    return html;
}

std::string GetItemStyleAttribute(const CMenuSettings& xMenu, int xKind, bool xNoBackground) {
    if (xMenu.m_UseExternalCss) return "";
    return " style=\"" + ItemStyle(xMenu.m_Items.at(xKind), xNoBackground) + "\"";
}

void AppendItemHtml(std::string& xHtml, const std::string& xStyle, const std::string& xTarget,
                    const std::string& xTitle) {
    // The style text follows the href attribute directly, so it must be empty or begin with a
    // blank.
    xHtml.append("<a href=\"").append(xTarget).append("\"").append(xStyle);
    xHtml.append(">").append(xTitle).append("</a>");
}

std::string GetItemFormat(const CMenuSettings& xMenu, int xKind, bool xNoBackground) {
    // With "%s" for both arguments this gives '<a href="%s"' plus the style, then '>%s</a>'. The
    // target's "%s" comes first in the format.
    return GetItemHtml(xMenu, xKind, xNoBackground, "%s", "%s");
}

std::string GetMenuAttributes(const CMenuSettings& xMenu) {
    // External menu CSS is not checked here, so the box always gets a style attribute. For
    // example, margin-top 5 and width 150 give '
    // style="background-color:C;margin-top:5px;width:150px;"', with Additional just before the
    // closing quote.
    return " style=\"" + Background(xMenu.m_Color) + ";" + PixelPart("margin-left", xMenu.m_Left) +
           PixelPart("margin-top", xMenu.m_Top) + PixelPart("width", xMenu.m_Width) + xMenu.m_Additional +
           "\"";
}

std::string GetSubMenuAttributes(const CMenuSettings& xMenu) {
    if (xMenu.m_UseExternalCss) return " id=\"submenu\"";
    return " style=\"list-style-type:none; " + Background(xMenu.m_Color) + ";" + xMenu.m_Additional + "\"";
}

std::string GetMainItemAttributes(const CMenuSettings& xMenu) {
    return ItemAttributes(xMenu, eMainMenu, "");
}

std::string GetSelMainItemAttributes(const CMenuSettings& xMenu) {
    return ItemAttributes(xMenu, eSelMainMenu, " id=\"active\"");
}

std::string GetActiveMainItemAttributes(const CMenuSettings& xMenu) {
    // Uses the main-item colour, not the selected one; only with external CSS does it differ from
    // GetMainItemAttributes, by the id.
    return ItemAttributes(xMenu, eMainMenu, " id=\"active\"");
}

std::string GetSubItemAttributes(const CMenuSettings& xMenu) {
    return ItemAttributes(xMenu, eSubMenu, "");
}

std::string GetSelSubItemAttributes(const CMenuSettings& xMenu) {
    return ItemAttributes(xMenu, eSelSubMenu, " id=\"active\"");
}
