#include "support/encoding/filesystemname.h"

#include "tests/common/temppath.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    std::string path; // Windows-1252
    std::string name; // UTF-8
};

// Each byte of the upper half as Qt's windows-1252 codec reads it, the undefined ones included.
const NameCase kNames[] = {
    {"", ""},
    {"/home/a b/index.txt", "/home/a b/index.txt"},
    {"C:\\Texte\\x.txt", "C:\\Texte\\x.txt"},
    {"\xDC"
     "ber",
     "\xC3\x9C"
     "ber"},
    {"caf\xE9", "caf\xC3\xA9"},
    {"\x80", "\xE2\x82\xAC"},
    {"\x81", "\xC2\x81"},
    {"\x8D", "\xC2\x8D"},
    {"\x8F", "\xC2\x8F"},
    {"\x90", "\xC2\x90"},
    {"\x9D", "\xC2\x9D"},
    {"\x8A\x9A\x9F", "\xC5\xA0\xC5\xA1\xC5\xB8"},
    {"\x93\x94\x99", "\xE2\x80\x9C\xE2\x80\x9D\xE2\x84\xA2"},
    {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
};

} // namespace

TEST(FileSystemNameTest, ConvertsEachByteToItsUtf8Character) {
    for (const NameCase& c : kNames)
        EXPECT_EQ(FileSystemName(c.path), c.name) << c.path;
}

TEST(FileSystemNameTest, ReadsBackWhatItWrote) {
    for (const NameCase& c : kNames) {
        std::string path = "unchanged";
        ASSERT_TRUE(PathFromFileSystem(c.name, path)) << c.path;
        EXPECT_EQ(path, c.path);
    }
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    std::string back;
    ASSERT_TRUE(PathFromFileSystem(FileSystemName(all), back));
    EXPECT_EQ(back, all);
}

TEST(FileSystemNameTest, RefusesNamesWindows1252CannotHold) {
    const std::string names[] = {
        "\xC2\x80",         // U+0080: no byte gives it
        "\xE2\x82\xAD",     // U+20AD
        "\xF0\x9F\x98\x80", // beyond U+FFFF
        "\xC3",             // cut short
        "\xC0\xAF",         // overlong "/"
        "\xE0\x80\xAF",     // overlong "/"
        "\xA9",             // a lone trail byte
    };
    for (const std::string& name : names) {
        std::string path = "unchanged";
        EXPECT_FALSE(PathFromFileSystem(name, path)) << name;
        EXPECT_EQ(path, "unchanged");
    }
}

// Only an absolute path names a folder; a file, a missing name and a relative path name none,
// even "." for the folder the test runs in.
TEST(FileSystemNameTest, IsFolderTakesOnlyAbsoluteFolders) {
    const std::filesystem::path scratch = TestTempPath("quill-isfolder-");
    std::filesystem::create_directories(scratch / "\xC3\x9Cnder");
    std::ofstream(scratch / "file.txt") << "x";
    const std::string base = scratch.string();
    const struct {
        std::string Path;
        bool Folder;
    } cases[] = {
        {base + "/\xDCnder", true},
        {base + "/\xDCnder/", true},
        {base + "/file.txt", false},
        {base + "/missing", false},
        {".", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFolder(c.Path), c.Folder) << c.Path;
    std::filesystem::remove_all(scratch);
}
