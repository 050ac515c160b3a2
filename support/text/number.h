#pragma once

#include <string>

/// Reads a decimal floating-point number in the "C" notation (decimal point "."); the whole text must be
/// the number. Throws boost::bad_lexical_cast otherwise, an empty text included.
double StringToDouble(const std::string& xText);

/// Reads an int: an empty text gives 0; "0x"/"0X" starts hexadecimal and any other leading "0" octal,
/// both read as far as the digits go and capped at 2147483647; anything else must be entirely a decimal
/// number in the int range, or boost::bad_lexical_cast is thrown.
int StringToInt(const std::string& xText);

/// The decimal text of the value, with "-" for a negative one.
std::string IntToString(int xValue);

/// A text of exactly the one character, also for the character 0.
std::string CharToString(char xc);
