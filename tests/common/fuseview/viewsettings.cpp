#include "tests/common/fuseview/viewsettings.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kFailWritesPast = "--fail-writes-past=";

/// The offset xNumber gives; nothing where it is no whole number of zero or more.
std::optional<off_t> Offset(std::string_view xNumber) {
    off_t offset = 0;
    const auto [end, error] = std::from_chars(xNumber.data(), xNumber.data() + xNumber.size(), offset);
    if (error != std::errc() || end != xNumber.data() + xNumber.size() || offset < 0) return std::nullopt;
    return offset;
}

/// Reads one option of the view into xSettings; false where it is none of them.
bool ReadOption(std::string_view xOption, RViewSettings& xSettings) {
    if (xOption == "--fold-case") {
        xSettings.foldCase = true;
    } else if (xOption == "--hard-remove") {
        xSettings.hardRemove = true;
    } else if (xOption.starts_with(kFailWritesPast)) {
        xSettings.failWritesPast = Offset(xOption.substr(kFailWritesPast.size()));
        return xSettings.failWritesPast.has_value();
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<RViewSettings> TakeViewSettings(std::vector<char*>& xArgs) {
    RViewSettings settings;
    auto next = xArgs.begin() + 1;
    for (; next != xArgs.end() && std::string_view(*next).starts_with("--"); ++next)
        if (!ReadOption(*next, settings)) return std::nullopt;
    if (next == xArgs.end()) return std::nullopt;
    // libfuse runs the view from the root folder, so a relative folder would name another.
    char* backing = ::realpath(*next, nullptr);
    if (!backing) return std::nullopt;
    settings.backing = backing;
    std::free(backing);
    xArgs.erase(xArgs.begin() + 1, next + 1);
    return settings;
}
