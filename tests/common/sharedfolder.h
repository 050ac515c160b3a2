#pragma once
// Folders shared as /tmp is, and links that other users plant in them, for the tests of the links
// a save follows (support/files/pathwalk.h). Giving a link or a folder to another user needs root
// (WhyNoOtherOwner).

#include "tests/common/otherowner.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

/// The user who plants links in the tests: neither the one who runs them nor kOtherOwner, an id
/// that no account needs to have.
inline constexpr uid_t kPlanter = 65533;

/// Who made a link in a folder of which mode, and whether a save follows it: another user's link in
/// a shared folder is refused; in a folder that is not sticky it is followed, and so is the user's
/// own (root's, as the tests run) in a shared folder.
struct RLinkCase {
    mode_t FolderMode;
    uid_t LinkOwner;
    bool Followed;
};
inline constexpr RLinkCase kLinkCases[] = {
    {01777, kPlanter, false}, {0777, kPlanter, true}, {01777, 0, true}};

/// Whether a file with a second name (a hard link) in a folder of which mode is read and written
/// through that name: not where the folder is shared, sticky and writable by everyone, as anyone
/// may have made the name there; in a folder that is only one of the two it is.
struct RSecondNameCase {
    mode_t FolderMode;
    bool Taken;
};
inline constexpr RSecondNameCase kSecondNameCases[] = {{01777, false}, {0777, true}, {01775, true}};

/// Gives the folder xPath to xOwner with the mode xMode, by default shared as /tmp is: sticky and
/// writable by everyone.
inline void ShareFolder(const std::string& xPath, uid_t xOwner, mode_t xMode = 01777) {
    ASSERT_EQ(::chown(xPath.c_str(), xOwner, static_cast<gid_t>(-1)), 0) << xPath;
    ASSERT_EQ(::chmod(xPath.c_str(), xMode), 0) << xPath;
}

/// Makes xLink a link to xTarget that the user xOwner made.
inline void PlantLink(const std::string& xTarget, const std::string& xLink, uid_t xOwner) {
    ASSERT_EQ(::symlink(xTarget.c_str(), xLink.c_str()), 0) << xLink;
    ASSERT_EQ(::lchown(xLink.c_str(), xOwner, static_cast<gid_t>(-1)), 0) << xLink;
}
