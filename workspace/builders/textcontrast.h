#pragma once
/// The colour of text written on a colour the user picked, such as the samples of the colour
/// table, so that it can be read on dark colours as on light ones.

#include "site/model/Htmlcolorconversions.h"

/// Black or white, whichever stands out more against xBackground: the one with the higher
/// contrast ratio to the background's relative luminance (sRGB, as the web's accessibility
/// guidelines measure it). The highest byte of xBackground is not looked at.
TColor ContrastingTextColor(TColor xBackground);
