#pragma once
/// Regular expressions over Windows-1252 text: every expression of the scanners is
/// compiled with a locale whose character classification is that of Windows-1252, so
/// that letters such as \xE0, \xE9 and \xDF count for [[:alpha:]], \w, \< and \>, whatever
/// the process locale is.

#include <boost/regex.hpp>

#include <locale>
#include <memory>
#include <string>

namespace loom {

/// The locale with the Windows-1252 ctype<char> facet; one instance for the process.
const std::locale& Cp1252Locale();

/// Compiles xPattern with the option word xOptions (the library's syntax options) under
/// the Windows-1252 classification. Throws the library's exception for a bad pattern.
std::unique_ptr<boost::regex> CompileCp1252Regex(const std::string& xPattern, int xOptions);

} // namespace loom
