#pragma once
// Folders shared as /tmp is, and links that other users plant in them, for the tests of the links
// a save follows (support/utlpathwalk.h). Giving a link or a folder to another user needs root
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
