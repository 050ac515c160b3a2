#pragma once
/// Small texts of a generated page's head and its output name: the meta tags, the block of
/// font styles, and the name and path of a page's output file.

#include "site/model/fonttable.h"

#include <string>

/// The keywords meta tag; the text goes in unescaped.
std::string GetKeywordsMeta(const std::string& xKeywords);

/// The description meta tag; the text goes in unescaped.
std::string GetDescriptionMeta(const std::string& xDescription);

/// The text of the FONTS placeholder: one CSS rule per row of the font styles table, or only
/// a comment when the site takes its fonts from an external style sheet.
std::string GetFontsCss(const CFontTable& xFonts);

/// The name of a page's output file: the last component of its text file's path (split at
/// "/", "\" and ":") with the extension ".html". Having no folder part, it cannot lead a
/// page out of the target folder.
std::string HtmlFileName(const std::string& xTextFile);

/// Where a page is written, as stored (relative to the project folder, or absolute): the
/// target folder, "/" (unless it ends in a separator, as the root folder does) and HtmlFileName;
/// without a target folder, the text file's own path with the extension ".html".
std::string OutputFileName(const std::string& xTextFile, const std::string& xTargetDir);
