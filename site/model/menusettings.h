#pragma once
/// The menu settings: how the navigation menu of every page looks.

#include "site/model/Htmlcolorconversions.h"
#include "site/model/changeflags.h"
#include "site/model/fontstyle.h"

#include <array>
#include <string>

/// How menu items are laid out.
enum class EMenuLayout { LineBreaks, ListItems, TableItems };

/// A margin or width as the user typed it, with its value. Only whole numbers that are not
/// negative and that an int holds are taken, since the project file stores digits only and
/// reads back no number beyond int.
class CMenuNumber {
public:
    /// Takes a text of digits; false, and nothing changes, for any other text.
    bool Set(const std::string& xText);
    /// The text as typed ("010"); the menu HTML copies it.
    const std::string& Text() const { return m_Text; }
    /// The numeric value; the project file stores it.
    int Value() const { return m_Value; }

private:
    std::string m_Text = "0";
    int m_Value = 0;
};

/// The style of one kind of menu item.
struct CMenuItemStyle {
    TColor Color = clWhite; ///< background colour
    CMenuNumber Left;       ///< left margin
    std::string Additional; ///< extra CSS declarations, copied unchanged
    CFont Font;             ///< the item's font
};

/// Kind numbers of the menu items, as the menu HTML names them.
enum EMenuItemKind { eMainMenu = 0, eSelMainMenu = 1, eSubMenu = 2, eSelSubMenu = 3 };

/// Block keys of the item kinds in the project file, in kind order.
inline constexpr std::array<const char*, 4> MenuItemKeys = {"MAINMENU", "SELMAINMENU", "SUBMENU",
                                                            "SELSUBMENU"};

/// The settings of the whole menu and of its four item kinds. The fields are edited
/// directly; whoever edits them calls MarkChanged.
class CMenuSettings : public CChangeFlags {
public:
    /// 3 with external menu CSS, else 2 for table items, 1 for list items, 0 for line breaks.
    int GetMenuStyle() const;

    EMenuLayout m_Layout = EMenuLayout::LineBreaks;
    bool m_UseExternalCss = false;         ///< all menu styling comes from an external style sheet
    TColor m_Color = clWhite;              ///< background of the menu box
    CMenuNumber m_Left;                    ///< left margin of the menu box
    CMenuNumber m_Top;                     ///< top margin of the menu box
    CMenuNumber m_Width;                   ///< width of the menu box
    std::string m_Additional;              ///< extra CSS declarations of the menu box
    std::array<CMenuItemStyle, 4> m_Items; ///< by EMenuItemKind
};
