/*
 * Translates a font into CSS declarations, and sets a font from the separate values a project
 * stores.
 */
#include "site/model/fontstyle.h"

std::string FontCss(const std::string& xName, int xSize, bool xBold, bool xItalic, bool xUnderline,
                    const std::string& xColor) {
    // Example: Arial, 10, bold, colour "#080000" gives "font-family:'Arial'; font-size:10;
    // color:#080000;font-weight:bold;font-style:normal; text-decoration:none;", with the size
    // written without a unit.
    std::string css =
        "font-family:'" + xName + "'; font-size:" + std::to_string(xSize) + "; color:" + xColor + ";";
    css += xBold ? "font-weight:bold;" : "font-weight:normal;";
    css += xItalic ? " font-style:italic;" : "font-style:normal;";
    css += xUnderline ? " text-decoration:underline;" : " text-decoration:none;";
    return css;
}

std::string FontToCss(const CFont& xFont) {
    return FontCss(xFont.Name, xFont.Size, xFont.Bold, xFont.Italic, xFont.Underline,
                   Color2HTML(xFont.Color));
}

void SetFontFrom(CFont& xFont, const std::string& xName, int xSize, bool xBold, bool xItalic, bool xUnderline,
                 const std::string& xColor) {
    xFont.Name = xName;
    xFont.Size = xSize;
    // A colour text that HTML2Color rejects leaves the previous colour; an unknown name gives
    // black.
    HTML2Color(xColor, xFont.Color);
    xFont.Bold = xBold;
    xFont.Italic = xItalic;
    xFont.Underline = xUnderline;
    xFont.StrikeOut = false;
}
