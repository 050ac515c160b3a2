#pragma once
/// The program's version, 1.1.2; the project writer stores it in the header line.

#include <string>

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRelease = 2;
inline constexpr int kVersionBuild = 0;

/// Major, minor and release joined by ".": "1.1.2".
std::string VersionText();
