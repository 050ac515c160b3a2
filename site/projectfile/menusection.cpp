// The [MENU] section.
#include "site/model/valuerules.h"
#include "site/projectfile/projectlines.h"
#include "site/projectfile/tablesections.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// The layout that a MENUSTYLE value stands for; external CSS (3) reads as line breaks.
EMenuLayout LayoutOfStyle(const std::string& xStyle) {
    // For example, "1" gives ListItems, "2" gives TableItems, and "0", "3" or any other integer
    // gives LineBreaks.
    const std::optional<int> style = ReadInteger(xStyle);
    // The throw leaves ReadSection with only m_UseExternalCss already changed.
    if (!style) throw std::invalid_argument("'" + xStyle + "' is not a valid integer value");
    if (*style == 1) return EMenuLayout::ListItems;
    if (*style == 2) return EMenuLayout::TableItems;
    return EMenuLayout::LineBreaks;
}

// Sets an item's style from its node; gives the node of its font.
loom::CLW_Node<char> ReadItem(const loom::CLW_Node<char>& xItem, CMenuItemStyle& xStyle) {
    // The item's font is expected as the first child of the item node.
    HTML2Color(xItem.GetAttribute("COLOR"), xStyle.Color);
    xStyle.Left.Set(xItem.GetAttribute("LEFT"));
    xStyle.Additional = xItem.GetAttribute("ADDITIONAL");
    const loom::CLW_Node<char> font = xItem.FirstChild();
    SetFontFrom(xStyle.Font, font.GetAttribute("NAME"), ReadNumber(font.GetAttribute("SIZE")),
                ReadFlag(font.GetAttribute("BOLD")), ReadFlag(font.GetAttribute("ITALIC")),
                ReadFlag(font.GetAttribute("UNDERLINE")), font.GetAttribute("COLOR"));
    return font;
}

} // namespace

void WriteSection(const CMenuSettings& xMenu, std::ostream& xOut) {
    WriteLine(xOut, "[MENU]");
    WriteLine(xOut);
    if (xMenu.m_UseExternalCss) WriteLine(xOut, "USE_EXTERNAL_MENU_CSS");
    // GetMenuStyle gives the number that LayoutOfStyle reads back.
    WriteKey(xOut, "MENUSTYLE", std::to_string(xMenu.GetMenuStyle()));
    WriteKey(xOut, "COLOR", Color2HTML(xMenu.m_Color));
    // The numeric fields are written as their current values, whatever text they were last set
    // from.
    WriteKey(xOut, "LEFT", std::to_string(xMenu.m_Left.Value()));
    WriteKey(xOut, "TOP", std::to_string(xMenu.m_Top.Value()));
    WriteKey(xOut, "WIDTH", std::to_string(xMenu.m_Width.Value()));
    WriteKey(xOut, "ADDITIONAL", xMenu.m_Additional);
    WriteLine(xOut);
    // MenuItemKeys is indexed by the item's position, so it needs at least as many keys as m_Items
    // has items.
    for (std::size_t i = 0; i < xMenu.m_Items.size(); ++i) {
        const CMenuItemStyle& item = xMenu.m_Items[i];
        WriteLine(xOut, MenuItemKeys[i]);
        WriteKey(xOut, "COLOR", Color2HTML(item.Color));
        WriteKey(xOut, "LEFT", std::to_string(item.Left.Value()));
        WriteKey(xOut, "ADDITIONAL", item.Additional);
        WriteLine(xOut, "FONT");
        WriteKey(xOut, "NAME", item.Font.Name);
        WriteKey(xOut, "SIZE", std::to_string(item.Font.Size));
        WriteKey(xOut, "BOLD", FlagText(item.Font.Bold));
        WriteKey(xOut, "ITALIC", FlagText(item.Font.Italic));
        WriteKey(xOut, "UNDERLINE", FlagText(item.Font.Underline));
        WriteKey(xOut, "COLOR", Color2HTML(item.Font.Color));
        WriteLine(xOut);
    }
}

// The header fields are read first; a bad MENUSTYLE throws before any of the colours, positions or
// items change.
void ReadSection(CMenuSettings& xMenu, const loom::CLW_Node<char>& xSection) {
    xMenu.m_UseExternalCss = !xSection.GetAttribute("USE_EXTERNAL_MENU_CSS").empty();
    xMenu.m_Layout = LayoutOfStyle(xSection.GetAttribute("MENUSTYLE"));
    HTML2Color(xSection.GetAttribute("COLOR"), xMenu.m_Color);
    xMenu.m_Left.Set(xSection.GetAttribute("LEFT"));
    xMenu.m_Top.Set(xSection.GetAttribute("TOP"));
    xMenu.m_Width.Set(xSection.GetAttribute("WIDTH"));
    xMenu.m_Additional = xSection.GetAttribute("ADDITIONAL");
    // Each item is searched forward from the font of the item before it.
    loom::CLW_Node<char> from = xSection;
    for (std::size_t i = 0; i < xMenu.m_Items.size(); ++i)
        from = ReadItem(from.FindLabel(MenuItemKeys[i]), xMenu.m_Items[i]);
}
