#pragma once
/// The history list of a find or replace box, kept short when the user confirms a search.

#include <string>
#include <vector>

/// The longest history a box keeps.
inline constexpr std::size_t kMaxHistory = 51;

/// From the second item on, keeps only the first item equal (byte for byte) to xCurrent, the
/// box's current text, then cuts the list to kMaxHistory items. The first item is never
/// touched: the box puts the text just confirmed there.
void TrimHistory(std::vector<std::string>& xItems, const std::string& xCurrent);
