#pragma once
/// One editor of the main window as the editor group sees it, and what else the group needs
/// of the window. The window implements both over its QScintilla editors; tests fake them.

#include "site/program/changedfile.h"

#include <optional>
#include <string>

/// The text of one editor. Texts are Windows-1252 bytes with CR LF line ends.
class CEditorBufferAbs {
public:
    virtual ~CEditorBufferAbs() = default;

    /// True when the text changed since it was loaded, saved, set or emptied.
    virtual bool IsModified() const = 0;
    /// The whole text, exactly what a save would write; a character Windows-1252 cannot hold
    /// comes out as "?".
    virtual std::string Text() const = 0;
    /// Replaces the whole text; unmodified afterwards.
    virtual void SetText(const std::string& xText) = 0;
    /// Empties the text; unmodified afterwards.
    virtual void Clear() = 0;
    /// Replaces the text with the file at the absolute path xPath, read by ReadEditorFile, and
    /// gives the file read in rStamp; false, after telling the user, when it cannot be read, and
    /// false, untold, when text was typed while the read waited for the file's lock (the text and
    /// rStamp stay either way: the typing is never loaded over).
    virtual bool Load(const std::string& xPath, std::optional<RFileStamp>& rStamp) = 0;
    /// Writes the text into the file at the absolute path xPath by WriteEditorFile, given rKnown
    /// only over the file it names; false, after telling the user, when it was not written (the
    /// text stays modified), and untold when another file is there (rKnown's Changed).
    virtual bool Save(const std::string& xPath, RKnownFile* rKnown) = 0;
    /// Selects xLength bytes of the text from byte xStart and scrolls them into view.
    virtual void Select(int xStart, int xLength) = 0;
};

/// What a save-as chooser starts from.
struct RSaveChoice {
    std::string StartFolder; ///< absolute folder; empty: the current one
    std::string FileName;    ///< the name proposed
    std::string DefaultExt;  ///< appended to a name typed without one
    std::string Filter;      ///< "description|pattern|description|pattern..."
    bool operator==(const RSaveChoice&) const = default;
};

/// The window around the editors.
class CEditorWindowAbs {
public:
    virtual ~CEditorWindowAbs() = default;

    /// The absolute path of the file to save into; empty when the user cancels.
    virtual std::string ChooseFileToSave(const RSaveChoice& xChoice) = 0;
    /// True while the page's text tab is on top.
    virtual bool ShowsPageText() const = 0;
    /// The site's layout file or the selected page's text file changed: the property fields
    /// show them again.
    virtual void FileNamesChanged() = 0;
};
