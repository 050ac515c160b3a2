/*
 * Chooses black or white text for a background by comparing the two contrast ratios computed from
 * the background's relative luminance.
 */
#include "workspace/builders/textcontrast.h"

#include <cmath>

namespace {

/// One channel (0..255) made linear.
double Linear(unsigned xChannel) {
    const double value = xChannel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor xColor) {
    return 0.2126 * Linear(xColor & 0xFF) + 0.7152 * Linear((xColor >> 8) & 0xFF) +
           0.0722 * Linear((xColor >> 16) & 0xFF);
}

} // namespace

TColor ContrastingTextColor(TColor xBackground) {
    const double luminance = RelativeLuminance(xBackground);
    // Black has luminance 0 and white 1, which gives these two ratios. They meet near L = 0.18,
    // and at equal ratios black wins.
    const double onBlack = (luminance + 0.05) / 0.05;
    const double onWhite = 1.05 / (luminance + 0.05);
    return onBlack >= onWhite ? clBlack : clWhite;
}
