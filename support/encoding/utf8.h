#pragma once
/// Characters of UTF-8 text, one at a time, for the places that look at a file system's names
/// character by character (their conversion to Windows-1252, their folding of case).

#include <cstddef>
#include <string>

/// Reads the character of the UTF-8 text xText at xPos into xChar and moves xPos past it. False
/// for a sequence that is malformed, cut short or longer than needed, xPos then past its first byte.
bool ReadUtf8(const std::string& xText, std::size_t& xPos, char32_t& xChar);

/// Appends the character xChar (at most U+10FFFF) to xText in UTF-8.
void AppendUtf8(std::string& xText, char32_t xChar);
