#pragma once

#include <string>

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
