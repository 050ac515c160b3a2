#include "ui/platform/colors.h"

QColor ToQColor(TColor xColor) {
    if (xColor == clWindowText) return Qt::black;
    return QColor(xColor & 0xFF, (xColor >> 8) & 0xFF, (xColor >> 16) & 0xFF);
}

TColor FromQColor(const QColor& xColor) {
    return static_cast<TColor>(xColor.red()) | static_cast<TColor>(xColor.green()) << 8 |
           static_cast<TColor>(xColor.blue()) << 16;
}
