#include "acl.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

constexpr std::uint32_t kVersion = 2;
constexpr std::uint32_t kNoId = 0xFFFFFFFF;
enum ETag : std::uint16_t {
    UserObj = 0x01,
    User = 0x02,
    GroupObj = 0x04,
    Group = 0x08,
    Mask = 0x10,
    Other = 0x20
};
constexpr std::uint16_t kRead = 4;

struct REntry {
    std::uint16_t Tag;
    std::uint16_t Permissions;
    std::uint32_t Id;
};

// The entries of the stored ACL xAcl; false where it is not one.
bool ReadEntries(const std::string& xAcl, std::vector<REntry>& xEntries) {
    std::uint32_t version = 0;
    if (xAcl.size() < sizeof version || (xAcl.size() - sizeof version) % sizeof(REntry) != 0) return false;
    std::memcpy(&version, xAcl.data(), sizeof version);
    xEntries.resize((xAcl.size() - sizeof version) / sizeof(REntry));
    if (!xEntries.empty())
        std::memcpy(xEntries.data(), xAcl.data() + sizeof version, xAcl.size() - sizeof version);
    const auto count = [&](std::uint16_t xTag) {
        return std::count_if(xEntries.begin(), xEntries.end(),
                             [&](const REntry& x) { return x.Tag == xTag; });
    };
    return version == kVersion && count(UserObj) == 1 && count(GroupObj) == 1 && count(Other) == 1;
}

// The entries a mode alone stands for.
std::vector<REntry> ModeEntries(mode_t xMode) {
    return {{UserObj, static_cast<std::uint16_t>(xMode >> 6 & 7), kNoId},
            {GroupObj, static_cast<std::uint16_t>(xMode >> 3 & 7), kNoId},
            {Other, static_cast<std::uint16_t>(xMode & 7), kNoId}};
}

// The permissions of the entry of xTag; xNone without one.
std::uint16_t PermissionsOf(const std::vector<REntry>& xEntries, std::uint16_t xTag,
                            std::uint16_t xNone = 0) {
    const auto entry =
        std::find_if(xEntries.begin(), xEntries.end(), [&](const REntry& x) { return x.Tag == xTag; });
    return entry == xEntries.end() ? xNone : entry->Permissions;
}

bool LimitedByMask(std::uint16_t xTag) {
    return xTag == User || xTag == GroupObj || xTag == Group;
}

bool IsGroup(std::uint16_t xTag) {
    return xTag == GroupObj || xTag == Group;
}

// Each entry with what it has in effect, and no mask, so that a new mask widens no one's access.
void ApplyMask(std::vector<REntry>& xEntries) {
    const std::uint16_t mask = PermissionsOf(xEntries, Mask, 7);
    xEntries.erase(
        std::remove_if(xEntries.begin(), xEntries.end(), [](const REntry& x) { return x.Tag == Mask; }),
        xEntries.end());
    for (REntry& entry : xEntries)
        if (LimitedByMask(entry.Tag)) entry.Permissions &= mask;
}

// The entry of xTag that names xId, made without permissions where there is none.
REntry& NamedEntry(std::vector<REntry>& xEntries, std::uint16_t xTag, std::uint32_t xId) {
    const auto entry = std::find_if(xEntries.begin(), xEntries.end(),
                                    [&](const REntry& x) { return x.Tag == xTag && x.Id == xId; });
    return entry != xEntries.end() ? *entry : xEntries.emplace_back(REntry{xTag, 0, xId});
}

// The file's group xGroup keeps its permissions by an entry of its own, and the owning group, the
// copy's own, gets only what every group entry and the others give.
void GiveGroupAnEntry(std::vector<REntry>& xEntries, gid_t xGroup) {
    std::uint16_t common = PermissionsOf(xEntries, Other);
    for (const REntry& entry : xEntries)
        if (IsGroup(entry.Tag)) common &= entry.Permissions;
    const auto owning =
        std::find_if(xEntries.begin(), xEntries.end(), [](const REntry& x) { return x.Tag == GroupObj; });
    const std::uint16_t group = owning->Permissions;
    owning->Permissions = common;
    NamedEntry(xEntries, Group, static_cast<std::uint32_t>(xGroup)).Permissions |= group;
}

// The stored form of xEntries.
std::string Stored(std::vector<REntry> xEntries) {
    std::sort(xEntries.begin(), xEntries.end(),
              [](const REntry& x, const REntry& y) { return std::tie(x.Tag, x.Id) < std::tie(y.Tag, y.Id); });
    std::string acl(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    acl.append(reinterpret_cast<const char*>(xEntries.data()), xEntries.size() * sizeof(REntry));
    return acl;
}

} // namespace

std::optional<std::string> AclOfCopy(const std::string& xAcl, mode_t xMode, std::optional<uid_t> xReader,
                                     std::optional<gid_t> xGroup, mode_t& rMode) {
    std::vector<REntry> entries = ModeEntries(xMode);
    if (!xAcl.empty() && !ReadEntries(xAcl, entries)) return std::nullopt;
    ApplyMask(entries);
    if (const std::uint16_t read = PermissionsOf(entries, UserObj) & kRead; xReader && read != 0)
        NamedEntry(entries, User, static_cast<std::uint32_t>(*xReader)).Permissions |= read;
    if (xGroup) GiveGroupAnEntry(entries, *xGroup);
    const bool named = std::any_of(entries.begin(), entries.end(),
                                   [](const REntry& x) { return x.Tag == User || x.Tag == Group; });
    std::uint16_t mask = 0;
    for (const REntry& entry : entries)
        if (LimitedByMask(entry.Tag)) mask |= entry.Permissions;
    rMode =
        static_cast<mode_t>(PermissionsOf(entries, UserObj) << 6 | mask << 3 | PermissionsOf(entries, Other));
    if (!named) return std::string();
    entries.push_back({Mask, mask, kNoId});
    return Stored(std::move(entries));
}

mode_t ModeOfCopy(mode_t xMode) {
    const mode_t both = xMode >> 3 & xMode & 7;
    return (xMode & 0700) | both << 3 | both;
}

std::string AclOfMode(mode_t xMode) {
    return Stored(ModeEntries(xMode));
}
