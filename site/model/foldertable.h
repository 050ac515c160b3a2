#pragma once
/// The folder table: site-wide folder variables, each a name with a folder on the user's
/// computer and the same folder on the web server.

#include "site/model/tablerows.h"

#include <cstddef>
#include <string>

/// One folder variable; referred to as "{" Name "}" in layouts and replacements.
struct CFolderRow {
    std::string Name;        ///< letters, digits and underscores
    std::string LocalFolder; ///< relative to the site's target folder, or absolute
    std::string WebFolder;   ///< the folder's path on the web server
};

/// The ordered rows of folder variables. Every change through this interface but Empty
/// and RebaseLocalFolders sets both change flags.
class CFolderTable : public CTableRows<CFolderRow> {
public:
    /// Appends a row. False, and nothing changes, for a name that is not an identifier
    /// (the project file could not read it back).
    bool AddFolder(const std::string& xName, const std::string& xLocal, const std::string& xWeb);
    /// Adds the rows "img" and "css" that a project gets when it names no folders.
    void AddDefaultFolders();
    /// Replaces the texts of a row; false, and nothing changes, for a bad name or index.
    bool SetFolder(std::size_t xRow, const std::string& xName, const std::string& xLocal,
                   const std::string& xWeb);
    /// Keeps every local folder naming the same folder when the site's target folder moves
    /// from xOldTarget to xNewTarget (both absolute); sets no flag. A CWhatError of the path
    /// conversion leaves the rows not yet converted as they were.
    void RebaseLocalFolders(const std::string& xOldTarget, const std::string& xNewTarget);
    /// Appends a row as a project stored it, without the name test, and sets the flags.
    void AppendFolder(CFolderRow xRow);

    std::string m_TargetDir; ///< absolute target folder that local folders are relative to
};
