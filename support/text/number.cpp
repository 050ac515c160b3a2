/*
 * Converts between texts and numbers with boost::lexical_cast, with a C-style octal and
 * hexadecimal reading for ints that start with 0.
 */
#include "number.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <climits>

namespace {

/// Reads digits of `xBase` (8 or 16) from `xPos` on, as far as they go; the value is capped at INT_MAX.
int ReadCapped(const std::string& xText, std::size_t xPos, int xBase) {
    long long value = 0;
    for (; xPos < xText.size(); ++xPos) {
        char c = xText[xPos];
        int digit = c >= '0' && c <= '9'                  ? c - '0'
                    : xBase == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : xBase == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                          : -1;
        if (digit < 0 || digit >= xBase) break;
        // Capping before each multiplication keeps the long long from overflowing, so
        // "0xFFFFFFFFFF" gives 2147483647.
        value = std::min<long long>(value * xBase + digit, INT_MAX);
    }
    return static_cast<int>(value);
}

} // namespace

double StringToDouble(const std::string& xText) {
    return boost::lexical_cast<double>(xText);
}

int StringToInt(const std::string& xText) {
    if (xText.empty()) return 0;
    if (xText[0] != '0') return boost::lexical_cast<int>(xText);
    bool hex = xText.size() > 1 && (xText[1] == 'x' || xText[1] == 'X');
    // A leading 0 never reaches lexical_cast: "0" and "0x" give 0, "08" gives 0 because 8 is no
    // octal digit, and "012" gives 10.
    return hex ? ReadCapped(xText, 2, 16) : ReadCapped(xText, 1, 8);
}

std::string IntToString(int xValue) {
    return boost::lexical_cast<std::string>(xValue);
}

std::string CharToString(char xc) {
    return std::string(1, xc);
}
