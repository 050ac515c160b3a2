#pragma once
/// Access ACLs as the kernel stores them in the attribute "system.posix_acl_access": a version, then
/// entries of a tag, permissions and an id, sorted by tag and id. Where a file has an ACL, the group
/// bits of its mode are the ACL's mask, which limits every entry but the owner's and the others'.

#include <string>

#include <sys/types.h>

/// The name of the attribute that holds a file's access ACL.
inline constexpr const char* kAccessAcl = "system.posix_acl_access";

/// The access ACL that lets in whom the file of mode xMode and ACL xAcl (empty: it has none) lets in,
/// each with the permissions in effect there, and the user xReader too, with the read the file's
/// owner has, so that a file of another owner lets its original's owner read it. Its mode (no set-id
/// bits, the group bits the new mask) in rMode. Empty, with rMode xMode's permission bits, where
/// no ACL is needed (none was there and the owner can read nothing) or xAcl cannot be read.
std::string AclWithReader(const std::string& xAcl, mode_t xMode, uid_t xReader, mode_t& rMode);
