#pragma once
/// Links between the pages by their titles: a replacement for every page title that links
/// the title to its page.

#include "site/model/pagetree.h"
#include "site/model/replacementtable.h"
#include "site/program/userdialogs.h"

#include <string>

/// `<a href="NAME.html">Title</a>`, NAME the page's output file name; empty for no page.
std::string MakePageLink(const CWebPage* xPage);

/// Adds a replacement from each titled page's title to its link, main pages in tree order,
/// each followed by its sub-pages. When a title already had a row, says so once (txtRecordExists)
/// after all others were added. False when a row was refused.
bool InsertTitleLinks(const CPageTree& xPages, CReplacementTable& xReplacements, CUserDialogsAbs& xDialogs);
