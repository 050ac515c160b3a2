/*
 * Converts between absolute and relative paths by splitting both into components at either
 * separator, so '\' and '/' are alike and empty components vanish. Abs2Rel climbs out of the base
 * with '..' past the shared prefix; Rel2Abs appends components to the base's, each '..' dropping
 * one.
 */
#include "utlpath.h"

#include "traceguard.h"

#include <algorithm>
#include <vector>

namespace {

bool IsSeparator(char xc) {
    return xc == '/' || xc == '\\';
}

/// The non-empty components of a path, split at both separators.
std::vector<std::string> Components(const std::string& xPath) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : xPath) {
        if (!IsSeparator(c)) {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

/// The root that a path begins with: "//" before a network name, "/" for any other leading separator.
std::string Root(const std::string& xPath) {
    // "//host/x" keeps the double root; "///x" and "/x" get "/".
    if (xPath.size() > 2 && IsSeparator(xPath[0]) && IsSeparator(xPath[1]) && !IsSeparator(xPath[2]))
        return "//";
    return !xPath.empty() && IsSeparator(xPath[0]) ? "/" : "";
}

std::string Join(const std::vector<std::string>& xParts) {
    std::string joined;
    for (const std::string& part : xParts)
        joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

} // namespace

std::string Abs2Rel(const std::string& xPath, const std::string& xBase) {
    return TraceGuard("utlpath : Abs2Rel", [&] {
        std::vector<std::string> path = Components(xPath);
        std::vector<std::string> base = Components(xBase);
        // Example: path /a/b/c against base /a/d shares "a", climbs one '..' for d, then adds b/c:
        // "../b/c". Equal paths give ".".
        auto common = std::mismatch(path.begin(), path.end(), base.begin(), base.end());
        std::vector<std::string> parts(base.end() - common.second, "..");
        parts.insert(parts.end(), common.first, path.end());
        return parts.empty() ? std::string(".") : Join(parts);
    });
}

std::string Rel2Abs(const std::string& xPath, const std::string& xBase) {
    return TraceGuard("utlpath : Rel2Abs", [&] {
        std::string root = Root(xBase);
        std::vector<std::string> parts = Components(xBase);
        for (std::string& part : Components(xPath)) {
            // A '..' past the base's start is dropped under a root but kept without one: ("../x",
            // "/") gives "/x", ("../x", "") gives "../x".
            if (part == ".." && !parts.empty())
                parts.pop_back();
            else if (part != ".." || root.empty())
                parts.push_back(std::move(part));
        }
        return root + Join(parts);
    });
}
