#pragma once
/// What the generation needs of the main window's editors: the texts they hold, the
/// questions before their changes would be lost, and the places previews go to. The main
/// window implements it; tests fake it.

#include <string>

/// The layout, text and HTML editors of the main window.
class CEditorTextsAbs {
public:
    virtual ~CEditorTextsAbs() = default;

    /// The layout file, as the site stores it, whose text the layout editor holds; empty
    /// when it holds none.
    virtual std::string LayoutEditorFile() const = 0;
    /// The layout editor's whole text, unsaved edits included.
    virtual std::string LayoutEditorText() const = 0;
    /// The page text file, as the page stores it, that the text editor holds; empty when
    /// it holds none.
    virtual std::string TextEditorFile() const = 0;
    /// The text editor's whole text with its own CR LF line ends, unsaved edits included.
    virtual std::string TextEditorText() = 0;
    /// Selects xLength bytes from xStart of the text editor's text when the window shows
    /// the page's text; otherwise does nothing.
    virtual void SelectTextError(int xStart, int xLength) = 0;

    /// Asks whether to save unsaved edits of the layout editor; false when the user
    /// cancels or the layout could not be saved.
    virtual bool QuerySaveLayout() = 0;
    /// The same for the text editor.
    virtual bool QuerySaveText() = 0;
    /// Asks QuerySaveLayout, then QuerySaveText, for a command that empties both editors when it
    /// goes on (ClearEditors): a No leaves the text as it is until then, so that nothing is
    /// dropped before the last question is answered, and a command given up keeps every text.
    /// Asked again while a save that waited for its file let text be typed meanwhile. False as they.
    virtual bool QuerySaveEditors() { return QuerySaveLayout() && QuerySaveText(); }
    /// Empties the layout, layout HTML, text and page HTML editors, in this order, and
    /// forgets the files they hold.
    virtual void ClearEditors() = 0;
    /// How often the user has changed the layout or text editor's text so far: a caller whose
    /// questions save, and whose saves let events run while they wait for a file, tells from it
    /// whether text was typed meanwhile.
    virtual unsigned long Changes() const { return 0; }

    /// The HTML of a page preview: kept for the viewer, or shown in the page HTML editor.
    virtual void SetPageHtml(const std::string& xHtml, bool xForViewer) = 0;
    /// The HTML of a layout preview: kept for the viewer, or shown in the layout HTML editor.
    virtual void SetLayoutHtml(const std::string& xHtml, bool xForViewer) = 0;
};
