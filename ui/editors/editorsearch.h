#pragma once
/// Find, replace and find next (F3) in the editors, with the one set of search settings they share.
///
///     CEditorSearch search(dialogs, window);
///     search.Find(editor);        // the find dialog, then the search
///     search.FindNext(onTop);     // F3: again, in the editor on top (none on a properties tab)

#include "site/program/userdialogs.h"
#include "ui/editors/codeeditor.h"
#include "ui/editors/searchsettings.h"

#include <QPointer>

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
    /// Searches again: on from the last match in the editor searched last, else afresh in xpEditor.
    /// False without an editor or a text to find.
    bool FindNext(CCodeEditor* xpEditor);

private:
    /// Stores the selection, or else the word at the cursor, as the text to find (layout and page text).
    void TakeTextAtCursor(CCodeEditor& xEditor);
    /// Remembers the editor and marks the selected match when xFound; passes xFound on.
    bool Found(CCodeEditor& xEditor, bool xFound);

    CUserDialogsAbs& m_Dialogs;
    QWidget* m_pParent;
    TEasySearchSettings m_Settings;
    QPointer<CCodeEditor> m_pLastEditor;
};
