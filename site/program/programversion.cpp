/*
 * Joins major, minor and release with dots and leaves out the build number.
 */
#include "site/program/programversion.h"

std::string VersionText() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRelease);
}
