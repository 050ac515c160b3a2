/*
 * Turns a path of the view into its backing path, and where the view folds case resolves it one
 * component at a time, each against the backing folder built so far: an exact lstat hit wins, else
 * the first readdir entry equal ignoring ASCII case.
 */
#include "tests/common/fuseview/backingpath.h"

#include <algorithm>
#include <string_view>

#include <dirent.h>
#include <sys/stat.h>

namespace {

char AsciiLower(char xChar) {
    return xChar >= 'A' && xChar <= 'Z' ? static_cast<char>(xChar - 'A' + 'a') : xChar;
}

bool SameIgnoringCase(std::string_view xOne, std::string_view xOther) {
    return std::ranges::equal(xOne, xOther, [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

bool Exists(const std::string& xPath) {
    struct stat status {};
    return ::lstat(xPath.c_str(), &status) == 0;
}

/// The entry of xFolder that xName names where names ignore case.
std::string FoldedName(const std::string& xFolder, const std::string& xName) {
    if (Exists(xFolder + "/" + xName)) return xName;
    DIR* folder = ::opendir(xFolder.c_str());
    // An unreadable folder, like no match, keeps the name as given.
    if (!folder) return xName;
    std::string found = xName;
    while (const dirent* entry = ::readdir(folder)) {
        if (!SameIgnoringCase(entry->d_name, xName)) continue;
        found = entry->d_name;
        break;
    }
    ::closedir(folder);
    return found;
}

} // namespace

std::string BackingPath(const RViewSettings& xSettings, const char* xPath) {
    if (!xSettings.foldCase) return xSettings.backing + xPath;
    std::string path = xSettings.backing;
    std::string_view rest = xPath;
    while (!rest.empty()) {
        const std::string_view component = rest.substr(0, rest.find('/'));
        // For "/a/b" the parts are "", "a", "b"; min stops the last one overrunning the end.
        rest.remove_prefix(std::min(rest.size(), component.size() + 1));
        // Empty parts from leading or doubled slashes add nothing.
        if (!component.empty()) path += "/" + FoldedName(path, std::string(component));
    }
    return path;
}
