#pragma once
/// The two tool-bar switches between the program's own menu and font settings and an
/// external style sheet. The switch is stored in the project file and changes every page.

#include "site/program/userdialogs.h"
#include "workspace/project/openproject.h"

/// Whose style the switch decides.
enum class EStyleSheet { Menu, Fonts };

/// True when the menu's (the fonts') style comes from an external style sheet.
bool UsesExternalCss(const COpenProject& xOpen, EStyleSheet xSheet);

/// Switches the menu's (the fonts') style to an external style sheet or back. A change marks
/// the table and the project. False when nothing changed, also while a generation run is
/// under way.
bool SetExternalCss(COpenProject& xOpen, EStyleSheet xSheet, bool xExternal, CUserDialogsAbs& xDialogs);
