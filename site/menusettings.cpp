/*
 * Turns the menu settings into the [MENU] section of the project file. Typed margins and widths
 * are checked before they are kept, and the layout and the external-CSS switch fold into one style
 * number. WriteSection writes the menu box values first, then one block per item kind, each with a
 * nested FONT block.
 */
#include "site/menusettings.h"

#include "site/projectlines.h"

bool CMenuNumber::Set(const std::string& xText) {
    // A sign is refused: the project file's numbers are digits only.
    const std::optional<int> value = ReadInteger(xText);
    // ReadInteger must accept the text before its first character is tested, so "+5" is refused
    // although it reads as 5, while "007" is kept as text "007" with value 7.
    if (!value || xText[0] == '+' || xText[0] == '-') return false;
    m_Text = xText;
    m_Value = *value;
    return true;
}

int CMenuSettings::GetMenuStyle() const {
    // External menu CSS outranks any layout.
    if (m_UseExternalCss) return 3;
    switch (m_Layout) {
    case EMenuLayout::TableItems:
        return 2;
    case EMenuLayout::ListItems:
        return 1;
    case EMenuLayout::LineBreaks:
        break;
    }
    return 0;
}

void CMenuSettings::WriteSection(std::ostream& xOut) const {
    WriteLine(xOut, "[MENU]");
    WriteLine(xOut);
    if (m_UseExternalCss) WriteLine(xOut, "USE_EXTERNAL_MENU_CSS");
    WriteKey(xOut, "MENUSTYLE", std::to_string(GetMenuStyle()));
    WriteKey(xOut, "COLOR", Color2HTML(m_Color));
    // The file gets Value(), not Text(), so a margin typed "010" is stored as 10.
    WriteKey(xOut, "LEFT", std::to_string(m_Left.Value()));
    WriteKey(xOut, "TOP", std::to_string(m_Top.Value()));
    WriteKey(xOut, "WIDTH", std::to_string(m_Width.Value()));
    WriteKey(xOut, "ADDITIONAL", m_Additional);
    WriteLine(xOut);
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const CMenuItemStyle& item = m_Items[i];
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
