#pragma once
/// Exceptions must not cross Qt's event loop: every slot runs its body in a guard that shows what
/// escapes as an error ("Error") and returns to the loop.
///
///     connect(action, &QAction::triggered, this, [this] { RunGuarded(m_Dialogs, [&] { SaveWebSite(); }); });

#include "site/program/userdialogs.h"

#include <functional>
#include <string>

/// The text of the exception being handled (call inside a catch block): a loom::CLW_Message's text,
/// a std::exception's what(), empty for anything else.
std::string CurrentExceptionText();
/// Shows xText through xDialogs as an error, captioned with the program's "Error".
void ShowError(CUserDialogsAbs& xDialogs, const std::string& xText);
/// Runs xBody; an exception escaping it is shown with ShowError. False when one escaped.
bool RunGuarded(CUserDialogsAbs& xDialogs, const std::function<void()>& xBody);
