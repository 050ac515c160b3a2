#pragma once
/// Shell commands as the tests' mounts run them (mkfs, mount, losetup, umount), their output dropped.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

/// Runs xCommand in a shell, its output dropped; true where it succeeded.
inline bool Succeeds(const std::string& xCommand) {
    return std::system(("{ " + xCommand + "; } >/dev/null 2>&1").c_str()) == 0;
}

/// The first line xCommand prints; empty when it fails.
inline std::string FirstLine(const std::string& xCommand) {
    FILE* pipe = ::popen((xCommand + " 2>/dev/null").c_str(), "r");
    if (!pipe) return "";
    char line[256] = "";
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    std::string text = ::pclose(pipe) == 0 && read ? line : "";
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

/// Why a FUSE folder cannot be mounted here; empty where it can.
inline std::string WhyNoFuse() {
    if (::geteuid() != 0) return "mounting needs root";
    if (::access("/dev/fuse", R_OK | W_OK) != 0) return "no /dev/fuse";
    return {};
}
