#include "support/files/stamp.h"

#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>

namespace {

class FileStampTest : public TempFolderTest {
protected:
    FileStampTest() : TempFolderTest("quill_stamp_") {}
};

// Sets the file's modification time to xSeconds after the epoch.
void SetModified(const std::string& xPath, time_t xSeconds) {
    const timespec times[2] = {{xSeconds, 0}, {xSeconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, xPath.c_str(), times, 0), 0);
}

} // namespace

TEST_F(FileStampTest, ANameWithoutFileHasNoStamp) {
    EXPECT_FALSE(FileStampOf((m_Dir / "missing.txt").string()));
}

TEST_F(FileStampTest, TellsEachKindOfChange) {
    const std::string path = Write("a.txt", "one");
    SetModified(path, 1000);
    const auto loaded = FileStampOf(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(FileStampOf(path), loaded);

    // Same size, other time: an edit in place.
    Write("a.txt", "two");
    SetModified(path, 2000);
    EXPECT_NE(FileStampOf(path), loaded);

    // Same size and time, other file: a save by rename that kept the time.
    const std::string other = Write("b.txt", "one");
    SetModified(other, 1000);
    std::filesystem::rename(other, path);
    const auto renamed = FileStampOf(path);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->Size, loaded->Size);
    EXPECT_NE(renamed, loaded);

    // Same file and time, other size.
    SetModified(Write("a.txt", "three"), 1000);
    EXPECT_NE(FileStampOf(path), renamed);
}

// Where a file keeps its number, another number is another file; elsewhere the number counts for
// nothing (the kernel forgot the inode, an overlay copied the file up), and the change time stands
// in for it.
TEST(FileStampCompare, TheNumberCountsOnlyWhereTheFileSystemKeepsIt) {
    const RFileStamp loaded{1, 7, 5, {1000, 0}, {1000, 5}};
    const struct {
        const char* what;
        RFileStamp now;
        bool onExt4, onFuse;
    } cases[] = {
        {"the same file", loaded, true, true},
        {"numbered anew", {1, 8, 5, {1000, 0}, {1000, 5}}, false, true},
        {"on another device", {2, 9, 5, {1000, 0}, {1000, 5}}, false, true},
        {"another size", {1, 7, 6, {1000, 0}, {1000, 5}}, false, false},
        {"written since", {1, 7, 5, {1002, 0}, {1002, 0}}, false, false},
        {"renamed in, its time set back", {1, 8, 5, {1000, 0}, {1003, 0}}, false, false},
        {"its attributes changed", {1, 7, 5, {1000, 0}, {1003, 0}}, true, false},
    };
    const CFileSystemTrust ext4(EXT4_SUPER_MAGIC), fuse(FUSE_SUPER_MAGIC);
    for (const auto& c : cases) {
        EXPECT_EQ(IsUnchanged(loaded, c.now, ext4), c.onExt4) << c.what;
        EXPECT_EQ(IsUnchanged(loaded, c.now, fuse), c.onFuse) << c.what;
    }
}

// A stamp taken of a file whose last name had gone (read on through a descriptor once another
// program's save replaced it) matches no file, not even one of its size and times where numbers count
// for nothing.
TEST(FileStampCompare, AStampOfAFileWithNoNameMatchesNoFile) {
    struct stat replaced {};
    replaced.st_dev = 1;
    replaced.st_ino = 7;
    replaced.st_size = 5;
    replaced.st_mtim = {1000, 0};
    replaced.st_ctim = {1000, 5};
    struct stat named = replaced;
    named.st_ino = 8;
    named.st_nlink = 1;
    const CFileSystemTrust fuse(FUSE_SUPER_MAGIC);
    EXPECT_FALSE(IsUnchanged(StampOf(replaced), StampOf(named), fuse));
    replaced.st_nlink = 1;
    EXPECT_TRUE(IsUnchanged(StampOf(replaced), StampOf(named), fuse)) << "a stamp of a named file";
}
