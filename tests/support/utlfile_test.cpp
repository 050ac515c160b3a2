/*
 * Checks FileToString. It reads a file whole into a string, turns each CRLF into LF and returns
 * true. It returns false and leaves the string untouched when the path is missing, a folder,
 * empty, or cannot be read. The fixture gives each test a fresh folder, and Write stores content
 * byte for byte.
 */
#include "support/utlfile.h"

#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

/// A fresh folder of its own for each test, removed afterwards.
class FileToStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = TestTempPath("quill_file_");
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }
    std::string Write(const std::string& xName, const std::string& xContent) {
        std::filesystem::path path = m_Dir / xName;
        // Binary mode keeps every \r\n as given, so only FileToString does the conversion.
        std::ofstream(path, std::ios::binary) << xContent;
        return path.string();
    }

    std::filesystem::path m_Dir;
};

} // namespace

TEST_F(FileToStringTest, TurnsCrLfIntoLf) {
    struct Case {
        std::string content, text;
    };
    const Case cases[] = {
        {"a\r\nb\r", "a\nb\r"},           {"", ""},
        {"x\x1Ay\r\n", "x\x1Ay\n"},       {std::string("\0\r\r\n", 4), std::string("\0\r\n", 3)},
        {"\xE4\xF6\xFC", "\xE4\xF6\xFC"},
    };
    for (const Case& c : cases) {
        // The starting "old" checks that the result replaces the text instead of being appended to
        // it, even when the file is empty.
        std::string text = "old";
        EXPECT_TRUE(FileToString(text, Write("f.txt", c.content)));
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(FileToStringTest, ReadsLargeFileWhole) {
    std::string content;
    for (int i = 0; i < 100000; ++i)
        content += "line " + std::to_string(i) + "\r\n";
    std::string text;
    ASSERT_TRUE(FileToString(text, Write("big.txt", content)));
    // Each of the 100000 lines loses exactly one CR.
    EXPECT_EQ(text.size(), content.size() - 100000);
    EXPECT_EQ(text.substr(0, 14), "line 0\nline 1\n");
}

TEST_F(FileToStringTest, ReadsFileWhoseSizeIsNotKnownBeforehand) {
    // The kernel's files report the size 0 and hold text all the same.
    std::string text;
    ASSERT_TRUE(FileToString(text, "/proc/self/status"));
    EXPECT_EQ(text.substr(0, 5), "Name:");
}

TEST_F(FileToStringTest, MissingFileOrFolderGivesFalseAndKeepsText) {
    // The process's memory file opens, but reading it from its start fails.
    for (const std::string& path :
         {(m_Dir / "missing.txt").string(), m_Dir.string(), std::string(), std::string("/proc/self/mem")}) {
        std::string text = "old";
        EXPECT_FALSE(FileToString(text, path)) << path;
        // Failure leaves the caller's text exactly as it was.
        EXPECT_EQ(text, "old");
    }
}
