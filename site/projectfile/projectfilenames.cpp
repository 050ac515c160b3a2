/*
 * Derives a project path's folder and backup name by finding where its last component starts, just
 * after the last "/" or "\"; both functions measure from that offset.
 */
#include "site/projectfile/projectfilenames.h"

namespace {

constexpr const char* kSeparators = "/\\";

// Offset of the last component's first character.
std::size_t NameStart(const std::string& xPath) {
    const std::size_t separator = xPath.find_last_of(kSeparators);
    return separator == std::string::npos ? 0 : separator + 1;
}

} // namespace

std::string ExtractFileDir(const std::string& xPath) {
    const std::size_t start = NameStart(xPath);
    if (start == 0) return "";
    return xPath.substr(0, start == 1 ? 1 : start - 1);
}

std::string BackupFileName(const std::string& xPath) {
    const std::size_t dot = xPath.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot >= NameStart(xPath);
    std::string backup = (hasExtension ? xPath.substr(0, dot) : xPath) + ".bak";
    // A path like "site.bak" loses its extension to "site", gets ".bak" back, equals itself again,
    // and so becomes "site.bak.bak".
    return backup == xPath ? xPath + ".bak" : backup;
}
