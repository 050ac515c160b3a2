#include "site/model/Htmlcolorconversions.h"

#include <cstdio>

namespace {

// Value of one hexadecimal digit, -1 for any other character.
int HexDigit(char xChar) {
    if (xChar >= '0' && xChar <= '9') return xChar - '0';
    if (xChar >= 'a' && xChar <= 'f') return xChar - 'a' + 10;
    if (xChar >= 'A' && xChar <= 'F') return xChar - 'A' + 10;
    return -1;
}

// Reads up to two characters at xPos as one hexadecimal number; -1 when there are none or
// one is no hexadecimal digit.
int HexPair(const std::string& xText, std::size_t xPos) {
    if (xPos >= xText.size()) return -1;
    int value = 0;
    for (std::size_t i = xPos; i < xPos + 2 && i < xText.size(); ++i) {
        const int digit = HexDigit(xText[i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Lowers the letters A to Z only, as the name table holds ASCII names.
std::string AsciiLower(std::string xText) {
    for (char& c : xText)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return xText;
}

} // namespace

std::uint32_t SwapRedBlue(std::uint32_t xColor) {
    return ((xColor & 0xFF) << 16) | (xColor & 0xFF00) | ((xColor >> 16) & 0xFF);
}

TColor FindColorName(const std::string& xName) {
    for (const RColor& entry : ColorNames())
        if (xName == entry.Name) return SwapRedBlue(entry.Color);
    return 0;
}

std::string Color2HTML(TColor xColor) {
    const std::uint32_t html = SwapRedBlue(xColor);
    for (const RColor& entry : ColorNames())
        if (entry.Color == html) return entry.Name;
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", xColor & 0xFF, (xColor >> 8) & 0xFF,
                  (xColor >> 16) & 0xFF);
    return text;
}

bool HTML2Color(const std::string& xText, TColor& xColor) {
    if (xText.empty() || xText[0] != '#') {
        xColor = FindColorName(AsciiLower(xText));
        return true;
    }
    const int red = HexPair(xText, 1);
    const int green = HexPair(xText, 3);
    const int blue = HexPair(xText, 5);
    if (red < 0 || green < 0 || blue < 0) return false;
    xColor = static_cast<TColor>(red + green * 256 + blue * 65536);
    return true;
}
