#include "support/utlreplacefile.h"

#include "tests/common/endedprocess.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/otherowner.h"
#include "tests/common/pidnamespace.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ReplacementFileTest : public TempFolderTest {
protected:
    ReplacementFileTest() : TempFolderTest("quill_replace_") {}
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

// A kill during a write leaves the new file, unlocked once its process has gone: the next save
// removes such files from the folder it writes, and only them (see utlleftovers_test.cpp).
TEST_F(ReplacementFileTest, LeftoversOfEndedWritersGoWithTheNextSave) {
    const std::string leftover = ".quill-" + std::to_string(EndedProcessId()) + "-1.locked.tmp";
    Write(leftover, "left");
    fs::create_directories(m_Dir / "sub");
    std::ofstream(m_Dir / "sub" / leftover) << "left";
    CReplacementFile living(Path("other.txt"));
    ASSERT_TRUE(living.Write("other", 5));

    CReplacementFile file(Path("page.txt"));
    ASSERT_TRUE(file.Write("new", 3) && file.Commit());
    EXPECT_FALSE(fs::exists(Path(leftover)));
    EXPECT_TRUE(fs::exists(m_Dir / "sub" / leftover)) << "another folder";
    EXPECT_TRUE(living.Commit()) << "a living writer's file stays";
    EXPECT_EQ(Read("other.txt"), "other");
}

// Pages are many and made again by the next run: their replacements leave the sweeping to the
// run, which clears its folder once.
TEST_F(ReplacementFileTest, PagesLeaveTheSweepingToTheRun) {
    const std::string leftover = ".quill-" + std::to_string(EndedProcessId()) + "-1.locked.tmp";
    Write(leftover, "left");
    CReplacementFile page(Path("page.html"), EFileSync::Regenerable);
    ASSERT_TRUE(page.Write("new", 3) && page.Commit());
    EXPECT_TRUE(fs::exists(Path(leftover)));
    RemoveLeftoverReplacements(m_Dir.string());
    EXPECT_FALSE(fs::exists(Path(leftover)));
}

// A run or a save in a container has its own process numbers, among which this process has none:
// what this process writes stays its own all the same.
TEST_F(ReplacementFileTest, AWriteInProgressSurvivesRunsAndSavesInAnotherPidNamespace) {
    CReplacementFile page(Path("page.html"), EFileSync::Regenerable);
    ASSERT_TRUE(page.Write("page", 4));
    const std::optional<bool> other = RunInOwnPidNamespace([&] {
        RemoveLeftoverReplacements(m_Dir.string());
        CReplacementFile save(Path("other.txt"));
        return save.Write("other", 5) && save.Commit();
    });
    if (!other) GTEST_SKIP() << kNoPidNamespace;
    EXPECT_TRUE(*other);
    EXPECT_TRUE(page.Commit()) << page.FailureReason();
    EXPECT_EQ(Read("page.html"), "page");
    EXPECT_EQ(Read("other.txt"), "other");
    EXPECT_EQ(Entries(), 2);
}

TEST_F(ReplacementFileTest, SaveKeepsTheOwnerGroupAndMode) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    for (const EFileSync sync : {EFileSync::Durable, EFileSync::Regenerable}) {
        Write("page.txt", "previous");
        ASSERT_EQ(::chown(Path("page.txt").c_str(), kOtherOwner, kOtherGroup), 0);
        ASSERT_EQ(::chmod(Path("page.txt").c_str(), 0640), 0);
        CReplacementFile file(Path("page.txt"), sync);
        ASSERT_TRUE(file.Write("new", 3) && file.Commit());
        EXPECT_EQ(OwnershipOf(Path("page.txt")), (ROwnership{kOtherOwner, kOtherGroup, 0640}));
        EXPECT_EQ(Read("page.txt"), "new");
        EXPECT_EQ(Entries(), 1);
    }
}

// A file with other names (hard links) is written in place, so that every name sees the new text.
TEST_F(ReplacementFileTest, SaveKeepsTheFilesOtherNames) {
    const struct {
        EFileSync sync;
        std::string old, text;
    } cases[] = {
        {EFileSync::Durable, "previous", std::string(200000, 'n')}, // more than one chunk
        {EFileSync::Regenerable, std::string(200000, 'o'), "short"},
    };
    for (const auto& c : cases) {
        Write("page.txt", c.old);
        fs::remove(Path("link.txt"));
        fs::create_hard_link(Path("page.txt"), Path("link.txt"));
        ASSERT_EQ(::chmod(Path("page.txt").c_str(), 0604), 0);
        CReplacementFile file(Path("page.txt"), c.sync);
        ASSERT_TRUE(file.Write(c.text.data(), c.text.size()));
        EXPECT_EQ(Read("page.txt"), c.old) << "nothing changes before the commit";
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(Read("link.txt"), c.text);
        EXPECT_TRUE(fs::equivalent(Path("page.txt"), Path("link.txt")));
        EXPECT_EQ(OwnershipOf(Path("page.txt")).mode, 0604u);
        EXPECT_EQ(Entries(), 2) << "the copy of the old file is gone";
        EXPECT_FALSE(file.Commit()) << "a file committed is done with";
        EXPECT_EQ(Read("page.txt"), c.text);
    }
}

// A user who may write a file of another owner cannot give a new file to that owner: the file is
// written in place and stays its owner's.
TEST_F(ReplacementFileTest, FileOfAnOwnerThatCannotBeKeptIsWrittenInPlace) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    Write("page.txt", "previous");
    ASSERT_EQ(::chown(Path("page.txt").c_str(), 0, kOtherGroup), 0);
    ASSERT_EQ(::chmod(Path("page.txt").c_str(), 0664), 0);
    fs::permissions(m_Dir, fs::perms::all);
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {kOtherGroup};
        const bool other =
            ::setgroups(1, groups) == 0 && ::setgid(kOtherGroup) == 0 && ::setuid(kOtherOwner) == 0;
        CReplacementFile file(Path("page.txt"));
        ::_exit(other && file.Write("new", 3) && file.Commit() ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "the save as another user";
    EXPECT_EQ(OwnershipOf(Path("page.txt")), (ROwnership{0, kOtherGroup, 0664}));
    EXPECT_EQ(Read("page.txt"), "new");
    EXPECT_EQ(Entries(), 1);
}

// A write in place that fails midway leaves a whole copy of the old file beside it, which no
// clean-up takes; when the copy itself cannot be made whole, the file is not touched.
TEST_F(ReplacementFileTest, FailedWriteInPlaceLosesNothing) {
    const struct {
        std::string old, text;
        bool copied;
    } cases[] = {
        {"previous", std::string(100000, 'n'), true},
        {std::string(100000, 'o'), "new", false},
    };
    for (const auto& c : cases) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        Write("page.txt", c.old);
        fs::create_hard_link(Path("page.txt"), Path("link.txt"));
        std::string kept;
        {
            const FileSizeLimit limit(50000);
            CReplacementFile file(Path("page.txt"));
            EXPECT_FALSE(file.Write(c.text.data(), c.text.size()) && file.Commit());
            EXPECT_EQ(file.FailedStep(), EFileStep::Write);
            EXPECT_EQ(file.FailureReason(), "File too large");
            kept = file.KeptCopy();
        }
        RemoveLeftoverReplacements(m_Dir.string());
        if (!c.copied) {
            EXPECT_EQ(kept, "");
            EXPECT_EQ(Read("link.txt"), c.old);
            EXPECT_EQ(Entries(), 2);
            continue;
        }
        EXPECT_EQ(kept.rfind(Path("page.txt") + ".quill-old-", 0), 0u) << kept;
        EXPECT_EQ(Read(fs::path(kept).filename()), c.old);
        EXPECT_EQ(Entries(), 3);
    }
}

// A save that says what it loaded writes only over that file, and tells what it wrote, whether it
// replaces the file or writes it in place.
TEST_F(ReplacementFileTest, SaveOverAFileChangedSinceItWasLoadedIsRefused) {
    for (const bool linked : {false, true}) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        Write("page.txt", "loaded");
        if (linked) fs::create_hard_link(Path("page.txt"), Path("link.txt"));
        const auto loaded = FileStampOf(Path("page.txt"));
        Write("page.txt", "changed elsewhere");

        CReplacementFile refused(Path("page.txt"), loaded);
        EXPECT_FALSE(refused.Write("mine", 4) && refused.Commit());
        EXPECT_EQ(refused.FailedStep(), EFileStep::Changed);
        EXPECT_EQ(Read("page.txt"), "changed elsewhere");
        EXPECT_FALSE(refused.WrittenStamp());

        CReplacementFile file(Path("page.txt"), FileStampOf(Path("page.txt")));
        ASSERT_TRUE(file.Write("mine", 4) && file.Commit()) << linked;
        EXPECT_EQ(Read("page.txt"), "mine");
        EXPECT_EQ(file.WrittenStamp(), FileStampOf(Path("page.txt"))) << linked;
        EXPECT_EQ(Entries(), linked ? 2 : 1);
    }
}

// A file that was not there when the caller loaded nothing, and one that went since, are changes
// too.
TEST_F(ReplacementFileTest, FileMadeOrRemovedSinceLoadingIsAChange) {
    CReplacementFile made(Path("new.txt"), std::nullopt);
    ASSERT_TRUE(made.Write("first", 5) && made.Commit());
    const auto written = made.WrittenStamp();
    ASSERT_TRUE(written);

    CReplacementFile again(Path("new.txt"), std::nullopt);
    EXPECT_FALSE(again.Commit());
    EXPECT_EQ(again.FailedStep(), EFileStep::Changed);

    fs::remove(Path("new.txt"));
    CReplacementFile removed(Path("new.txt"), written);
    EXPECT_FALSE(removed.Commit());
    EXPECT_EQ(removed.FailedStep(), EFileStep::Changed);
    EXPECT_FALSE(fs::exists(Path("new.txt")));
}
