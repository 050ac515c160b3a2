#pragma once
/// The state of the open project that the main window shows: the page tree, the
/// site-wide tables, the project file with its base folders, and the change flags.

#include "site/model/changeflags.h"
#include "site/model/pagetree.h"
#include "site/model/sitetables.h"
#include "support/files/stamp.h"

#include <optional>
#include <string>

/// A path made relative to the project folder, or why it could not be.
struct RRelativePath {
    std::string Path;  ///< the relative path; the path as given when Error is set
    std::string Error; ///< empty when the path was made relative; else the reason, for the user
};

/// One project. The window shows it; the loader, the saving and the generation reach the
/// project through it.
class CProjectState {
public:
    /// Forgets the project: the page tree, the folder, colour and replacement tables, the
    /// project file with its stamp and both base folders; then ResetModified.
    void ClearWebSite();
    /// Marks the project as changed and the previews as out of date. The window also
    /// empties its page HTML editor, whose HTML no longer fits.
    void SetModified();
    /// Clears both flags of the project and m_Modified of every table; called after a
    /// project was read or written.
    void ResetModified();
    /// Takes a table's flags over after its dialog closed: each set flag sets the
    /// project's, and the table's m_Changed is cleared.
    void ApplyDialogFlags(CChangeFlags& xTable);

    /// The path relative to m_RelBaseDir; unchanged while that folder is empty. A path that
    /// cannot be made relative comes back unchanged, with the error's text.
    RRelativePath ToRelativePath(const std::string& xPath) const;
    /// The path made absolute against m_AbsBaseDir; a path with a drive stays as it is.
    std::string ToAbsolutePath(const std::string& xPath) const;

    CPageTree m_Pages;         ///< the site and its pages
    CSiteTables m_Tables;      ///< the five site-wide tables
    std::string m_ProjectFile; ///< path of the project file; empty for a new site
    std::string m_RelBaseDir;  ///< folder that chosen paths are made relative to
    std::string m_AbsBaseDir;  ///< folder that stored relative paths are resolved against
    bool m_Modified = false;   ///< the project has unsaved changes
    bool m_Changed = false;    ///< the previews are out of date
    /// The project file as last read or written, for the next save over it.
    std::optional<RFileStamp> m_ProjectStamp;
};
