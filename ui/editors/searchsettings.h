#pragma once
/// The search settings all editors share: the find and replace dialogs set them, and find next (F3)
/// searches again with them.

#include <QString>

/// What was asked for last.
struct TEasySearchSettings {
    QString TextToFind;
    QString ReplaceWith;
    bool CaseSensitive = false;
    bool WholeWordsOnly = false;
    bool RegularExpr = false; ///< shown and kept, never offered
    bool PromptOnReplace = false;
    bool ReplaceAll = false;
    bool ShowNotFound = false;
    int Direction = 0; ///< 0 forward, else backward
    int Scope = 0;     ///< 0 the whole text, else the selected text
    int Origin = 0;    ///< 0 from the cursor, else the entire scope
};
