#pragma once
/// The forms of the values that the site-wide tables hold: names, colour texts and whole
/// numbers. The tables take only these, as they are what a saved project reads back.

#include <optional>
#include <string_view>

/// A decimal integer with an optional sign; nothing when the text is empty, holds anything
/// else or gives a value beyond the range of int.
std::optional<int> ReadInteger(std::string_view xText);

/// True for one word of ASCII letters, digits and underscores: a name that the project
/// grammar reads back as an identifier.
bool IsIdentifier(std::string_view xText);

/// True for a colour value that the project grammar reads back: "#" with six
/// hexadecimal digits, or an identifier.
bool IsColorValue(std::string_view xText);
