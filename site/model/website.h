#pragma once
/// The site record: what belongs to the whole site, held by the root of the page tree.

#include <string>

/// Title, layout template, target folder and the site-wide meta texts.
class CWebSite {
public:
    /// A site with the given title, every other text empty, not modified.
    explicit CWebSite(const std::string& xTitle);

    std::string Title;           ///< title of the site and text of the tree's root
    std::string LayoutFile;      ///< layout template, relative to the project folder
    std::string TargetDirectory; ///< folder the pages are generated into, stored likewise
    std::string Description;     ///< meta description of pages that have none of their own
    std::string Keywords;        ///< meta keywords of pages that have none of their own
    bool Modified = false;       ///< changed since the site's preview was last made
};
