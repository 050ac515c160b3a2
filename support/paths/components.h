#pragma once

#include <string>

// Paths are read with "/" or "\" as separators and written with "/". Empty components (from doubled,
// leading or trailing separators) do not count.

/// The path that leads from the folder `xBase` to `xPath`, both absolute on the same drive: "../" for
/// every component of the base behind those the two share from the start (compared exactly), then the
/// rest of `xPath`. Both are first written plainly ("." left out, a ".." takes back the name before
/// it), so that the result holds for the folder the base names. "." when both name the same place, so
/// that the result is never empty.
std::string Abs2Rel(const std::string& xPath, const std::string& xBase);

/// `xPath` taken relative to the folder `xBase`: starting from the base's components, ".." removes the
/// last one when that is a name and every other component is appended ("." too). A base that begins
/// with a separator keeps its root ("/", or "//" before a network name), where ".." stops; otherwise a
/// ".." with no name left to remove is appended as it stands.
std::string Rel2Abs(const std::string& xPath, const std::string& xBase);

/// `xPath` written plainly, as a person reads it: its root kept, "." left out and every ".." that
/// follows a name taking it back, separators "/". Links are not followed. "." for a relative path
/// that names its own starting place.
std::string PlainPath(const std::string& xPath);
