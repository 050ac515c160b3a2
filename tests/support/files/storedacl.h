#pragma once
/// Access and default ACLs as the system stores them in "system.posix_acl_access" and
/// "system.posix_acl_default": a version, then (tag, permissions, id) entries sorted by tag and id.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include <sys/xattr.h>

/// One entry: its tag, its permissions (read 4, write 2, execute 1) and the id of a named entry.
using TAclEntry = std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>;

/// The tags: the owner, a named user, the owning group, a named group, the mask, the others.
inline constexpr std::uint16_t kAclOwner = 0x01, kAclUser = 0x02, kAclOwningGroup = 0x04, kAclGroup = 0x08,
                               kAclMask = 0x10, kAclOthers = 0x20;
/// The id of an entry that names no one.
inline constexpr std::uint32_t kNoId = 0xFFFFFFFF;

/// The stored form of the entries xEntries, given in the order they are stored.
inline std::string Acl(std::initializer_list<TAclEntry> xEntries) {
    std::string acl("\x02\0\0\0", 4);
    for (const auto& [tag, permissions, id] : xEntries)
        for (const std::uint32_t field : {std::uint32_t(tag) | std::uint32_t(permissions) << 16, id})
            acl.append(reinterpret_cast<const char*>(&field), 4);
    return acl;
}

/// The stored form of an ACL that lets in the user xUser with xPermissions beside the owner (read
/// and write) and the owning group (read), and no one else.
inline std::string AclLettingIn(std::uint32_t xUser, std::uint16_t xPermissions) {
    return Acl({{kAclOwner, 6, kNoId},
                {kAclUser, xPermissions, xUser},
                {kAclOwningGroup, 4, kNoId},
                {kAclMask, static_cast<std::uint16_t>(xPermissions | 4), kNoId},
                {kAclOthers, 0, kNoId}});
}

/// Gives the file xPath the ACL xAcl and the user attribute "user.note" ("kept"); false, errno set,
/// where its file system keeps either not.
inline bool GiveAclAndNote(const std::string& xPath, const std::string& xAcl) {
    return ::setxattr(xPath.c_str(), "user.note", "kept", 4, 0) == 0 &&
           ::setxattr(xPath.c_str(), "system.posix_acl_access", xAcl.data(), xAcl.size(), 0) == 0;
}

/// The entries of the stored ACL xAcl, which the tests print readably.
inline std::vector<TAclEntry> AclEntries(const std::string& xAcl) {
    std::vector<TAclEntry> entries;
    for (std::size_t at = 4; at + 8 <= xAcl.size(); at += 8) {
        std::uint32_t fields[2];
        std::memcpy(fields, xAcl.data() + at, sizeof fields);
        entries.emplace_back(fields[0] & 0xFFFF, fields[0] >> 16, fields[1]);
    }
    return entries;
}
