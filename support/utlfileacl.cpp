/*
 * Builds an access ACL that also lets one more user read. The stored ACL is parsed into entries,
 * or the mode's three classes stand in where there is none. Each entry the mask limits is cut to
 * what the old mask allowed, the reader is added or widened, and a new mask is made from the
 * limited entries. The sorted entries are written back behind the version, and the mode gets the
 * new mask as its group bits.
 */
#include "utlfileacl.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

// Stored first, as four bytes in native order; an ACL of any other version is refused.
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

// Copied byte for byte to and from the stored form, so its layout is that of a stored entry.
struct REntry {
    std::uint16_t Tag;
    std::uint16_t Permissions;
    std::uint32_t Id;
};

// The entries of the stored ACL xAcl; false where it is not one.
bool ReadEntries(const std::string& xAcl, std::vector<REntry>& xEntries) {
    std::uint32_t version = 0;
    // Refuses an ACL shorter than its version, or one whose entries would not fill a whole number
    // of REntry.
    if (xAcl.size() < sizeof version || (xAcl.size() - sizeof version) % sizeof(REntry) != 0) return false;
    std::memcpy(&version, xAcl.data(), sizeof version);
    xEntries.resize((xAcl.size() - sizeof version) / sizeof(REntry));
    if (!xEntries.empty())
        std::memcpy(xEntries.data(), xAcl.data() + sizeof version, xAcl.size() - sizeof version);
    // A wrong version still fills xEntries, but the caller then drops the result.
    return version == kVersion;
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

} // namespace

std::string AclWithReader(const std::string& xAcl, mode_t xMode, uid_t xReader, mode_t& rMode) {
    rMode = xMode & 0777;
    std::vector<REntry> entries = ModeEntries(xMode);
    if (!xAcl.empty() && !ReadEntries(xAcl, entries)) return {};
    const std::uint16_t read = PermissionsOf(entries, UserObj) & kRead;
    if (xAcl.empty() && read == 0) return {};
    // Each entry keeps what it has in effect, so that the new mask widens no one's access.
    const std::uint16_t mask = PermissionsOf(entries, Mask, 7);
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const REntry& x) { return x.Tag == Mask; }),
        entries.end());
    for (REntry& entry : entries)
        if (LimitedByMask(entry.Tag)) entry.Permissions &= mask;
    const auto reader = std::find_if(entries.begin(), entries.end(),
                                     [&](const REntry& x) { return x.Tag == User && x.Id == xReader; });
    if (reader != entries.end())
        reader->Permissions |= read;
    else if (read != 0)
        entries.push_back({User, read, static_cast<std::uint32_t>(xReader)});
    std::uint16_t newMask = 0;
    for (const REntry& entry : entries)
        if (LimitedByMask(entry.Tag)) newMask |= entry.Permissions;
    entries.push_back({Mask, newMask, kNoId});
    // The stored form keeps the entries sorted by tag, then id; the tag values place the mask
    // after every entry it limits.
    std::sort(entries.begin(), entries.end(),
              [](const REntry& x, const REntry& y) { return std::tie(x.Tag, x.Id) < std::tie(y.Tag, y.Id); });
    // Example: mode 0640, no ACL, reader 1000. The entries are owner 6, group 4 and other 0, and
    // read is 4. User 1000 is added with 4, so the new mask is 4 and rMode is 0640.
    rMode = static_cast<mode_t>(PermissionsOf(entries, UserObj) << 6 | newMask << 3 |
                                PermissionsOf(entries, Other));
    std::string acl(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    acl.append(reinterpret_cast<const char*>(entries.data()), entries.size() * sizeof(REntry));
    return acl;
}
