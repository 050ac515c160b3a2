#pragma once
/// Writing one page: the layout template with its placeholders filled from the project (titles,
/// meta tags, font styles, menu, body) and its folder and colour variables, and the offer to
/// add the colour names the layout uses without defining them.

#include "site/model/pagetree.h"
#include "site/model/projectstate.h"
#include "site/pages/menuhtml.h"
#include "site/pages/parsedlayout.h"
#include "site/program/userdialogs.h"

#include <ostream>
#include <string>

/// Writes the page of xNode through the layout xLayout (parsed again only when the folder and
/// colour variables changed since its last page), with its menu from xMenu, into xOut, with the body xBody
/// and the font styles xFonts. Folder variables become the web folders, or for the viewer (xForViewer) the
/// local folders made absolute, each followed by "/"; variables without a name are passed over. After the
/// page, undefined colour names may be added to the colour table (txtUndefinedColors). False, after the
/// notice "internal error", when xNode holds no page. A parse error of the layout leaves as the thrown
/// CLW_Message, the page written so far.
bool WriteLayoutPage(CProjectState& xProject, CUserDialogsAbs& xDialogs, const CPageNode& xNode,
                     CPageLayout& xLayout, const CSiteMenu& xMenu, bool xForViewer, std::ostream& xOut,
                     const std::string& xBody, const std::string& xFonts);

/// WriteLayoutPage with a layout parsed and a menu made for this page alone.
bool WriteLayoutPage(CProjectState& xProject, CUserDialogsAbs& xDialogs, const CPageNode& xNode,
                     const std::string& xLayout, bool xForViewer, std::ostream& xOut,
                     const std::string& xBody, const std::string& xFonts);
