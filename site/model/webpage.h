#pragma once
/// The page record: one page of the site, held by a main-page or sub-page node of the tree.

#include <string>

/// Title, text file, meta texts, how the text becomes HTML, and the page's place in the menu.
class CWebPage {
public:
    /// A page with the given title, every other text empty and every flag false.
    explicit CWebPage(const std::string& xTitle);

    std::string Title;       ///< title of the page and text of its tree node
    std::string TextFile;    ///< the page's text, relative to the project folder
    std::string Description; ///< meta description; empty: the site's is used
    std::string Keywords;    ///< meta keywords; empty: the site's are used
    bool HTML = false;       ///< the text file holds HTML already
    bool OWN = false;        ///< converted by the external engine with LoomProject
    std::string LoomProject; ///< converter project (.lwp), relative to the project folder
    bool ShowInMenu = false; ///< listed in the navigation menu
    bool ShowMenu = false;   ///< the navigation menu is shown on the page
    bool Modified = false;   ///< changed since the page's preview was last made
};
