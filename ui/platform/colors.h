#pragma once
/// Colours and fonts between the core (TColor, 0x00BBGGRR; CFont) and Qt, both ways.

#include "site/model/Htmlcolorconversions.h"
#include "site/model/fontstyle.h"

#include <QColor>
#include <QFont>

/// The colour a TColor shows; the system's window text colour shows black.
QColor ToQColor(TColor xColor);
/// The TColor of an RGB colour.
TColor FromQColor(const QColor& xColor);

/// The Qt font of a font: family, size in points, bold, italic, underline and strike-out (its
/// colour is ToQColor of the font's colour); a size of 0 or less leaves Qt's default size.
QFont ToQFont(const CFont& xFont);
/// The font of a Qt font and a colour; a family that Windows-1252 cannot hold leaves the
/// default family of CFont.
CFont FromQFont(const QFont& xFont, const QColor& xColor);
