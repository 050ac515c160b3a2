/*
 * Runs the editors' searches with one TEasySearchSettings kept from command to command. Find and
 * Replace first take the text at the cursor, then let their dialog edit the settings and, when it
 * is accepted, run Search or ReplaceMatches. Every hit passes through Found, which reads the
 * selection that the editor's search made and marks it as the match. FindNext starts a search of
 * its own from the caret instead of continuing the editor's. Questions go through the dialogs
 * given when the object is made.
 */
#include "ui/editors/editorsearch.h"

#include "site/program/programtexts.h"
#include "support/res/stringfactory.h"
#include "ui/editors/replacedialog.h"
#include "ui/platform/encoding.h"

CEditorSearch::CEditorSearch(CUserDialogsAbs& xDialogs, QWidget* xpParent)
    : m_Dialogs(xDialogs), m_pParent(xpParent) {}

void CEditorSearch::TakeTextAtCursor(CCodeEditor& xEditor) {
    // In the other editors the text from the last search stays the text to find.
    if (!xEditor.FindsTextAtCursor()) return;
    int line = 0;
    int index = 0;
    xEditor.getCursorPosition(&line, &index);
    m_Settings.TextToFind =
        xEditor.hasSelectedText() ? xEditor.selectedText() : xEditor.wordAtLineIndex(line, index);
}

void CEditorSearch::Find(CCodeEditor& xEditor) {
    TakeTextAtCursor(xEditor);
    TFrmFindDlg dialog(m_Settings, m_pParent);
    if (dialog.exec() == QDialog::Accepted) Search(xEditor);
}

void CEditorSearch::Replace(CCodeEditor& xEditor) {
    TakeTextAtCursor(xEditor);
    TFrmReplDlg dialog(m_Settings, m_pParent);
    if (dialog.exec() == QDialog::Accepted) ReplaceMatches(xEditor);
}

bool CEditorSearch::Search(CCodeEditor& xEditor) {
    const TEasySearchSettings& s = m_Settings;
    if (s.TextToFind.isEmpty()) return false;
    // Direction 0 is forward and any other value is backward; a Scope other than 0 looks only
    // within the selection.
    const bool forward = s.Direction == 0;
    if (s.Scope != 0)
        return Found(xEditor, xEditor.findFirstInSelection(s.TextToFind, s.RegularExpr, s.CaseSensitive,
                                                           s.WholeWordsOnly, forward));
    int line = -1; // from the cursor
    int index = -1;
    if (s.Origin != 0) {
        line = forward ? 0 : xEditor.lines() - 1;
        index = forward ? 0 : xEditor.text(line).size();
    }
    // The false after the whole-words flag turns wrapping off, so the search stops at the text's
    // end, or at its start going backward.
    return Found(xEditor, xEditor.findFirst(s.TextToFind, s.RegularExpr, s.CaseSensitive, s.WholeWordsOnly,
                                            false, forward, line, index));
}

bool CEditorSearch::Found(CCodeEditor& xEditor, bool xFound) {
    if (!xFound) return false;
    // The editor selects what it found, so the selection's bounds in editor positions are the
    // match that MarkMatch takes.
    const int start = static_cast<int>(xEditor.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART));
    const int end = static_cast<int>(xEditor.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND));
    xEditor.MarkMatch(start, end - start);
    return true;
}

// The question shows the match as the text has it (the case may differ from what was asked for)
// and what it becomes, so that an empty or mistyped replacement is seen before it is made.
EAnswer CEditorSearch::AskReplace(const CCodeEditor& xEditor) {
    const std::string question =
        GetStringWithParams(ProgramText(txtReplaceWith), {ToCp1252(xEditor.selectedText()).value_or(""),
                                                          ToCp1252(m_Settings.ReplaceWith).value_or("")});
    return m_Dialogs.AskYesNoCancel(question, kProductName);
}

int CEditorSearch::ReplaceMatches(CCodeEditor& xEditor) {
    int replaced = 0;
    xEditor.beginUndoAction();
    // Search finds the first match, and each further one comes from the editor's findNext, which
    // continues the search that Search started.
    for (bool found = Search(xEditor); found; found = Found(xEditor, xEditor.findNext())) {
        // No skips the match: it stays as it is, and with ReplaceAll the loop goes on to the next
        // one.
        const EAnswer answer = m_Settings.PromptOnReplace ? AskReplace(xEditor) : EAnswer::Yes;
        if (answer == EAnswer::Cancel) break;
        if (answer == EAnswer::Yes) {
            xEditor.replace(m_Settings.ReplaceWith);
            ++replaced;
        }
        // Without ReplaceAll one match is handled, whether it was replaced or skipped.
        if (!m_Settings.ReplaceAll) break;
    }
    // This is reached after Cancel as well, so every replacement made so far is undone in one
    // step.
    xEditor.endUndoAction();
    return replaced;
}

bool CEditorSearch::FindNext(CCodeEditor* xpEditor) {
    const TEasySearchSettings& s = m_Settings;
    if (!xpEditor || s.TextToFind.isEmpty()) return false;
    // A search of its own each time: the editor's "find next" gives up for good after one miss.
    const bool forward = s.Direction == 0;
    // Starting from the selection's end going forward, or from its start going backward, steps
    // over the match that is already selected.
    const auto from = static_cast<int>(xpEditor->SendScintilla(
        forward ? QsciScintilla::SCI_GETSELECTIONEND : QsciScintilla::SCI_GETSELECTIONSTART));
    int line = 0;
    int index = 0;
    xpEditor->lineIndexFromPosition(from, &line, &index);
    // Wrapping is off, so a miss stops at the text's end; the next F3 searches again from wherever
    // the caret is then.
    return Found(*xpEditor, xpEditor->findFirst(s.TextToFind, s.RegularExpr, s.CaseSensitive,
                                                s.WholeWordsOnly, false, forward, line, index));
}
