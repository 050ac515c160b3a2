#pragma once
/// A large generated website project for timing the site generation: a layout using every
/// placeholder, folder and colour variables, replacements, and pages of generated text.

#include "site/model/projectstate.h"

#include <cstddef>
#include <string>

namespace quill::bench {

/// Writes the project into xFolder (layout, texts and "large.wst"; the pages go to
/// xFolder/site) with xPages pages in main pages of ten (a main page and nine sub-pages),
/// each text about xBytesPerPage long. Gives the path of the project file.
std::string WriteLargeSiteProject(const std::string& xFolder, int xPages, std::size_t xBytesPerPage);

} // namespace quill::bench
