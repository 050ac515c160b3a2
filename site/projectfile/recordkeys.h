#pragma once
/// The records in the project file: the site's [WEB_SITE] section, and the keys of a page
/// block with their reader over a page node of the parsed project.

#include "runtime/CLW_Node.h"
#include "site/model/webpage.h"
#include "site/model/website.h"

#include <ostream>
#include <string_view>

/// Writes the [WEB_SITE] section: its head, five key lines and an empty line.
void WriteSection(const CWebSite& xSite, std::ostream& xOut);

/// Writes the nine key lines of a page block, each after xIndent, then an empty line.
void WriteKeys(const CWebPage& xPage, std::ostream& xOut, std::string_view xIndent);
/// Fills every field but Title and Modified from the attributes of a page node of the
/// project's parse tree. A page without the menu keys (older files) is listed in the menu
/// and shows it.
void ReadKeys(CWebPage& xPage, const loom::CLW_Node<char>& xNode);
