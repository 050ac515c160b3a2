// The pass-through view that the file-writing layer's tests mount: where its writes land, how it
// folds case, how it fails part way, and what a file held open keeps when another takes its name.

#include "tests/common/passthroughview.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& xPath) {
    std::ifstream in(xPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The error of a call that answered xResult: errno where it failed, else 0.
int ErrorOf(long xResult) {
    return xResult == -1 ? errno : 0;
}

class PassthroughViewTest : public TempFolderTest {
protected:
    PassthroughViewTest() : TempFolderTest("quill_passthroughview_") {}

    /// Opens xView's "page.html" for reading, as m_Held shows it, and renames another file onto its
    /// name; the descriptor.
    int HoldAndRenameOver(const PassthroughView& xView) {
        std::ofstream(xView.Path("page.html")) << "old";
        const int held = ::open(xView.Path("page.html").c_str(), O_RDONLY);
        EXPECT_EQ(::fstat(held, &m_Held), 0);
        std::ofstream(xView.Path("page.new")) << "new";
        EXPECT_EQ(::rename(xView.Path("page.new").c_str(), xView.Path("page.html").c_str()), 0);
        return held;
    }

    struct stat m_Held {};
};

} // namespace

TEST_F(PassthroughViewTest, AFileWrittenThroughTheViewLandsInTheBackingFolder) {
    const PassthroughView view(m_Dir);
    if (!view.Reason().empty()) GTEST_SKIP() << "no pass-through view: " << view.Reason();
    std::ofstream(view.Path("page.html")) << "text";
    EXPECT_EQ(ReadText(view.Backing("page.html")), "text");
}

TEST_F(PassthroughViewTest, AViewThatFoldsCaseFindsAFileByAnotherSpelling) {
    const PassthroughView view(m_Dir, {.foldCase = true});
    if (!view.Reason().empty()) GTEST_SKIP() << "no pass-through view: " << view.Reason();
    std::ofstream(view.Backing("a.txt")) << "lower";
    EXPECT_EQ(ReadText(view.Path("A.TXT")), "lower");
    std::ofstream(view.Path("A.Txt")) << "upper";
    EXPECT_EQ(ReadText(view.Backing("a.txt")), "upper");
    EXPECT_FALSE(fs::exists(view.Backing("A.Txt")));
}

// A file the view found fails a write crossing the offset, keeping the bytes below it; one it made
// takes every write.
TEST_F(PassthroughViewTest, AWriteCrossingTheFailingOffsetFailsWithEioAndKeepsTheBytesBelowIt) {
    const PassthroughView view(m_Dir, {.failWritesPast = 4});
    if (!view.Reason().empty()) GTEST_SKIP() << "no pass-through view: " << view.Reason();
    std::ofstream(view.Backing("page.html")) << "";
    const int file = ::open(view.Path("page.html").c_str(), O_WRONLY);
    ASSERT_NE(file, -1);
    EXPECT_EQ(::write(file, "ab", 2), 2);
    EXPECT_EQ(ErrorOf(::write(file, "cdefgh", 6)), EIO);
    ::close(file);
    EXPECT_EQ(ReadText(view.Backing("page.html")), "abcd");
    const int made = ::open(view.Path("copy.html").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_NE(made, -1);
    EXPECT_EQ(::write(made, "abcdefgh", 8), 8);
    ::close(made);
}

// The write layer tells the file it holds from one that another program's save put in its place by
// number; libfuse keeps the held file under a hidden name, and counts that name out.
TEST_F(PassthroughViewTest, AFileHeldOpenKeepsItsNumberWhenAnotherIsRenamedOntoItsName) {
    const PassthroughView view(m_Dir);
    if (!view.Reason().empty()) GTEST_SKIP() << "no pass-through view: " << view.Reason();
    const int file = HoldAndRenameOver(view);
    struct stat held {
    }, named{};
    ASSERT_EQ(::fstat(file, &held), 0);
    ASSERT_EQ(::stat(view.Path("page.html").c_str(), &named), 0);
    EXPECT_EQ(held.st_ino, m_Held.st_ino);
    EXPECT_NE(named.st_ino, m_Held.st_ino);
    EXPECT_EQ(held.st_nlink, 0u);
    ::close(file);
}

// With hard_remove libfuse forgets the held file's path at once: only its descriptor still reads it.
TEST_F(PassthroughViewTest, AFileHeldOpenAndRemovedHardCannotBeLookedAtButIsStillRead) {
    const PassthroughView view(m_Dir, {.hardRemove = true});
    if (!view.Reason().empty()) GTEST_SKIP() << "no pass-through view: " << view.Reason();
    const int file = HoldAndRenameOver(view);
    struct stat held {};
    EXPECT_EQ(ErrorOf(::fstat(file, &held)), ESTALE);
    char text[3] = {};
    EXPECT_EQ(::pread(file, text, sizeof text, 0), 3);
    EXPECT_EQ(std::string(text, sizeof text), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(view.Backing()), fs::directory_iterator()), 1);
    ::close(file);
}

TEST_F(PassthroughViewTest, TheViewRefusesRenameFlags) {
    const PassthroughView view(m_Dir);
    if (!view.Reason().empty()) GTEST_SKIP() << "no pass-through view: " << view.Reason();
    std::ofstream(view.Path("page.new")) << "new";
    EXPECT_EQ(ErrorOf(::renameat2(AT_FDCWD, view.Path("page.new").c_str(), AT_FDCWD,
                                  view.Path("page.html").c_str(), RENAME_NOREPLACE)),
              EINVAL);
    EXPECT_TRUE(fs::exists(view.Backing("page.new")));
}
