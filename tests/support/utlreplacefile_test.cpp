#include "support/utlreplacefile.h"

#include "tests/common/endedprocess.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ReplacementFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = TestTempPath("quill_replace_");
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    std::string Path(const std::string& xName) const { return (m_Dir / xName).string(); }
    void Write(const std::string& xName, const std::string& xText) const {
        std::ofstream(m_Dir / xName, std::ios::binary) << xText;
    }
    std::string Read(const std::string& xName) const {
        std::ifstream in(m_Dir / xName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    long Entries() const { return std::distance(fs::directory_iterator(m_Dir), fs::directory_iterator()); }

    fs::path m_Dir;
};

} // namespace

TEST_F(ReplacementFileTest, CommitPutsTheWholeNewFileInPlace) {
    Write("page.html", "previous");
    fs::permissions(Path("page.html"), fs::perms::owner_read | fs::perms::owner_write);
    CReplacementFile file(Path("page.html"));
    const std::string text(200000, 'x'); // more than one chunk
    ASSERT_TRUE(file.Write(text.data(), text.size()));
    EXPECT_EQ(Read("page.html"), "previous") << "nothing changes before the commit";
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(file.FailedStep(), EFileStep::None);
    EXPECT_EQ(Read("page.html"), text);
    EXPECT_EQ(fs::status(Path("page.html")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(), 1);
}

// A text handed over whole goes in after what is pending, in order, whether it is taken over
// (nothing pending) or appended; the text handed over is left empty.
TEST_F(ReplacementFileTest, TextsHandedOverKeepTheirOrder) {
    CReplacementFile file(Path("page.html"));
    std::string first = "first|";
    std::string large(100000, 'x'); // more than one chunk
    ASSERT_TRUE(file.Write(std::move(first)));
    ASSERT_TRUE(file.Write("second|", 7));
    ASSERT_TRUE(file.Write(std::move(large)));
    std::string last = "|last";
    ASSERT_TRUE(file.Write(std::move(last)));
    EXPECT_TRUE(first.empty() && large.empty() && last.empty());
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Read("page.html"), "first|second|" + std::string(100000, 'x') + "|last");
}

TEST_F(ReplacementFileTest, FileDroppedWithoutCommitChangesNothing) {
    Write("page.html", "previous");
    {
        CReplacementFile file(Path("page.html"));
        file.Write("new", 3);
    }
    EXPECT_EQ(Read("page.html"), "previous");
    EXPECT_EQ(Entries(), 1);
}

TEST_F(ReplacementFileTest, LinkStaysAndTheFileItNamesIsReplaced) {
    Write("real.html", "previous");
    fs::create_symlink("real.html", Path("page.html"));
    CReplacementFile file(Path("page.html"));
    ASSERT_TRUE(file.Write("new", 3) && file.Commit());
    EXPECT_TRUE(fs::is_symlink(Path("page.html")));
    EXPECT_EQ(Read("real.html"), "new");
}

TEST_F(ReplacementFileTest, FailuresNameTheirStepAndReasonAndChangeNothing) {
    fs::create_directory(Path("folder.html"));
    ASSERT_EQ(::mkfifo(Path("pipe.html").c_str(), 0600), 0);
    Write("page.html", "previous");
    struct Case {
        std::string path;
        EFileStep step;
        std::string reason;
    };
    const Case cases[] = {
        {Path("missing/page.html"), EFileStep::Open, "No such file or directory"},
        {Path("folder.html"), EFileStep::Open, "Is a directory"},
        {Path("pipe.html"), EFileStep::Open, "Operation not permitted"},
        {Path("page.html"), EFileStep::Write, "File too large"},
    };
    const std::string text(100000, 'x');
    for (const Case& c : cases) {
        const FileSizeLimit limit(50000);
        CReplacementFile file(c.path);
        EXPECT_FALSE(file.Write(text.data(), text.size()) && file.Commit()) << c.path;
        EXPECT_EQ(file.FailedStep(), c.step) << c.path;
        EXPECT_EQ(file.FailureReason(), c.reason) << c.path;
        EXPECT_FALSE(file.Commit()) << "a failed file stays failed";
    }
    EXPECT_EQ(Read("page.html"), "previous");
    EXPECT_TRUE(fs::is_fifo(Path("pipe.html")));
    EXPECT_EQ(Entries(), 3);
}

TEST_F(ReplacementFileTest, FailedRenameLeavesWhatStandsThere) {
    CReplacementFile file(Path("page.html"));
    ASSERT_TRUE(file.Write("new", 3));
    fs::create_directories(Path("page.html/inside")); // a folder took the name meanwhile
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.FailedStep(), EFileStep::Replace);
    EXPECT_FALSE(file.FailureReason().empty());
    EXPECT_TRUE(fs::is_directory(Path("page.html/inside")));
    EXPECT_EQ(Entries(), 1) << "the new file is gone";
}

TEST_F(ReplacementFileTest, PathsAreWindows1252) {
    CReplacementFile file(Path("\xDC") + ".html");
    ASSERT_TRUE(file.Write("new", 3) && file.Commit());
    EXPECT_EQ(Read("\xC3\x9C.html"), "new");
}

// The tests run as root, whom every access check lets write: the owner's write bit decides.
TEST_F(ReplacementFileTest, FileItsOwnerMayNotWriteIsRefusedAndKept) {
    Write("page.txt", "previous");
    fs::permissions(Path("page.txt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("page.txt", Path("link.txt"));
    for (const char* name : {"page.txt", "link.txt"}) {
        CReplacementFile file(Path(name));
        EXPECT_FALSE(file.Write("new", 3) && file.Commit()) << name;
        EXPECT_EQ(file.FailedStep(), EFileStep::Write) << name;
        EXPECT_EQ(file.FailureReason(), "Permission denied") << name;
    }
    EXPECT_EQ(Read("page.txt"), "previous");
    EXPECT_EQ(fs::status(Path("page.txt")).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Entries(), 2);
}

// A kill during a write leaves the new file. Only files named exactly as the program names them,
// of a process that has ended, go; and only in the folder written.
TEST_F(ReplacementFileTest, LeftoversOfEndedProcessesGoWithTheNextSave) {
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getpid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".quill-" + ended + "-1.tmp", true},
        {".quill-" + ended + "-12345.tmp", true},
        {".quill-" + running + "-1.tmp", false}, // a live process writing
        {".quill-1-1.tmp", false},               // the first process always runs
        {".quill-" + ended + "-.tmp", false},
        {".quill-" + ended + "-1x.tmp", false},
        {".quill-0" + ended + "-1.tmp", false},
        {".quill-" + ended + "-1.tmp.old", false},
        {"x.quill-" + ended + "-1.tmp", false},
        {".quill-" + ended + ".tmp", false},
        {".quill-99999999999-1.tmp", false},
    };
    for (const auto& c : cases)
        Write(c.name, "left");
    fs::create_directories(m_Dir / "sub");
    std::ofstream(m_Dir / "sub" / (".quill-" + ended + "-1.tmp")) << "left";
    fs::create_directory(Path(".quill-" + ended + "-2.tmp"));
    fs::create_symlink("sub", Path(".quill-" + ended + "-3.tmp"));

    CReplacementFile file(Path("page.txt"));
    ASSERT_TRUE(file.Write("new", 3) && file.Commit());
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(Path(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(m_Dir / "sub" / (".quill-" + ended + "-1.tmp"))) << "another folder";
    EXPECT_TRUE(fs::is_directory(Path(".quill-" + ended + "-2.tmp")));
    EXPECT_TRUE(fs::is_symlink(Path(".quill-" + ended + "-3.tmp")));
}

// Pages are many and made again by the next run: their replacements leave the sweeping to the
// run, which clears its folder once.
TEST_F(ReplacementFileTest, PagesLeaveTheSweepingToTheRun) {
    const std::string leftover = ".quill-" + std::to_string(EndedProcessId()) + "-1.tmp";
    Write(leftover, "left");
    CReplacementFile page(Path("page.html"), EFileSync::Regenerable);
    ASSERT_TRUE(page.Write("new", 3) && page.Commit());
    EXPECT_TRUE(fs::exists(Path(leftover)));
    RemoveLeftoverReplacements(m_Dir.string());
    EXPECT_FALSE(fs::exists(Path(leftover)));
}
