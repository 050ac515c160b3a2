/*
 * Decodes one UTF-8 character from a position in a string and encodes one character onto the end
 * of a string.
 */
#include "utf8.h"

bool ReadUtf8(const std::string& xText, std::size_t& xPos, char32_t& xChar) {
    // The caller must keep xPos below xText.size(); the lead byte is consumed before it is
    // checked.
    const auto lead = static_cast<unsigned char>(xText[xPos++]);
    if (lead < 0x80) {
        xChar = lead;
        return true;
    }
    // Continuation bytes, C0, C1 and bytes from F5 up are not leads, so they give -1 and fail.
    const int trail = lead >= 0xF0 && lead < 0xF5   ? 3
                      : lead >= 0xE0 && lead < 0xF0 ? 2
                      : lead >= 0xC2 && lead < 0xE0 ? 1
                                                    : -1;
    if (trail < 0 || xPos + trail > xText.size()) return false;
    // The mask keeps the lead's payload bits, for example 0x1F when trail is 1 and 0x07 when trail
    // is 3.
    xChar = lead & (0x3F >> trail);
    for (int i = 0; i < trail; ++i) {
        const auto next = static_cast<unsigned char>(xText[xPos++]);
        if ((next & 0xC0) != 0x80) return false;
        xChar = (xChar << 6) | (next & 0x3F);
    }
    // This rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. It also rejects
    // anything above U+10FFFF.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    return xChar >= kLeast[trail] && xChar <= 0x10FFFF;
}

void AppendUtf8(std::string& xText, char32_t xChar) {
    if (xChar < 0x80) {
        xText += static_cast<char>(xChar);
        return;
    }
    const int trail = xChar < 0x800 ? 1 : xChar < 0x10000 ? 2 : 3;
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    // For U+00E9, trail is 1, so the lead is 0xC0 | 0x03 = 0xC3 and the one trailing byte is 0x80
    // | 0x29 = 0xA9.
    xText += static_cast<char>(kLead[trail] | (xChar >> (6 * trail)));
    for (int shift = 6 * (trail - 1); shift >= 0; shift -= 6)
        xText += static_cast<char>(0x80 | ((xChar >> shift) & 0x3F));
}
