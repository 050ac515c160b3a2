/*
 * Checks table values with ASCII-only character tests, so no letter of another code page counts as
 * a digit, hex digit or word character.
 */
#include "site/model/valuerules.h"

#include <climits>

namespace {

bool IsDigit(char xChar) {
    return xChar >= '0' && xChar <= '9';
}

bool IsHexDigit(char xChar) {
    return IsDigit(xChar) || (xChar >= 'a' && xChar <= 'f') || (xChar >= 'A' && xChar <= 'F');
}

bool IsWordChar(char xChar) {
    return IsDigit(xChar) || xChar == '_' || (xChar >= 'a' && xChar <= 'z') || (xChar >= 'A' && xChar <= 'Z');
}

} // namespace

std::optional<int> ReadInteger(std::string_view xText) {
    const bool negative = !xText.empty() && xText[0] == '-';
    // A lone "-" or "+" becomes empty here and is refused below.
    if (!xText.empty() && (xText[0] == '-' || xText[0] == '+')) xText.remove_prefix(1);
    if (xText.empty()) return std::nullopt;
    // The magnitude of INT_MIN is beyond int: it is collected in long long.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    for (char c : xText) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after every digit: "2147483648" reaches 2147483648, above INT_MAX, so nothing
        // comes back; with "-" the limit is 2147483648 and the result is INT_MIN. Leading zeros
        // pass, so "007" gives 7.
        if (value > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

bool IsIdentifier(std::string_view xText) {
    if (xText.empty()) return false;
    for (char c : xText)
        if (!IsWordChar(c)) return false;
    return true;
}

bool IsColorValue(std::string_view xText) {
    // "#12ABcd" passes; any other text starting with "#" goes to IsIdentifier, which refuses the
    // "#".
    if (xText.size() == 7 && xText[0] == '#') {
        for (char c : xText.substr(1))
            if (!IsHexDigit(c)) return false;
        return true;
    }
    return IsIdentifier(xText);
}
