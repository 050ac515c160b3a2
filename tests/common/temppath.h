#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

/// A path in the temporary folder named after the running test and this process, so that test
/// programs running side by side never share it.
inline std::filesystem::path TestTempPath(const std::string& xPrefix) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return std::filesystem::temp_directory_path() / (xPrefix + test + "_" + std::to_string(::getpid()));
}
