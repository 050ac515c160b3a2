/*
 * Checks typed menu numbers and folds the menu layout and the external-CSS switch into one style
 * number.
 */
#include "site/model/menusettings.h"

#include "site/model/valuerules.h"

bool CMenuNumber::Set(const std::string& xText) {
    // A sign is refused: the project file's numbers are digits only.
    const std::optional<int> value = ReadInteger(xText);
    if (!value || xText[0] == '+' || xText[0] == '-') return false;
    m_Text = xText;
    m_Value = *value;
    return true;
}

int CMenuSettings::GetMenuStyle() const {
    // External CSS wins over the layout, so a list layout then gives 3, not 1.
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
