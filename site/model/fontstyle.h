#pragma once
/// A font as the project speaks of it, and its translations: CSS declarations for a style
/// attribute, and a font set from the separate values that the project file stores.

#include "site/model/Htmlcolorconversions.h"

#include <string>

/// A font: family, size in points, styles and colour. Starts as the default font of the
/// user interface, whose colour is the system's window-text colour.
struct CFont {
    std::string Name = "MS Sans Serif"; ///< font family
    int Size = 8;                       ///< size in points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;      ///< kept for the font dialogs; never stored in a project
    TColor Color = clWindowText; ///< written through Color2HTML by its low three bytes

    bool operator==(const CFont&) const = default;
};

/// The CSS declarations of a font whose colour is given as HTML colour text.
std::string FontCss(const std::string& xName, int xSize, bool xBold, bool xItalic, bool xUnderline,
                    const std::string& xColor);

/// FontCss of the font, its colour written with Color2HTML.
std::string FontToCss(const CFont& xFont);

/// Sets name, size and colour (through HTML2Color) and replaces the styles by exactly the
/// three given; strike-out is removed.
void SetFontFrom(CFont& xFont, const std::string& xName, int xSize, bool xBold, bool xItalic, bool xUnderline,
                 const std::string& xColor);
