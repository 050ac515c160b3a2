#pragma once
/// The line forms of the project file shared by its section writers and readers: key lines
/// ended by CR LF, flags as "1" or "0", and the tolerant reading of numbers and flags.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

/// Writes xText and the project file's line end, CR LF.
void WriteLine(std::ostream& xOut, std::string_view xText = {});

/// Writes a key line: key, separator and value, then CR LF. A CR or LF in the value is
/// written as a blank, so that a value cannot break the file into further lines.
void WriteKey(std::ostream& xOut, std::string_view xKey, std::string_view xValue,
              std::string_view xSeparator = " = ");

/// "1" for true, "0" for false.
const char* FlagText(bool xFlag);

/// A decimal integer with an optional sign, saturated to the range of int; nothing when
/// the text is empty or holds anything else.
std::optional<int> ReadInteger(std::string_view xText);

/// A number the project grammar gave as digits; a value beyond int reads as the largest
/// int, any other text as 0.
int ReadNumber(std::string_view xText);

/// True when the text holds a digit other than 0, however long it is.
bool ReadFlag(std::string_view xText);

/// True for one word of ASCII letters, digits and underscores: a name that the project
/// grammar reads back as an identifier.
bool IsIdentifier(std::string_view xText);

/// True for a colour value that the project grammar reads back: "#" with six
/// hexadecimal digits, or an identifier.
bool IsColorValue(std::string_view xText);
