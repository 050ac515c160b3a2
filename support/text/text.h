#pragma once

#include <string>

/// Position value of ExtractNext meaning "no position", past the end of any text.
inline constexpr unsigned NoPosition = ~0u;

/// The text without its first and last character when it has at least two characters and begins and
/// ends with the same double quote or apostrophe; otherwise a copy.
std::string StripQuotes(const std::string& xText);

/// Expands C escape sequences in place (\b \f \n \r \t \v, up to three octal digits, \x with any
/// number of hexadecimal digits, any other escaped character as itself; a trailing lone backslash is
/// dropped). Throws CWhatError "octal value is too large" or "hexadecimal value is too large" for a value
/// above 255; the text then holds the expansions made so far without the offending escape.
void ExpandEscapes(std::string& xText);

/// A copy of the text with its escapes expanded as ExpandEscapes does; the argument is never changed.
std::string ExpandEscapesCopy(const std::string& xText);

/// One character as C literal text: \b \t \n \v \f \r, \" and \\, other codes below 32 as "\x" and two
/// lower-case hexadecimal digits, everything else (128-255 included) as itself.
std::string Literal(unsigned char xc);

/// The text as C literal text that ExpandEscapesCopy turns back into the same text. Like Literal of each
/// character, except that a control character written in hexadecimal is written as three octal digits
/// when a hexadecimal digit follows it, so that the reader does not take that digit as part of it.
std::string Literal(const std::string& xText);

/// True when the text holds a line feed (a carriage return alone does not count).
bool ContainsLineBreak(const std::string& xText);

/// Cuts the next piece from `xPos` up to `xDelimiter`. Gives false (empty piece, `xPos` NoPosition) when
/// `xPos` is at or past the end. Otherwise true: `xFound` tells whether the piece ended at the delimiter,
/// and `xPos` moves behind the delimiter, or to NoPosition when the rest of the text was taken.
/// An empty delimiter is never found, so the rest of the text is the last piece.
bool ExtractNext(const std::string& xText, unsigned& xPos, const std::string& xDelimiter, std::string& xPiece,
                 bool& xFound);

/// Replaces the first `xN` occurrences of `xSearch`, left to right, never searching inserted text again.
/// Gives the number of replacements; an empty search text or a non-positive `xN` changes nothing.
int ReplaceNTimes(std::string& xText, const std::string& xSearch, const std::string& xReplacement, int xN);

/// Replaces every occurrence of `xSearch` as ReplaceNTimes does; gives the number of replacements.
int ReplaceAll(std::string& xText, const std::string& xSearch, const std::string& xReplacement);

/// Replaces the first occurrence of `xSearch`; gives 1, or 0 when there is none.
int ReplaceFirst(std::string& xText, const std::string& xSearch, const std::string& xReplacement);

/// The text with every CR directly followed by an LF left out; any other CR stays. A text
/// handed over (moved) is changed in place.
std::string CrLfToLf(std::string xText);

/// True when the texts are equal apart from the case of the letters A-Z.
bool SameIgnoringCase(const std::string& xa, const std::string& xb);

/// The byte as exactly two lower-case hexadecimal digits.
std::string itohs(unsigned char xc);
