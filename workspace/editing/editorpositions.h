#pragma once
/// Positions in the editors: the core counts Windows-1252 bytes, the editors count the
/// bytes of the same text encoded as UTF-8.

#include <cstddef>
#include <string>

/// The number of bytes the Windows-1252 byte xc takes in UTF-8: 1 below 128, 3 for the
/// characters of 0x80-0x9F that lie beyond U+07FF (the euro sign, quotes, dashes), else 2.
/// The five bytes Windows-1252 leaves undefined stand for U+0081 and the like: 2.
std::size_t Utf8Length(unsigned char xc);

/// The UTF-8 byte position of the Windows-1252 byte offset xOffset in xText; an offset
/// beyond the text counts as its end.
std::size_t Utf8Position(const std::string& xText, std::size_t xOffset);
