#pragma once
/// The text commands of the page-text editor, on the Windows-1252 bytes of a selection.

#include <string>

/// Spaced-out letters, the plain-text form of bold: every character followed by one blank.
/// Line ends (CR, LF, and CR LF pairs) stay as they are, so the lines keep their structure.
std::string MakeBold(const std::string& xSelection);

/// The selection without any blank; tabs and line ends stay.
std::string UnBold(const std::string& xSelection);

/// The letters "a" to "z" in upper case; every other byte, umlauts and "\xDF" included, stays.
std::string Capitalize(const std::string& xSelection);
