#pragma once
/// Find, replace and find next (F3) in the editors, with the one set of search settings they share.
///
///     CEditorSearch search(dialogs, window);
///     search.Find(editor);        // the find dialog, then the search
///     search.FindNext(onTop);     // F3: again from the caret, in the editor on top (if any)

#include "site/program/userdialogs.h"
#include "ui/editors/codeeditor.h"
#include "ui/editors/searchsettings.h"

/// The search commands of the editors.
class CEditorSearch {
public:
    /// Questions go through xDialogs; the find and replace dialogs open over xpParent.
    CEditorSearch(CUserDialogsAbs& xDialogs, QWidget* xpParent);

    TEasySearchSettings& Settings() { return m_Settings; }
    /// Shows the find dialog for xEditor and, unless cancelled, searches.
    void Find(CCodeEditor& xEditor);
    /// Shows the replace dialog for xEditor and, unless cancelled, replaces.
    void Replace(CCodeEditor& xEditor);
    /// Searches xEditor with the settings; true when a match is selected.
    bool Search(CCodeEditor& xEditor);
    /// Replaces the next match, or every match with ReplaceAll, asking before each with
    /// PromptOnReplace (Yes replaces, No skips, Cancel stops); the number replaced, one undo step.
    int ReplaceMatches(CCodeEditor& xEditor);
    /// Searches xpEditor again with the last search's text, case, whole words and direction, from
    /// the caret (the selection's end going forward, its start going backward) through the text,
    /// after a miss as well. False without an editor or a text to find, or when nothing is found.
    bool FindNext(CCodeEditor* xpEditor);

private:
    /// Stores the selection, or else the word at the cursor, as the text to find (layout and page text).
    void TakeTextAtCursor(CCodeEditor& xEditor);
    /// Asks whether the selected match is to be replaced (txtReplaceWith).
    EAnswer AskReplace(const CCodeEditor& xEditor);
    /// Marks the selected match when xFound; passes xFound on.
    bool Found(CCodeEditor& xEditor, bool xFound);

    CUserDialogsAbs& m_Dialogs;
    QWidget* m_pParent;
    TEasySearchSettings m_Settings;
};
