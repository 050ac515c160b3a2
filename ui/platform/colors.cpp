/*
 * Converts between the core's TColor, with red in the lowest byte, green in the next and blue in
 * the third, and QColor. It also converts between CFont and QFont, passing font names through
 * Windows-1252.
 */
#include "ui/platform/colors.h"

#include "ui/platform/encoding.h"

QColor ToQColor(TColor xColor) {
    // clWindowText is checked before any bytes are unpacked and shows black.
    if (xColor == clWindowText) return Qt::black;
    return QColor(xColor & 0xFF, (xColor >> 8) & 0xFF, (xColor >> 16) & 0xFF);
}

TColor FromQColor(const QColor& xColor) {
    return static_cast<TColor>(xColor.red()) | static_cast<TColor>(xColor.green()) << 8 |
           static_cast<TColor>(xColor.blue()) << 16;
}

QFont ToQFont(const CFont& xFont) {
    QFont font(FromCp1252(xFont.Name), xFont.Size);
    font.setBold(xFont.Bold);
    font.setItalic(xFont.Italic);
    font.setUnderline(xFont.Underline);
    font.setStrikeOut(xFont.StrikeOut);
    return font;
}

CFont FromQFont(const QFont& xFont, const QColor& xColor) {
    CFont font;
    font.Name = ToCp1252(xFont.family()).value_or(font.Name);
    font.Size = xFont.pointSize();
    font.Bold = xFont.bold();
    font.Italic = xFont.italic();
    font.Underline = xFont.underline();
    font.StrikeOut = xFont.strikeOut();
    font.Color = FromQColor(xColor);
    return font;
}
