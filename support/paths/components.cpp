#include "components.h"

#include "support/trace/guard.h"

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
    if (xPath.size() > 2 && IsSeparator(xPath[0]) && IsSeparator(xPath[1]) && !IsSeparator(xPath[2]))
        return "//";
    return !xPath.empty() && IsSeparator(xPath[0]) ? "/" : "";
}

/// True for a component that names a folder or file, not "." or "..".
bool IsName(const std::string& xPart) {
    return xPart != "." && xPart != "..";
}

/// Appends one component: ".." takes back the name before it, is dropped at the root of a rooted path,
/// and is kept where there is no name to take back (a ".." or "." cannot be undone by dropping it).
void Append(std::vector<std::string>& xParts, std::string xPart, bool xRooted) {
    if (xPart == ".." && !xParts.empty() && IsName(xParts.back()))
        xParts.pop_back();
    else if (xPart != ".." || !xRooted || !xParts.empty())
        xParts.push_back(std::move(xPart));
}

/// The components of the place a path names, written plainly: without "." and with every ".." that
/// follows a name taken back, so that two writings of one folder compare equal.
std::vector<std::string> PlainComponents(const std::string& xPath) {
    bool rooted = !Root(xPath).empty();
    std::vector<std::string> parts;
    for (std::string& part : Components(xPath))
        if (part != ".") Append(parts, std::move(part), rooted);
    return parts;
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
        std::vector<std::string> path = PlainComponents(xPath);
        std::vector<std::string> base = PlainComponents(xBase);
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
        for (std::string& part : Components(xPath))
            Append(parts, std::move(part), !root.empty());
        return root + Join(parts);
    });
}

std::string PlainPath(const std::string& xPath) {
    const std::string plain = Root(xPath) + Join(PlainComponents(xPath));
    return plain.empty() ? std::string(".") : plain;
}
