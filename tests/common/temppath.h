#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

/// A path in the temporary folder named after the running test and this process, so that test
/// programs running side by side never share it.
inline std::filesystem::path TestTempPath(const std::string& xPrefix) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return std::filesystem::temp_directory_path() / (xPrefix + test + "_" + std::to_string(::getpid()));
}

/// A test with a fresh, empty folder of its own (TestTempPath(xPrefix)), removed after the test.
class TempFolderTest : public ::testing::Test {
protected:
    explicit TempFolderTest(const std::string& xPrefix) : m_Dir(TestTempPath(xPrefix)) {
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
    }
    ~TempFolderTest() override {
        std::error_code error;
        std::filesystem::remove_all(m_Dir, error);
        EXPECT_FALSE(error) << m_Dir << ": " << error.message();
    }

    /// The path of xName in the folder.
    std::string Path(const std::string& xName) const { return (m_Dir / xName).string(); }
    /// Writes xText, bytes as they are, as xName; its path.
    std::string Write(const std::string& xName, const std::string& xText) const {
        std::ofstream(m_Dir / xName, std::ios::binary) << xText;
        return Path(xName);
    }
    /// Makes xName a file of xSize zero bytes that takes no room on the disk (a sparse file); its path.
    std::string Sparse(const std::string& xName, std::uintmax_t xSize) const {
        std::filesystem::resize_file(Write(xName, ""), xSize);
        return Path(xName);
    }
    /// The bytes of xName; empty when it cannot be read.
    std::string Read(const std::string& xName) const {
        std::ifstream in(m_Dir / xName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// The number of entries in the folder.
    long Entries() const {
        return std::distance(std::filesystem::directory_iterator(m_Dir),
                             std::filesystem::directory_iterator());
    }

    const std::filesystem::path m_Dir;
};
