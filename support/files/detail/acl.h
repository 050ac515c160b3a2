#pragma once
/// Access ACLs as the kernel stores them in the attribute "system.posix_acl_access": a version, then
/// entries of a tag, permissions and an id, sorted by tag and id. Where a file has an ACL, the group
/// bits of its mode are the ACL's mask, which limits every entry but the owner's and the others'.
/// The kernel tries a user against the owner, then the named users, then every group entry that
/// names one of the user's groups (any of them may let the user in), then the others.

#include <optional>
#include <string>

#include <sys/types.h>

/// The name of the attribute that holds a file's access ACL.
inline constexpr const char* kAccessAcl = "system.posix_acl_access";

/// The access ACL of a copy of the file of mode xMode and ACL xAcl (empty: it has none) whose owner
/// or group is not the file's, that lets in whom the file lets in, each with the permissions in
/// effect there, and no one more. Where the copy has another owner, xReader (the file's owner) gets
/// the read the file's owner has. Where it has another group, xGroup (the file's group) gets an
/// entry of its own with that group's permissions, and the copy's own group only what every group
/// entry of the file and its others give, since a member of it may be in any of them, or in none.
/// Its mode (no set-id bits, the group bits the new mask) in rMode. Empty, with rMode the bits
/// that say it all, where no ACL is needed; none where xAcl cannot be read.
std::optional<std::string> AclOfCopy(const std::string& xAcl, mode_t xMode, std::optional<uid_t> xReader,
                                     std::optional<gid_t> xGroup, mode_t& rMode);

/// The permission bits of a copy of the file of mode xMode (without an ACL) that has another group
/// and can keep no ACL: its group and its others get only what the file gave both its group and its
/// others, since either may hold members of the file's group.
mode_t ModeOfCopy(mode_t xMode);

/// The access ACL that says no more than the permission bits xMode, which the kernel keeps as the
/// mode alone: setting it takes a file's ACL away and gives the mode in one step.
std::string AclOfMode(mode_t xMode);
