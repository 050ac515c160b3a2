#pragma once
/// The syntax-highlighting editors of the main window: the layout, its HTML, the page text and its
/// HTML. Each holds Windows-1252 text with CR LF line ends, shown as the editor's own text.

#include "site/program/changedfile.h"
#include "ui/platform/windowdialogs.h"

#include <Qsci/qsciscintilla.h>
#include <optional>
#include <string>

/// Which of the four editors, deciding its rules, tab width and margin colour.
enum class EEditorKind { Layout, LayoutHtml, Text, Html };

/// One editor, configured for its kind.
class CCodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit CCodeEditor(EEditorKind xKind, QWidget* xpParent = nullptr);

    EEditorKind Kind() const { return m_Kind; }
    /// Whether a search starts from the selection or the word at the cursor (layout and page text).
    bool FindsTextAtCursor() const;

    /// Shows xBytes (Windows-1252) as the text, line ends made CR LF; the editor is then unmodified,
    /// has nothing to undo and reports no ContentChanged.
    void SetBytes(const std::string& xBytes);
    /// The text as saving writes it; nothing when it holds a character Windows-1252 cannot hold.
    std::optional<std::string> Bytes() const;
    /// Loads the file at xPath (Windows-1252) as ReadEditorFile reads it, giving the file read in
    /// rStamp; false after an error message when it cannot be read, and false, untold, with the text
    /// and rStamp as they were, when text was typed while the read waited for the file's lock.
    bool LoadFile(const std::string& xPath, CUserDialogsAbs& xDialogs,
                  std::optional<RFileStamp>* rStamp = nullptr);
    /// Saves the text into xPath as WriteEditorFile writes it (whole or not at all, given rKnown
    /// only over the file it names) and makes the editor unmodified, unless text was typed while the
    /// save waited for its file; false, with the editor still modified, after a message when the
    /// text cannot be stored or the file cannot be written, untold when another file is there
    /// (rKnown's Changed).
    bool SaveFile(const std::string& xPath, CWindowDialogsAbs& xDialogs, RKnownFile* rKnown = nullptr);
    /// Empties the editor, leaving it unmodified.
    void ClearText() { SetBytes({}); }
    /// Selects xLength bytes from xStart of Bytes() (Windows-1252 offsets, as the core counts them)
    /// and scrolls them into view.
    void SelectBytes(int xStart, int xLength);
    /// Replaces the selection by xCommand applied to its Windows-1252 bytes, as one undo step; false,
    /// after a message, when the selection holds a character Windows-1252 cannot hold.
    bool TransformSelection(std::string (*xCommand)(const std::string&), CWindowDialogsAbs& xDialogs);
    /// Marks xLength characters from xPosition (editor positions) as the search match, lime on black;
    /// the previous match loses its mark.
    void MarkMatch(int xPosition, int xLength);

signals:
    /// The user changed the text: typing, pasting, dropping, undo or redo; never a cursor move.
    void ContentChanged();

private:
    void Configure();
    /// Makes the line-number margin as wide as the last line's number needs.
    void FitLineNumbers();

    EEditorKind m_Kind;
    bool m_Setting = false; ///< the program is setting the text: no ContentChanged
    unsigned m_Changes = 0; ///< the ContentChanged reported so far
};
