#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

/// The owner and group the tests give to a file of another user: nobody and nogroup.
inline constexpr uid_t kOtherOwner = 65534;
inline constexpr gid_t kOtherGroup = 65534;

/// Why a test cannot give a file to another owner here; empty where it can (as root).
inline std::string WhyNoOtherOwner() {
    if (::geteuid() == 0) return {};
    return "only root may give a file to another owner, and the tests run as uid " +
           std::to_string(::geteuid());
}

/// A file's owner, group and permission bits, as the tests compare them.
struct ROwnership {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0; ///< the permission bits, 07777 at most
    bool operator==(const ROwnership&) const = default;
};

inline void PrintTo(const ROwnership& xOwnership, std::ostream* xOut) {
    *xOut << "owner " << xOwnership.owner << ", group " << xOwnership.group << ", mode 0" << std::oct
          << xOwnership.mode << std::dec;
}

/// The ownership of xPath; a file that cannot be asked about fails the test.
inline ROwnership OwnershipOf(const std::string& xPath) {
    struct stat status {};
    EXPECT_EQ(::stat(xPath.c_str(), &status), 0) << xPath;
    return {status.st_uid, status.st_gid, static_cast<mode_t>(status.st_mode & 07777)};
}
