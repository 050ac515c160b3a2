// Escape sequences of text.h: ExpandEscapes reads what Literal writes.
#include "text.h"

#include "support/trace/guard.h"
#include "support/whaterror.h"

#include <algorithm>

namespace {

/// Value of a digit in `xBase` (8 or 16), or -1 when `xc` is none.
int DigitValue(char xc, unsigned xBase) {
    // Letters above f never count, and the check below also rejects 8 and 9 in base 8, so
    // DigitValue('9', 8) is -1 and DigitValue('B', 16) is 11.
    int value = xc >= '0' && xc <= '9'   ? xc - '0'
                : xc >= 'a' && xc <= 'f' ? xc - 'a' + 10
                : xc >= 'A' && xc <= 'F' ? xc - 'A' + 10
                                         : -1;
    return value >= 0 && static_cast<unsigned>(value) < xBase ? value : -1;
}

/// Reads up to `xMaxDigits` digits from `xPos` on and moves `xPos` behind them. The value saturates
/// at 256, so that any number of digits is told "too large" instead of wrapping around.
unsigned ReadNumber(const std::string& xText, std::size_t& xPos, unsigned xBase, std::size_t xMaxDigits) {
    unsigned value = 0;
    for (std::size_t n = 0; n < xMaxDigits && xPos < xText.size(); ++n, ++xPos) {
        int digit = DigitValue(xText[xPos], xBase);
        if (digit < 0) break;
        // For "\x1ff" the steps are 1, 31, then 511 capped to 256, which the callers reject as
        // above 255.
        value = std::min(value * xBase + static_cast<unsigned>(digit), 256u);
    }
    return value;
}

/// The control character that a one-letter escape stands for, or 0 when `xc` is no such letter.
char SimpleEscape(char xc) {
    switch (xc) {
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        return 0;
    }
}

/// True for the control characters that Literal writes in hexadecimal.
bool IsNumericControl(unsigned char xc) {
    // Leaves out 8 to 13, which Literal writes as letter escapes, so only the codes that take its
    // "\x" form count.
    return xc < 32 && (xc < '\b' || xc > '\r');
}

} // namespace

void ExpandEscapes(std::string& xText) {
    TraceGuard("utltext: ExpandEscapes", [&] {
        if (xText.find('\\') == std::string::npos) return;
        std::string result;
        result.reserve(xText.size());
        // On failure the text becomes the expansions so far followed by the input from xRest on,
        // behind the digits already read; TraceGuard logs the exception and rethrows it.
        auto fail = [&](std::size_t xRest, const char* xMessage) {
            xText = result + xText.substr(xRest);
            throw CWhatError(xMessage);
        };
        std::size_t i = 0;
        while (i < xText.size()) {
            if (xText[i] != '\\') {
                result += xText[i++];
                continue;
            }
            // A backslash as the last character ends the loop and adds nothing, so it is dropped.
            if (i + 1 == xText.size()) break;
            char c = xText[i + 1];
            std::size_t next = i + 2;
            if (char control = SimpleEscape(c)) {
                result += control;
            } else if (DigitValue(c, 8) >= 0) {
                // The digit after the backslash is the number's first digit, so reading starts on
                // it: "\0123" reads 012 (10) and leaves the 3 as plain text.
                next = i + 1;
                unsigned value = ReadNumber(xText, next, 8, 3);
                if (value > 255) fail(next, "octal value is too large");
                result += static_cast<char>(value);
            } else if ((c == 'x' || c == 'X') && next < xText.size() && DigitValue(xText[next], 16) >= 0) {
                // With no digit limit, every following hexadecimal digit belongs to the escape;
                // Literal therefore avoids writing a hex digit after a \x form.
                unsigned value = ReadNumber(xText, next, 16, std::string::npos);
                if (value > 255) fail(next, "hexadecimal value is too large");
                result += static_cast<char>(value);
            } else {
                result += c;
            }
            i = next;
        }
        xText.swap(result);
    });
}

std::string ExpandEscapesCopy(const std::string& xText) {
    return TraceGuard("utltext: ExpandEscapesCopy 2", [&] {
        std::string copy = xText;
        ExpandEscapes(copy);
        return copy;
    });
}

std::string Literal(unsigned char xc) {
    return TraceGuard("utltext: Literal", [&]() -> std::string {
        switch (xc) {
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\v':
            return "\\v";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        default:
            // A code below 32 with no letter escape, such as 7, becomes "\x07"; itohs always gives
            // two digits.
            return xc < 32 ? "\\x" + itohs(xc) : std::string(1, static_cast<char>(xc));
        }
    });
}

std::string Literal(const std::string& xText) {
    std::string result;
    result.reserve(xText.size());
    for (std::size_t i = 0; i < xText.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(xText[i]);
        bool hexFollows = i + 1 < xText.size() && DigitValue(xText[i + 1], 16) >= 0;
        // Writes \0 and two octal digits: code 1 followed by 'a' gives "\001a", and since
        // ExpandEscapes reads at most three octal digits, the 'a' stays plain.
        if (IsNumericControl(c) && hexFollows)
            result += {'\\', '0', static_cast<char>('0' + c / 8), static_cast<char>('0' + c % 8)};
        else
            result += Literal(c);
    }
    return result;
}
