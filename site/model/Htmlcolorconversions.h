#pragma once
/// Conversions between colour values and the colour texts of HTML: a colour name of the
/// CSS extended colour keywords, or "#" followed by six hexadecimal digits.

#include <cstdint>
#include <span>
#include <string>

/// A colour value: red in the lowest byte, green in the second, blue in the third
/// (0x00BBGGRR). A non-zero highest byte marks a system colour.
using TColor = std::uint32_t;

/// Colour values the program starts its settings with.
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
/// The system colour of window text; written by its low bytes, that is as "#080000".
inline constexpr TColor clWindowText = 0x80000008;

/// One named colour: a lower-case name and its value in HTML order (0x00RRGGBB).
struct RColor {
    const char* Name;
    std::uint32_t Color;
};

/// The 140 colour names in ascending order of their name.
std::span<const RColor> ColorNames();

/// Exchanges the lowest and the third byte and clears the highest: turns a colour value
/// into HTML order and back.
std::uint32_t SwapRedBlue(std::uint32_t xColor);

/// The colour value of the first name that equals xName exactly; 0 when none does.
TColor FindColorName(const std::string& xName);

/// The colour's name when the table has its value, else "#RRGGBB" with capital letters.
/// The highest byte is not looked at.
std::string Color2HTML(TColor xColor);

/// Reads a colour text into xColor. A text not starting with "#" is a name, looked up in
/// lower case (an unknown name gives black); "#" is followed by three hexadecimal pairs
/// (the last ones may be shorter where the text ends). False, and xColor unchanged, when a
/// pair is empty or no hexadecimal number.
bool HTML2Color(const std::string& xText, TColor& xColor);
