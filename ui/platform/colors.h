#pragma once
/// Colours between the core (TColor, 0x00BBGGRR) and Qt.

#include "site/model/Htmlcolorconversions.h"

#include <QColor>

/// The colour a TColor shows; the system's window text colour shows black.
QColor ToQColor(TColor xColor);
/// The TColor of an RGB colour.
TColor FromQColor(const QColor& xColor);
