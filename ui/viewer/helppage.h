#pragma once
/// The program's help: a start page per language in the "Help" folder beside the program's
/// folder, opened with the desktop's browser.

#include <QString>

/// Opens the start page of the language the settings name now, below xProgramFolder, when it
/// exists; says nothing otherwise. True when it was opened.
bool OpenHelp(const QString& xProgramFolder);
