#include "support/files/keptcopies.h"
#include "support/files/leftovers.h"
#include "support/files/read.h"
#include "support/files/replace.h"

#include "tests/common/bindmount.h"
#include "tests/common/countingwait.h"
#include "tests/common/endedprocess.h"
#include "tests/common/exfatfolder.h"
#include "tests/common/failingcalls.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/forgetinodes.h"
#include "tests/common/heldlease.h"
#include "tests/common/heldlock.h"
#include "tests/common/otherowner.h"
#include "tests/common/overlayfolder.h"
#include "tests/common/ownentries.h"
#include "tests/common/pidnamespace.h"
#include "tests/common/sharedfolder.h"
#include "tests/common/temppath.h"
#include "tests/common/vfatfolder.h"
#include "tests/support/files/storedacl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <thread>
#include <tuple>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ReplacementFileTest : public TempFolderTest {
protected:
    ReplacementFileTest() : TempFolderTest("quill_replace_") {}

    /// Why the temporary folder keeps no ACL; empty where it does.
    std::string WhyNoAcl() const {
        const std::string probe = Write("probe.txt", "");
        const std::string acl = Acl({{kAclOwner, 6, kNoId},
                                     {kAclOwningGroup, 4, kNoId},
                                     {kAclMask, 4, kNoId},
                                     {kAclOthers, 0, kNoId}});
        const bool kept =
            ::setxattr(probe.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
        const std::string why =
            kept ? "" : std::string("the temporary folder keeps no ACL: ") + std::strerror(errno);
        fs::remove(probe);
        return why;
    }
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

// A link that leads to no file yet (a page's place in another folder, not yet made) is saved
// through: the file it names is made where its folder exists, and the link stays. Links in a loop
// lead nowhere and are refused as the system says.
TEST_F(ReplacementFileTest, LinkToNoFileYetIsSavedThroughAndALoopIsRefused) {
    fs::create_directories(m_Dir / "real");
    fs::create_directories(m_Dir / "site");
    fs::create_symlink("../real/index.html", Path("site/index.html"));
    fs::create_symlink(Path("real/deep.html"), Path("absolute.html"));
    fs::create_symlink("site/index2.html", Path("chain.html"));
    fs::create_symlink("../real/second.html", Path("site/index2.html"));
    fs::create_symlink("missing/page.html", Path("nowhere.html"));
    fs::create_symlink("loop2.html", Path("loop1.html"));
    fs::create_symlink("loop1.html", Path("loop2.html"));
    const struct {
        std::string link, made;
        EFileStep step;
        std::string reason;
    } cases[] = {
        {"site/index.html", "real/index.html", EFileStep::None, ""},
        {"absolute.html", "real/deep.html", EFileStep::None, ""},
        {"chain.html", "real/second.html", EFileStep::None, ""},
        {"nowhere.html", "", EFileStep::Open, "No such file or directory"},
        {"loop1.html", "", EFileStep::Open, "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        CReplacementFile file(Path(c.link), EFileSync::Regenerable);
        EXPECT_EQ(file.Write("new", 3) && file.Commit(), c.step == EFileStep::None) << c.link;
        EXPECT_EQ(file.FailedStep(), c.step) << c.link;
        EXPECT_EQ(file.FailureReason(), c.reason) << c.link;
        EXPECT_TRUE(fs::is_symlink(Path(c.link))) << c.link;
        if (!c.made.empty()) {
            EXPECT_EQ(Read(c.made), "new") << c.link;
        }
    }
    EXPECT_EQ(Entries(), 7) << "two folders and five links, nothing beside them";
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir / "real"), fs::directory_iterator()), 3);
}

// A path the kernel cannot follow (through a folder that does not exist, or a file taken for a
// folder) is refused as the kernel refuses it, even where a ".." after that step would lead back,
// behind a link, to a file that exists: that file is left as it is.
TEST_F(ReplacementFileTest, APathTheKernelCannotFollowIsNeverSavedElsewhere) {
    fs::create_directories(m_Dir / "real");
    Write("real/index.html", "kept");
    fs::create_symlink("real", Path("via"));
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"via/missing/../index.html", "No such file or directory"},
        {"via/index.html/../index.html", "Not a directory"},
    };
    for (const auto& c : cases) {
        CReplacementFile file(Path(c.path), EFileSync::Regenerable);
        EXPECT_FALSE(file.Write("new", 3) && file.Commit()) << c.path;
        EXPECT_EQ(file.FailedStep(), EFileStep::Open) << c.path;
        EXPECT_EQ(file.FailureReason(), c.reason) << c.path;
    }
    EXPECT_EQ(Read("real/index.html"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir / "real"), fs::directory_iterator()), 1);
}

// Links planted by kPlanter in a shared folder (root's, 1777) are not saved through, neither in
// the file's place nor in one of its folders: nothing is written, made or left there, and the link
// is named. The same link in a folder that is not sticky, one the folder's owner made, and the
// user's own link are saved through as before.
TEST_F(ReplacementFileTest, ALinkAnotherUserPlantedInASharedFolderIsNeverSavedThrough) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    for (const char* folder : {"home/sub", "shared", "plain", "owned"})
        fs::create_directories(m_Dir / folder);
    ShareFolder(Path("shared"), 0);
    ShareFolder(Path("plain"), 0, 0777);
    ShareFolder(Path("owned"), kPlanter);
    const struct {
        std::string link, target;
        uid_t owner;
        bool saved;
        std::string refused; ///< the link named, where it is refused
    } cases[] = {
        {"shared/planted.html", "home/planted.txt", kPlanter, false, "shared/planted.html"},
        {"shared/dangling.html", "home/made.txt", kPlanter, false, "shared/dangling.html"},
        {"shared/dir", "home/sub", kPlanter, false, "shared/dir"},
        {"plain/planted.html", "home/plain.txt", kPlanter, true, ""},
        {"owned/planted.html", "home/owned.txt", kPlanter, true, ""},
        {"shared/own.html", "home/own.txt", 0, true, ""},
    };
    for (const auto& c : cases)
        if (c.target != "home/made.txt" && c.target != "home/sub") Write(c.target, "old");
    for (const auto& c : cases)
        PlantLink("../" + c.target, Path(c.link), c.owner);
    for (const auto& c : cases) {
        const std::string saved = c.target == "home/sub" ? Path(c.link + "/page.html") : Path(c.link);
        CReplacementFile file(saved);
        EXPECT_EQ(file.Write("new", 3) && file.Commit(), c.saved) << c.link;
        EXPECT_EQ(file.RefusedLink(), c.refused.empty() ? "" : Path(c.refused)) << c.link;
        EXPECT_EQ(file.FailedStep(), c.saved ? EFileStep::None : EFileStep::Open) << c.link;
        EXPECT_EQ(file.FailureReason(), c.saved ? "" : "Permission denied") << c.link;
        EXPECT_TRUE(fs::is_symlink(Path(c.link))) << c.link;
    }
    EXPECT_EQ(Read("home/planted.txt"), "old");
    EXPECT_FALSE(fs::exists(Path("home/made.txt")));
    EXPECT_TRUE(fs::is_empty(Path("home/sub")));
    for (const char* name : {"home/plain.txt", "home/owned.txt", "home/own.txt"})
        EXPECT_EQ(Read(name), "new") << name;
    for (const char* folder : {"shared", "plain", "owned"})
        for (const auto& entry : fs::directory_iterator(m_Dir / folder))
            EXPECT_TRUE(entry.is_symlink()) << entry.path() << " beside the links";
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
        EXPECT_EQ(file.NotRegular(), c.path == Path("pipe.html")) << c.path;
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
    RemoveLeftovers(*HoldFolder(m_Dir.string()));
    EXPECT_FALSE(fs::exists(Path(leftover)));
}

// A run or a save in a container has its own process numbers, among which this process has none:
// what this process writes stays its own all the same.
TEST_F(ReplacementFileTest, AWriteInProgressSurvivesRunsAndSavesInAnotherPidNamespace) {
    CReplacementFile page(Path("page.html"), EFileSync::Regenerable);
    ASSERT_TRUE(page.Write("page", 4));
    const std::optional<bool> other = RunInOwnPidNamespace([&] {
        RemoveLeftovers(*HoldFolder(m_Dir.string()));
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

// The new file of a private file's save is never open to others, not even before it has the
// file's mode: another user watching the folder finds none that others may read.
TEST_F(ReplacementFileTest, NewFileBesideAPrivateFileIsNeverOpenToOthers) {
    const std::string page = Write("page.txt", "secret");
    ASSERT_EQ(::chmod(page.c_str(), 0600), 0);
    const mode_t umask = ::umask(022);
    std::atomic<bool> saving = true;
    std::atomic<int> seen = 0;
    std::thread watcher([&] {
        while (saving)
            for (const fs::directory_entry& entry : fs::directory_iterator(m_Dir)) {
                struct stat status {};
                if (::lstat(entry.path().c_str(), &status) == 0 && (status.st_mode & 077) != 0) ++seen;
            }
    });
    for (int save = 0; save < 300; ++save) {
        CReplacementFile file(page, EFileSync::Regenerable);
        EXPECT_TRUE(file.Write("new secret", 10) && file.Commit()) << file.FailureReason();
    }
    saving = false;
    watcher.join();
    ::umask(umask);
    EXPECT_EQ(seen, 0) << "files that others could read";
    EXPECT_EQ(OwnershipOf(page).mode, 0600u);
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

// A file with a second name (a hard link) in a shared folder is never written, whatever
// fs.protected_hardlinks says: another user may have given one of the user's files that name, for a
// save to overwrite. Neither a save as it stands, nor one that loaded it, nor a run's page writes it:
// the step Open fails, SecondName tells why, and nothing is left beside it. Elsewhere such a file is
// written in place (SaveKeepsTheFilesOtherNames).
TEST_F(ReplacementFileTest, AFileWithASecondNameInASharedFolderIsNeverWritten) {
    fs::create_directories(m_Dir / "home");
    const std::string kept = Write("home/keep.txt", "old");
    for (const RSecondNameCase& c : kSecondNameCases) {
        const std::string folder = "shared" + std::to_string(&c - kSecondNameCases);
        fs::create_directories(m_Dir / folder);
        ASSERT_EQ(::chmod(Path(folder).c_str(), c.FolderMode), 0);
        const std::string own = Path(folder + "/own.html");
        fs::create_hard_link(kept, own);
        for (const char* how : {"as it stands", "loaded", "a run's page"}) {
            std::ofstream(kept, std::ios::binary) << "old";
            CHeldFolders folders;
            std::optional<CReplacementFile> file;
            if (how == std::string("as it stands"))
                file.emplace(own);
            else if (how == std::string("loaded"))
                file.emplace(own, FileStampOf(own));
            else
                file.emplace(own, EFileSync::Regenerable, &folders);
            const std::string which = folder + ", " + how;
            EXPECT_EQ(file->Write("new", 3) && file->Commit(), c.Taken) << which;
            EXPECT_EQ(file->SecondName(), !c.Taken) << which;
            EXPECT_EQ(file->FailedStep(), c.Taken ? EFileStep::None : EFileStep::Open) << which;
            EXPECT_EQ(Read("home/keep.txt"), c.Taken ? "new" : "old") << which;
            EXPECT_TRUE(fs::equivalent(kept, own)) << which;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir / folder), fs::directory_iterator()), 1)
            << folder << ": nothing is left beside the file";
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

namespace {

// What a failed write in place leaves: the file as it was, put back, or torn with a named copy.
enum class ELeft { Untouched, PutBack, Torn };

// Saves xText over xPage, which has another name, in a copy of this process whose writes stop at
// xLimit bytes and where xFails fail: true when the save fails at its write and leaves xLeft as it
// says, with the stamp of the file there where it touched it.
bool FailedWriteLeaves(const std::string& xPage, const std::string& xText, rlim_t xLimit,
                       const std::vector<TFailingCall>& xFails, ELeft xLeft) {
    const std::optional<bool> left = RunWithFailingCalls(xFails, [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{xLimit, xLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CReplacementFile file(xPage);
        const bool failed = !(file.Write(xText.data(), xText.size()) && file.Commit());
        const bool stamped =
            xLeft == ELeft::Untouched ? !file.WrittenStamp() : file.WrittenStamp() == FileStampOf(xPage);
        return failed && file.FailedStep() == EFileStep::Write && stamped &&
               file.PutBack() == (xLeft == ELeft::PutBack) &&
               file.KeptCopy().empty() == (xLeft != ELeft::Torn);
    });
    return left.value_or(false);
}

} // namespace

// A write in place that fails midway puts the old text back from its copy, keeping the file's mode,
// and the copy goes: so when the disk is full part way, when the write fails after the file was cut
// to a shorter text, and when the copy itself cannot be made whole (the file is not touched then).
// Where the putting back fails too, the file is torn, and the copy, which holds its whole old text,
// stays and is named. Whatever it left, the save tells the stamp of the file it left there.
TEST_F(ReplacementFileTest, AFailedWriteInPlacePutsTheFileBack) {
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    const std::string longer(100000, 'n'), shorter = "short";
    const struct {
        std::string old, text;
        std::vector<TFailingCall> fails;
        ELeft left;
    } cases[] = {
        {"previous", longer, {}, ELeft::PutBack},
        {std::string(40000, 'o'), shorter, {{SYS_lseek, EIO}}, ELeft::PutBack},
        {std::string(100000, 'o'), shorter, {}, ELeft::Untouched},
        {"previous", longer, {{SYS_ftruncate, EIO}}, ELeft::Torn},
    };
    for (const auto& c : cases) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        const std::string page = Write("page.txt", c.old);
        fs::create_hard_link(page, Path("link.txt"));
        ASSERT_EQ(::chmod(page.c_str(), 0604), 0);
        EXPECT_TRUE(FailedWriteLeaves(page, c.text, 50000, c.fails, c.left)) << c.old.size();
        RemoveLeftovers(*HoldFolder(m_Dir.string()));
        const std::vector<RKeptCopy> copies = LeftCopiesOf(page);
        EXPECT_EQ(OwnershipOf(page).mode, 0604u);
        if (c.left != ELeft::Torn) {
            EXPECT_EQ(Read("link.txt"), c.old) << c.old.size();
            EXPECT_EQ(Entries(), 2) << "no copy stays";
            continue;
        }
        EXPECT_NE(Read("link.txt"), c.old);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(Read(fs::path(copies[0].Copy).filename()), c.old);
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

// A USB stick through FUSE numbers a file anew once the kernel forgot its inode, as memory pressure
// makes it: a save over the file loaded before is no change on disk, whether it renames or writes
// in place. A change by another program still is one.
TEST_F(ReplacementFileTest, AFileTheKernelForgotIsNoChangeOnAStick) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    const std::string page = stick.Path("page.txt");
    std::ofstream(page) << "loaded";
    for (const std::string text : {"saved once", "saved again"}) {
        const auto loaded = FileStampOf(page);
        if (const std::string why =
                ForgetInodesUntil([&] { return FileStampOf(page)->Number != loaded->Number; });
            !why.empty())
            GTEST_SKIP() << why;
        CReplacementFile file(page, loaded);
        EXPECT_TRUE(file.Write(text.data(), text.size()) && file.Commit())
            << text << ": step " << int(file.FailedStep());
    }
    const auto loaded = FileStampOf(page);
    std::ofstream(page) << "changed elsewhere, and longer";
    ASSERT_TRUE(ForgetInodes().empty());
    CReplacementFile refused(page, loaded);
    EXPECT_FALSE(refused.Write("mine", 4) && refused.Commit());
    EXPECT_EQ(refused.FailedStep(), EFileStep::Changed);
}

// On a USB stick through FUSE each spelling of a folder is a file of its own to the kernel, which
// keeps what it knows of each for a while: a change through one spelling, in place or by a rename
// over the file, is a change all the same to a save through the other, loaded as the editors load
// a file (read, then its copies looked for); nothing is written over it.
TEST_F(ReplacementFileTest, AChangeThroughAnotherSpellingOnAStickIsAChange) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    fs::create_directory(stick.Path("Site"));
    for (const bool renamed : {false, true}) {
        const std::string name = renamed ? "renamed.txt" : "written.txt";
        const std::string loaded = stick.Path("Site/" + name), other = stick.Path("site/" + name);
        std::ofstream(loaded) << "loaded";
        std::string text;
        struct stat status {};
        ASSERT_TRUE(FileToBytes(text, loaded, EReadLock::Shared, &status));
        EXPECT_TRUE(LeftCopiesOf(loaded).empty());
        const std::string changed = "changed through the other spelling, and longer";
        std::ofstream(renamed ? stick.Path("site/new.txt") : other) << changed;
        if (renamed) fs::rename(stick.Path("site/new.txt"), other);
        CReplacementFile file(loaded, StampOf(status));
        EXPECT_FALSE(file.Write("mine", 4) && file.Commit()) << name;
        EXPECT_EQ(file.FailedStep(), EFileStep::Changed) << name;
        std::ifstream in(other);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), changed) << name;
    }
}

// An overlay copies a file of its lower layer up at its first write; one with other names there
// gets a new number doing so. The first save of such a file is no change on disk, and it writes
// the file in place, as it has other names; nor is the save of a file with one name, replaced.
TEST_F(ReplacementFileTest, AFileOfAnOverlaysLowerLayerIsNoChange) {
    OverlayFolder overlay(m_Dir);
    std::ofstream(overlay.Lower("page.txt")) << "lower";
    fs::create_hard_link(overlay.Lower("page.txt"), overlay.Lower("link.txt"));
    std::ofstream(overlay.Lower("solo.txt")) << "lower";
    if (!overlay.Mount()) GTEST_SKIP() << "no overlay: " << overlay.Reason();
    for (const char* name : {"page.txt", "solo.txt"}) {
        const std::string path = overlay.Path(name);
        CReplacementFile file(path, FileStampOf(path));
        EXPECT_TRUE(file.Write("saved", 5) && file.Commit()) << name << ": step " << int(file.FailedStep());
        std::ifstream in(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "saved") << name;
    }
}

// A save that checked the file it loaded checks again right before it replaces it: a change by a
// writer that takes no lock (another program) is found then, and nothing is replaced.
TEST_F(ReplacementFileTest, FileChangedWhileASaveRunsIsNotReplaced) {
    for (const bool linked : {false, true}) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        Write("page.txt", "loaded");
        if (linked) fs::create_hard_link(Path("page.txt"), Path("link.txt"));
        CReplacementFile file(Path("page.txt"), FileStampOf(Path("page.txt")));
        ASSERT_TRUE(file.Write("mine", 4));
        Write("page.txt", "changed meanwhile");
        EXPECT_FALSE(file.Commit()) << linked;
        EXPECT_EQ(file.FailedStep(), EFileStep::Changed) << linked;
        EXPECT_EQ(Read("page.txt"), "changed meanwhile") << linked;
        EXPECT_EQ(Entries(), linked ? 2 : 1) << linked;
    }
}

namespace {

// Two saves of xFolder's page.txt at once, xRounds times, every other round over a file they
// loaded and otherwise where they loaded none: always one saves and the other finds its file.
void SaveTwiceAtOnce(const std::string& xFolder, int xRounds) {
    const std::string page = xFolder + "/page.txt";
    const std::string texts[] = {std::string(1 << 16, 'a'), std::string(1 << 16, 'b')};
    for (int round = 0; round < xRounds; ++round) {
        const bool existed = round % 2 == 0;
        if (existed) std::ofstream(page) << "loaded";
        const auto loaded = existed ? FileStampOf(page) : std::nullopt;
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        pid_t savers[2];
        for (int i = 0; i < 2; ++i) {
            savers[i] = ::fork();
            if (savers[i] == 0) {
                char go = 0;
                ::close(start[1]);
                const bool started = ::read(start[0], &go, 1) == 0; // both go when the pipe closes
                CReplacementFile file(page, loaded, EFileSync::Regenerable);
                const bool saved = started && file.Write(texts[i].data(), texts[i].size()) && file.Commit();
                ::_exit(saved ? 0 : file.FailedStep() == EFileStep::Changed ? 1 : 2);
            }
        }
        ::close(start[0]);
        ::close(start[1]);
        int ends[2] = {-1, -1};
        for (int i = 0; i < 2; ++i) {
            int status = -1;
            ASSERT_EQ(::waitpid(savers[i], &status, 0), savers[i]);
            ends[i] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        ASSERT_TRUE((ends[0] == 0 && ends[1] == 1) || (ends[0] == 1 && ends[1] == 0))
            << "round " << round << ": " << ends[0] << ", " << ends[1] << " (0 saved, 1 changed)";
        std::ifstream in(page, std::ios::binary);
        const std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(read, texts[ends[0] == 0 ? 0 : 1]) << "round " << round;
        ASSERT_EQ(OwnEntries(xFolder), 1) << "round " << round;
        fs::remove(page);
    }
}

} // namespace

// Two saves of one loaded file at once, many times over: the second waits for the first one's lock,
// finds its file there and replaces nothing, so that no text is lost unasked. So too for two saves
// that loaded no file (two Save as to one new name): the second finds the first one's file.
TEST_F(ReplacementFileTest, OfTwoSavesOfOneLoadedFileOnlyOneReplacesIt) {
    SaveTwiceAtOnce(m_Dir.string(), 120);
}

// So too on a USB stick through FUSE, which cannot refuse to rename over a file.
TEST_F(ReplacementFileTest, OnAStickTooOfTwoSavesOnlyOneReplacesIt) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    fs::create_directory(stick.Path("pages"));
    SaveTwiceAtOnce(stick.Path("pages"), 200);
}

// Where the file system cannot refuse to replace, a save that loaded no file claims the name
// first; when its rename then fails, the claim goes too, and nothing is left.
TEST_F(ReplacementFileTest, FailedSaveToANewNameLeavesNoClaim) {
    const std::optional<bool> refused =
        RunWithFailingCalls({{SYS_renameat2, EINVAL}, {SYS_renameat, EIO}}, [&] {
            CReplacementFile file(Path("new.txt"), std::nullopt);
            return !(file.Write("new", 3) && file.Commit()) && file.FailedStep() == EFileStep::Replace;
        });
    if (!refused) GTEST_SKIP() << kNoFailingCalls;
    EXPECT_TRUE(*refused);
    EXPECT_EQ(Entries(), 0);
}

// A file that goes between the save's look at it and its lock (the name empty for a moment while
// another save renames over it on a FUSE view) has changed: the save asks, it does not fail. Every
// open of a file, not of its place alone (O_PATH), finds it gone.
TEST_F(ReplacementFileTest, FileGoneBeforeItsLockIsAChange) {
    Write("page.txt", "loaded");
    const auto loaded = FileStampOf(Path("page.txt"));
    const std::optional<bool> changed = RunWithFailingCalls({{SYS_openat, ENOENT, 2, O_PATH}}, [&] {
        CReplacementFile file(Path("page.txt"), loaded);
        return file.FailedStep() == EFileStep::Changed && file.FailureReason().empty();
    });
    if (!changed) GTEST_SKIP() << kNoFailingCalls;
    EXPECT_TRUE(*changed);
    EXPECT_EQ(Read("page.txt"), "loaded");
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

namespace {

constexpr std::uint32_t kGames = 5;

// Every extended attribute of xPath with its value, the ACL among them, and the permission bits.
std::map<std::string, std::string> AttributesOf(const std::string& xPath) {
    std::map<std::string, std::string> attributes{{"mode", std::to_string(OwnershipOf(xPath).mode)}};
    char names[4096];
    const ssize_t size = ::listxattr(xPath.c_str(), names, sizeof names);
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        char value[4096];
        const ssize_t length = ::getxattr(xPath.c_str(), names + at, value, sizeof value);
        attributes[names + at] = std::string(value, static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    }
    return attributes;
}

} // namespace

// A page with an ACL that lets one more user write it, and an attribute of its own: a save keeps
// both, and widens no one's access, whether it renames or writes in place.
TEST_F(ReplacementFileTest, SaveKeepsTheAclAndTheExtendedAttributes) {
    const std::string acl =
        Acl({{0x01, 6, kNoId}, {0x02, 6, kGames}, {0x04, 4, kNoId}, {0x10, 6, kNoId}, {0x20, 4, kNoId}});
    for (const EFileSync sync : {EFileSync::Durable, EFileSync::Regenerable}) {
        for (const bool linked : {false, true}) {
            fs::remove_all(m_Dir);
            fs::create_directories(m_Dir);
            const std::string page = Write("page.txt", "previous");
            if (linked) fs::create_hard_link(page, Path("link.txt"));
            if (::setxattr(page.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
                ::setxattr(page.c_str(), "user.x", "1", 1, 0) != 0)
                GTEST_SKIP() << "the temporary folder keeps no ACL or attribute: " << std::strerror(errno);
            const auto before = AttributesOf(page);
            ASSERT_EQ(before.count("system.posix_acl_access"), 1u);
            CReplacementFile file(page, sync);
            ASSERT_TRUE(file.Write("new", 3) && file.Commit()) << file.FailureReason();
            EXPECT_EQ(AttributesOf(page), before) << linked;
            EXPECT_EQ(Read("page.txt"), "new");
            EXPECT_EQ(Entries(), linked ? 2 : 1);
        }
    }
}

// The kernel takes set-id bits (from a writer without the right to keep them) and a file capability
// (from any writer) away from a file as it is written: a save gives them after its last write,
// whether it renames or writes in place, and so does a write in place that fails midway and puts
// the old text back.
TEST_F(ReplacementFileTest, SaveKeepsWhatWritesTakeAway) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    // A capability to use raw sockets, effective (revision 2 of its stored form).
    const std::uint32_t capability[] = {0x02000001, 1u << 13, 0, 0, 0};
    const struct {
        mode_t mode;
        bool capable;
        uid_t saver;
    } cases[] = {{04755, false, kOtherOwner}, {02775, false, kOtherOwner}, {0755, true, 0}};
    fs::permissions(m_Dir, fs::perms::all);
    for (const auto& c : cases) {
        for (const auto& [linked, failing] : {std::pair{false, false}, {true, false}, {true, true}}) {
            const std::string page = Write("page.txt", "previous");
            if (linked) fs::create_hard_link(page, Path("link.txt"));
            ASSERT_EQ(::chown(page.c_str(), c.saver, kOtherGroup), 0);
            ASSERT_EQ(::chmod(page.c_str(), c.mode), 0);
            if (c.capable &&
                ::setxattr(page.c_str(), "security.capability", capability, sizeof capability, 0) != 0)
                GTEST_SKIP() << "the temporary folder keeps no capability: " << std::strerror(errno);
            const auto before = AttributesOf(page);
            const pid_t child = ::fork();
            if (child == 0) {
                const gid_t groups[] = {kOtherGroup};
                const bool other = c.saver == 0 || (::setgroups(1, groups) == 0 &&
                                                    ::setgid(kOtherGroup) == 0 && ::setuid(c.saver) == 0);
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{100, 100};
                if (failing) ::setrlimit(RLIMIT_FSIZE, &limit);
                const std::string text = failing ? std::string(1000, 'n') : "new";
                CReplacementFile file(page);
                const bool saved = file.Write(text.data(), text.size()) && file.Commit();
                ::_exit(other && saved != failing && file.PutBack() == failing ? 0 : 1);
            }
            int status = -1;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_EQ(status, 0) << c.mode << " " << linked << failing;
            EXPECT_EQ(AttributesOf(page), before) << c.mode << " " << linked << failing;
            EXPECT_EQ(Read("page.txt"), failing ? "previous" : "new");
            EXPECT_EQ(Entries(), linked ? 2 : 1);
            fs::remove(Path("link.txt"));
            fs::remove(page);
        }
    }
}

// A folder whose default ACL lets another user in gives each new file an ACL of its own: the file
// a save puts in an old one's place has none the old one lacked.
TEST_F(ReplacementFileTest, SaveGivesNoAclTheOldFileLacked) {
    const std::string page = Write("page.txt", "previous");
    ASSERT_EQ(::chmod(page.c_str(), 0640), 0);
    const std::string folderAcl =
        Acl({{0x01, 7, kNoId}, {0x02, 7, kGames}, {0x04, 5, kNoId}, {0x10, 7, kNoId}, {0x20, 0, kNoId}});
    if (::setxattr(m_Dir.c_str(), "system.posix_acl_default", folderAcl.data(), folderAcl.size(), 0) != 0)
        GTEST_SKIP() << "the temporary folder keeps no ACL: " << std::strerror(errno);
    const auto before = AttributesOf(page);
    CReplacementFile file(page);
    ASSERT_TRUE(file.Write("new", 3) && file.Commit()) << file.FailureReason();
    EXPECT_EQ(AttributesOf(page), before);
    EXPECT_EQ(Read("page.txt"), "new");
}

// A file whose ACL keeps its own group out: neither the new file of a save nor the copy a write in
// place keeps lets that group in on the way, as a member who opens every file of the folder finds.
TEST_F(ReplacementFileTest, ASaveNeverLetsInTheGroupAnAclKeepsOut) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    const std::string page = Write("page.txt", "secret");
    ASSERT_EQ(::chown(page.c_str(), 0, kOtherGroup), 0);
    const std::string acl =
        Acl({{0x01, 6, kNoId}, {0x02, 4, 1}, {0x04, 0, kNoId}, {0x10, 4, kNoId}, {0x20, 0, kNoId}});
    if (::setxattr(page.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "the temporary folder keeps no ACL: " << std::strerror(errno);
    fs::permissions(m_Dir, fs::perms::all);
    int stop[2];
    ASSERT_EQ(::pipe(stop), 0);
    const pid_t member = ::fork();
    if (member == 0) {
        ::close(stop[1]);
        const gid_t groups[] = {kOtherGroup};
        if (::setgroups(1, groups) != 0 || ::setgid(kOtherGroup) != 0 || ::setuid(kOtherOwner) != 0)
            ::_exit(2);
        int opened = 0;
        pollfd stopped{stop[0], POLLIN, 0};
        while (::poll(&stopped, 1, 0) == 0) {
            DIR* folder = ::opendir(m_Dir.c_str());
            while (const dirent* entry = folder ? ::readdir(folder) : nullptr) {
                const std::string name = entry->d_name;
                const int file = name == "." || name == ".." ? -1 : ::open((m_Dir / name).c_str(), O_RDONLY);
                if (file >= 0 && ::close(file) == 0) ++opened;
            }
            if (folder) ::closedir(folder);
        }
        ::_exit(opened > 0 ? 1 : 0);
    }
    ::close(stop[0]);
    for (int save = 0; save < 200; ++save) {
        if (save == 100) fs::create_hard_link(page, Path("link.txt"));
        CReplacementFile file(page, EFileSync::Regenerable);
        EXPECT_TRUE(file.Write("new secret", 10) && file.Commit()) << file.FailureReason();
    }
    ::close(stop[1]);
    int status = -1;
    ASSERT_EQ(::waitpid(member, &status, 0), member);
    EXPECT_EQ(status, 0) << "a member of the group opened a file of the save";
    EXPECT_EQ(Read("link.txt"), "new secret");
}

// Where an attribute cannot be given to a new file, the file is written in place and keeps it.
TEST_F(ReplacementFileTest, FileWhoseAttributeCannotBeGivenIsWrittenInPlace) {
    const std::string page = Write("page.txt", "previous");
    if (::setxattr(page.c_str(), "user.x", "1", 1, 0) != 0)
        GTEST_SKIP() << "the temporary folder keeps no attribute: " << std::strerror(errno);
    const auto before = AttributesOf(page);
    struct stat old {};
    ASSERT_EQ(::stat(page.c_str(), &old), 0);
    const std::optional<bool> saved = RunWithFailingCalls({{SYS_fsetxattr, EPERM}}, [&] {
        CReplacementFile file(page);
        return file.Write("new", 3) && file.Commit();
    });
    if (!saved) GTEST_SKIP() << kNoFailingCalls;
    EXPECT_TRUE(*saved);
    EXPECT_EQ(AttributesOf(page), before);
    EXPECT_EQ(Read("page.txt"), "new");
    struct stat now {};
    ASSERT_EQ(::stat(page.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino) << "written in place";
    EXPECT_EQ(Entries(), 1);
}

// A USB stick as fusefat mounts it keeps no modes and no attributes, refuses to set them, and
// cannot cut a file to a size: what a new file has there is what the old one has, so each save and
// each run of a site replaces its files whole, and leaves nothing beside them.
TEST_F(ReplacementFileTest, SavesAgainOnVfatThroughFuse) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    for (const EFileSync sync : {EFileSync::Durable, EFileSync::Regenerable}) {
        for (const std::string text :
             {"a first text of some length", "shorter", "a text that is longer again"}) {
            CReplacementFile file(stick.Path("page.html"), sync);
            EXPECT_TRUE(file.Write(text.data(), text.size()) && file.Commit())
                << text << ": " << file.FailureReason();
            std::ifstream in(stick.Path("page.html"), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
            EXPECT_EQ(std::distance(fs::directory_iterator(stick.Path()), fs::directory_iterator()), 1);
        }
    }
}

// Where a failed write may show only at the close (a FUSE view of a stick here, whose closes are
// made to fail as a full or vanished remote fails them, and whose sync may do nothing), a new file
// the close refuses never takes the old one's place, durable or not.
TEST_F(ReplacementFileTest, ANewFileTheCloseRefusesIsNotPutInPlace) {
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    const std::string page = stick.Path("page.html");
    for (const EFileSync sync : {EFileSync::Durable, EFileSync::Regenerable}) {
        fs::remove(page);
        std::ofstream(page, std::ios::binary) << "previous";
        const std::optional<bool> refused = RunWithFailingCalls({{SYS_close, EIO}}, [&] {
            CReplacementFile file(page, sync);
            return !(file.Write("a new text", 10) && file.Commit()) && file.FailedStep() == EFileStep::Write;
        });
        EXPECT_TRUE(refused.value_or(false)) << static_cast<int>(sync);
        RemoveLeftovers(*HoldFolder(stick.Path()));
        std::ifstream in(page, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "previous");
        EXPECT_EQ(std::distance(fs::directory_iterator(stick.Path()), fs::directory_iterator()), 1);
    }
}

namespace {

// A save in another process, started before any lock is held, so that it shares none of the
// holder's pipes: it waits to be let go, says when its wait for the lock begins, and ends with 0
// where xSave answered true.
class WaitingSaver {
public:
    explicit WaitingSaver(const std::function<bool()>& xSave) {
        EXPECT_EQ(::pipe(m_Go), 0);
        EXPECT_EQ(::pipe(m_Waiting), 0);
        m_Saver = ::fork();
        if (m_Saver != 0) {
            ::close(m_Go[0]);
            ::close(m_Waiting[1]);
            return;
        }
        char start = 0;
        if (::read(m_Go[0], &start, 1) != 1) ::_exit(2);
        CountingWait wait;
        wait.m_Sleeps = true;
        wait.m_AtPause = [&](int xPause) {
            if (xPause == 1 && ::write(m_Waiting[1], "w", 1) != 1) ::_exit(2);
        };
        const CLockWaitScope scope(wait);
        ::_exit(xSave() ? 0 : 1);
    }
    WaitingSaver(const WaitingSaver&) = delete;
    WaitingSaver& operator=(const WaitingSaver&) = delete;
    ~WaitingSaver() {
        if (m_Saver > 0) ExitWithin(0);
    }

    /// Lets the save go; true once it waits for the lock.
    bool GoAndWait() {
        char seen = 0;
        const bool waits = ::write(m_Go[1], "g", 1) == 1 && ::read(m_Waiting[0], &seen, 1) == 1;
        ::close(m_Go[1]);
        ::close(m_Waiting[0]);
        return waits;
    }
    /// Its exit status once it ends, within xSeconds; -1 where it had to be killed.
    int ExitWithin(int xSeconds) {
        int status = 0;
        for (int waited = 0; waited < xSeconds * 100; ++waited, ::usleep(10000))
            if (::waitpid(m_Saver, &status, WNOHANG) == m_Saver)
                return Ended(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        ::kill(m_Saver, SIGKILL);
        ::waitpid(m_Saver, &status, 0);
        return Ended(-1);
    }

private:
    int Ended(int xStatus) {
        m_Saver = -1;
        return xStatus;
    }

    int m_Go[2] = {-1, -1};
    int m_Waiting[2] = {-1, -1};
    pid_t m_Saver = -1;
};

} // namespace

// A writer in place takes the file's lock before it touches the file: while another writer holds
// it, the writer is seen waiting and the file is as the first left it; once it is free, the
// writer writes its whole text. So two writers of one hard-linked file never interleave.
TEST_F(ReplacementFileTest, TwoWritersInPlaceNeverInterleave) {
    const std::string text(3 << 20, 'a');
    Write("page.txt", "previous");
    fs::create_hard_link(Path("page.txt"), Path("link.txt"));
    WaitingSaver second([&] {
        CReplacementFile file(Path("page.txt"), EFileSync::Regenerable);
        return file.Write(text.data(), text.size()) && file.Commit();
    });
    HeldLock first(Path("page.txt"));
    EXPECT_TRUE(second.GoAndWait()) << "the second writer never waited for the lock";
    EXPECT_TRUE(Read("link.txt") == "previous") << Read("link.txt").size() << " bytes while locked";
    EXPECT_EQ(Entries(), 2) << "no copy before the lock is taken";
    first.Release();
    EXPECT_EQ(second.ExitWithin(60), 0);
    EXPECT_TRUE(Read("link.txt") == text) << Read("link.txt").size() << " bytes";
    EXPECT_EQ(Entries(), 2);
}

// Another program that keeps the file locked (flock -x page.txt sleep 600): a save that checks the
// file it loaded, and a write in place, wait for the lock only as long as the thread's wait lets
// them, then fail as Locked and leave everything as it was.
TEST_F(ReplacementFileTest, ASaveOfAFileAnotherProgramKeepsLockedGivesUpAndLeavesIt) {
    const struct { bool loaded, linked; } cases[] = {{true, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        const std::string page = Write("page.txt", "previous");
        if (c.linked) fs::create_hard_link(page, Path("link.txt"));
        const HeldLock holder(page);
        CountingWait wait;
        wait.m_GiveUpAt = 2;
        const CLockWaitScope scope(wait);
        std::optional<CReplacementFile> file;
        if (c.loaded)
            file.emplace(page, FileStampOf(page));
        else
            file.emplace(page, EFileSync::Regenerable);
        EXPECT_FALSE(file->Write("new", 3) && file->Commit()) << c.loaded << c.linked;
        EXPECT_EQ(file->FailedStep(), EFileStep::Locked) << c.loaded << c.linked;
        EXPECT_FALSE(file->WrittenStamp());
        EXPECT_EQ(wait.m_Begun, 1);
        EXPECT_EQ(wait.m_Ended, 1);
        EXPECT_EQ(Read("page.txt"), "previous");
        EXPECT_EQ(Entries(), c.linked ? 2 : 1);
    }
}

// A writer killed while it writes in place (here by the file-size limit) leaves its file torn;
// once it was killed while it copied, the file is whole and there is no copy to name, the
// temporary file going with the next clean-up. Otherwise the copy holds the whole old text and
// is found as left, once.
TEST_F(ReplacementFileTest, AWriterKilledInPlaceLeavesAWholeCopyOrNone) {
    const std::string old(100000, 'o');
    const struct {
        std::size_t limit;
        bool copied;
    } cases[] = {{150000, true}, {50000, false}};
    for (const auto& c : cases) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        const std::string page = Write("page.txt", old);
        fs::create_hard_link(page, Path("link.txt"));
        const pid_t writer = ::fork();
        if (writer == 0) {
            const rlimit noCore{0, 0};
            const rlimit limit{c.limit, c.limit};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const std::string text(200000, 'n');
            CReplacementFile file(page);
            ::_exit(file.Write(text.data(), text.size()) && file.Commit() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        RemoveLeftovers(*HoldFolder(m_Dir.string()));
        const std::vector<RKeptCopy> left = LeftCopiesOf(page);
        EXPECT_TRUE(LeftCopiesOf(page).empty()) << "named once";
        if (!c.copied) {
            EXPECT_TRUE(left.empty());
            EXPECT_EQ(Read("page.txt"), old);
            EXPECT_EQ(Entries(), 2);
            continue;
        }
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].File, page);
        EXPECT_EQ(left[0].Copy.rfind(page + ".quill-old-", 0), 0u) << left[0].Copy;
        EXPECT_EQ(Read(fs::path(left[0].Copy).filename()), old);
        EXPECT_EQ(Entries(), 3);
    }
}

// A user who may write a file but not its folder cannot have a whole new file made beside it:
// the save is refused as such, naming the folder, and the file is left as it was.
TEST_F(ReplacementFileTest, FileInAFolderThatCannotBeWrittenIsLeftAsItWas) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    const std::string page = Write("page.txt", "previous");
    ASSERT_EQ(::chmod(page.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(m_Dir.c_str(), 0755), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool other = ::setgid(kOtherGroup) == 0 && ::setuid(kOtherOwner) == 0;
        CReplacementFile file(page);
        const bool refused = !(file.Write("new", 3) && file.Commit()) &&
                             file.FailedStep() == EFileStep::Folder &&
                             file.FailureReason() == "Permission denied" && file.Folder() == m_Dir.string();
        ::_exit(other && refused ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read("page.txt"), "previous");
    EXPECT_EQ(Entries(), 1);
}

// A file mounted over its name, as a container's volume of one file is, cannot be renamed over: a
// save writes it in place, a page too, and the mount stays.
TEST_F(ReplacementFileTest, AFileMountedOverItsNameIsWrittenInPlace) {
    fs::create_directories(m_Dir / "host");
    fs::create_directories(m_Dir / "box");
    const std::string host = Write("host/page.txt", "host text");
    const std::string page = Path("box/page.txt");
    const BindMount mount(host, page);
    if (!mount.Reason().empty()) GTEST_SKIP() << mount.Reason();
    const struct {
        bool loaded;
        EFileSync sync;
        std::string text;
    } cases[] = {
        {true, EFileSync::Durable, "saved by the editors"},
        {false, EFileSync::Regenerable, "written by the run"},
    };
    for (const auto& c : cases) {
        CReplacementFile file =
            c.loaded ? CReplacementFile(page, FileStampOf(page), c.sync) : CReplacementFile(page, c.sync);
        EXPECT_TRUE(file.Write(c.text.data(), c.text.size()) && file.Commit())
            << c.text << ": " << file.FailureReason();
        EXPECT_EQ(Read("host/page.txt"), c.text);
        EXPECT_EQ(file.WrittenStamp(), FileStampOf(page)) << c.text;
        EXPECT_TRUE(IsMountedOver(AT_FDCWD, page));
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir / "box"), fs::directory_iterator()), 1);
    }
}

// A file of a USB stick through FUSE (fusefat) mounted over its name is written in place. That
// file system takes a cut to a shorter length, and the writes after it, with success, and keeps
// neither: a shorter text is never called saved, and the file keeps its old text whole.
TEST_F(ReplacementFileTest, AShorterTextThatAStickDidNotTakeIsNoSave) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    const std::string old = "the old text, longer than the new one";
    std::ofstream(stick.Path("page.txt")) << old;
    fs::create_directories(m_Dir / "box");
    const std::string page = Path("box/page.txt");
    const BindMount mount(stick.Path("page.txt"), page);
    if (!mount.Reason().empty()) GTEST_SKIP() << mount.Reason();
    CReplacementFile file(page, FileStampOf(page));
    const bool saved = file.Write("short", 5) && file.Commit();
    std::ifstream in(stick.Path("page.txt"));
    const std::string now(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(saved, now == "short") << "saved: " << saved << ", the file now: " << now;
    if (!saved) {
        EXPECT_EQ(file.FailedStep(), EFileStep::Write);
        EXPECT_TRUE(file.PutBack());
        EXPECT_EQ(now, old);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir / "box"), fs::directory_iterator()), 1);
}

// A writer killed while it wrote such a file in place left its copy beside the mount point, in the
// container's folder: the copy found says so. The writer is killed once its copy is there.
TEST_F(ReplacementFileTest, ACopyBesideAMountPointIsFoundAsSuch) {
    fs::create_directories(m_Dir / "host");
    fs::create_directories(m_Dir / "box");
    const std::string host = Write("host/page.txt", "");
    const std::string page = Path("box/page.txt");
    const BindMount mount(host, page);
    if (!mount.Reason().empty()) GTEST_SKIP() << mount.Reason();
    std::vector<RKeptCopy> left;
    for (int round = 0; round < 20 && left.empty(); ++round) {
        Write("host/page.txt", std::string(8 << 20, 'o'));
        const pid_t writer = ::fork();
        if (writer == 0) {
            const std::string text(8 << 20, 'n');
            CReplacementFile file(page, EFileSync::Regenerable);
            ::_exit(file.Write(text.data(), text.size()) && file.Commit() ? 0 : 1);
        }
        for (bool copied = false; !copied && ::waitpid(writer, nullptr, WNOHANG) == 0;)
            for (const fs::directory_entry& entry : fs::directory_iterator(m_Dir / "box"))
                copied = copied || entry.path().filename().string().find(".quill-old-") != std::string::npos;
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        left = LeftCopiesOf(page);
    }
    ASSERT_EQ(left.size(), 1u) << "no writer was killed while its copy was there";
    EXPECT_TRUE(left[0].BesideMount);
    EXPECT_EQ(left[0].Copy.rfind(page + ".quill-old-", 0), 0u) << left[0].Copy;
    fs::remove(left[0].Copy);
}

namespace {

// Whether the user xUser, of the groups xGroups (the first its own), can open xPath for reading, as
// a child process finds; nothing where it cannot become that user.
std::optional<bool> ReadsAs(const std::string& xPath, uid_t xUser, const std::vector<gid_t>& xGroups) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(xGroups.size(), xGroups.data()) != 0 || ::setgid(xGroups[0]) != 0 ||
            ::setuid(xUser) != 0)
            ::_exit(2);
        ::_exit(::open(xPath.c_str(), O_RDONLY) >= 0 ? 0 : 1);
    }
    int status = -1;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// The user xUser, of the groups xGroups, saves a long text over xPage, which is written in place,
// and both the write and putting the old text back fail midway, as do the calls xAlso: true where
// the save failed and kept a copy of the old text.
bool SaveFailsAs(const std::string& xPage, uid_t xUser, const std::vector<gid_t>& xGroups,
                 std::vector<TFailingCall> xAlso = {}) {
    const std::string text(100000, 'n');
    xAlso.emplace_back(SYS_ftruncate, EIO);
    return RunWithFailingCalls(xAlso,
                               [&] {
                                   if (::setgroups(xGroups.size(), xGroups.data()) != 0 ||
                                       ::setgid(xGroups[0]) != 0 || ::setuid(xUser) != 0)
                                       return false;
                                   std::signal(SIGXFSZ, SIG_IGN);
                                   const rlimit limit{50000, 50000};
                                   ::setrlimit(RLIMIT_FSIZE, &limit);
                                   CReplacementFile file(xPage);
                                   return !(file.Write(text.data(), text.size()) && file.Commit()) &&
                                          !file.KeptCopy().empty();
                               })
        .value_or(false);
}

} // namespace

// The setgid folder of a team: a member saves a page its owner keeps (mode 0660, group team), hard
// linked, and the write fails midway and cannot be put back. The copy left of its old text is the
// member's, but its owner and the team can read it, and no one else.
TEST_F(ReplacementFileTest, ACopyOfAnotherOwnersFileCanBeReadByTheFilesReaders) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    if (const std::string why = WhyNoAcl(); !why.empty()) GTEST_SKIP() << why;
    constexpr uid_t kOwner = 61001, kMember = 61002, kTeamMate = 61003, kOutsider = 61004;
    constexpr gid_t kTeam = 61000, kOwnGroup = 61005;
    ASSERT_EQ(::chown(m_Dir.c_str(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(m_Dir.c_str(), 02775), 0);
    const std::string page = Write("page.txt", "previous");
    fs::create_hard_link(page, Path("link.txt"));
    ASSERT_EQ(::chown(page.c_str(), kOwner, kTeam), 0);
    ASSERT_EQ(::chmod(page.c_str(), 0660), 0);
    ASSERT_TRUE(SaveFailsAs(page, kMember, {kTeam})) << "the save fails and leaves a copy";
    const std::vector<RKeptCopy> copies = LeftCopiesOf(page);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(OwnershipOf(copies[0].Copy).owner, kMember);
    const struct {
        uid_t user;
        gid_t group;
        bool reads;
    } readers[] = {{kOwner, kOwnGroup, true}, {kTeamMate, kTeam, true}, {kOutsider, kOwnGroup, false}};
    for (const auto& reader : readers)
        EXPECT_EQ(ReadsAs(copies[0].Copy, reader.user, {reader.group}), reader.reads)
            << "user " << reader.user << (reader.reads ? " reads" : " does not read");
}

// A user outside a file's group who may write it, through an ACL entry or through its mode, saves
// it in place (it is hard linked), and the write fails midway and cannot be put back. The copy left
// of its old text is the saver's, in the saver's group, which the file's group cannot be given to;
// yet its owner reads it, and everyone else exactly where they read the file: the file's group as
// the file lets it, whether or not they share the saver's group, and the others as the file lets
// them. Where the copy can be given no ACL, a file open to all is read through its others.
TEST_F(ReplacementFileTest, ACopyInTheSaversGroupLetsInWhomTheFileLetsIn) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    if (const std::string why = WhyNoAcl(); !why.empty()) GTEST_SKIP() << why;
    constexpr uid_t kOwner = 61011, kSaver = 61012, kTeamMate = 61013, kOutsider = 61014;
    constexpr gid_t kTeam = 61010, kSaversGroup = 61015, kOwnGroup = 61016;
    fs::permissions(m_Dir, fs::perms::all);
    // clang-format off
    const struct {
        const char* how;
        std::string acl; // empty: the mode alone lets the saver write
        mode_t mode;
        bool teamReads, othersRead;
        std::vector<TFailingCall> noAcl; // the calls that fail where no ACL is kept
    } cases[] = {
        {"an ACL entry, the group reads",
         Acl({{kAclOwner, 6, kNoId}, {kAclUser, 6, kSaver}, {kAclOwningGroup, 4, kNoId}, {kAclMask, 6, kNoId},
              {kAclOthers, 0, kNoId}}), 0, true, false, {}},
        {"an ACL entry, the others read",
         Acl({{kAclOwner, 6, kNoId}, {kAclUser, 6, kSaver}, {kAclOwningGroup, 0, kNoId}, {kAclMask, 6, kNoId},
              {kAclOthers, 4, kNoId}}), 0, false, true, {}},
        {"mode 0666", "", 0666, true, true, {}},
        {"mode 0606", "", 0606, false, true, {}},
        {"mode 0666, where no ACL is kept", "", 0666, true, true, {{SYS_fsetxattr, EOPNOTSUPP}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string page = Write("page.txt", "previous");
        fs::create_hard_link(page, Path("link.txt"));
        ASSERT_EQ(::chown(page.c_str(), kOwner, kTeam), 0);
        if (c.acl.empty())
            ASSERT_EQ(::chmod(page.c_str(), c.mode), 0);
        else
            ASSERT_EQ(::setxattr(page.c_str(), "system.posix_acl_access", c.acl.data(), c.acl.size(), 0), 0);
        ASSERT_TRUE(SaveFailsAs(page, kSaver, {kSaversGroup}, c.noAcl))
            << c.how << ": the save fails, with a copy";
        const std::vector<RKeptCopy> copies = LeftCopiesOf(page);
        ASSERT_EQ(copies.size(), 1u) << c.how;
        EXPECT_EQ(OwnershipOf(copies[0].Copy).group, kSaversGroup) << c.how;
        EXPECT_EQ(AttributesOf(copies[0].Copy).count("system.posix_acl_access"), c.noAcl.empty() ? 1u : 0u)
            << c.how;
        // A member of the saver's group alone reads the copy only where both the file's group and
        // its others read the file: the copy's group may hold members of the file's group whom the
        // file keeps out, so it gets no more than either.
        const struct {
            uid_t user;
            std::vector<gid_t> groups;
            bool reads, readsCopy;
        } readers[] = {{kOwner, {kOwnGroup}, true, true},
                       {kTeamMate, {kTeam}, c.teamReads, c.teamReads},
                       {kTeamMate, {kTeam, kSaversGroup}, c.teamReads, c.teamReads},
                       {kOutsider, {kOwnGroup}, c.othersRead, c.othersRead},
                       {kOutsider, {kSaversGroup}, c.othersRead, c.teamReads && c.othersRead}};
        for (const auto& reader : readers) {
            const std::string who =
                std::string(c.how) + ", user " + std::to_string(reader.user) + " of groups";
            std::string groups;
            for (const gid_t group : reader.groups)
                groups += " " + std::to_string(group);
            EXPECT_EQ(ReadsAs(page, reader.user, reader.groups), reader.reads)
                << who << groups << ", the file";
            EXPECT_EQ(ReadsAs(copies[0].Copy, reader.user, reader.groups), reader.readsCopy)
                << who << groups << ", the copy";
        }
        fs::remove(copies[0].Copy);
        fs::remove(Path("link.txt"));
        fs::remove(page);
    }
}

// Another program that holds a kernel lease on the file and never answers its break (Samba's
// oplocks, an NFS server's delegations): a save neither waits the kernel's 45 s for it nor writes
// past it, but tries again within its one bound and fails as Locked, leaving the file as it was. A
// holder that answers lets go, and the save goes on. A rename opens nothing, and so breaks no lease.
TEST_F(ReplacementFileTest, ASaveOfAFileUnderAnotherProgramsLeaseWaitsOnlyWithinItsBound) {
    const struct {
        int lease;
        bool answers, loaded, linked, saved;
    } cases[] = {
        {F_WRLCK, false, true, false, false}, {F_WRLCK, true, true, false, true},
        {F_RDLCK, false, true, true, false},  {F_RDLCK, false, false, true, false},
        {F_WRLCK, true, false, true, true},   {F_WRLCK, false, false, false, true},
    };
    for (const auto& c : cases) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        const std::string page = Write("page.txt", "previous");
        if (c.linked) fs::create_hard_link(page, Path("link.txt"));
        const auto loaded = FileStampOf(page);
        const HeldLease lease(page, c.lease, c.answers);
        if (!lease.Reason().empty()) GTEST_SKIP() << lease.Reason();
        CountingWait wait;
        wait.m_Sleeps = true;
        wait.m_GiveUpAt = 4;
        const CLockWaitScope scope(wait);
        std::optional<CReplacementFile> file;
        if (c.loaded)
            file.emplace(page, loaded);
        else
            file.emplace(page, EFileSync::Regenerable);
        const std::string which = std::to_string(&c - cases);
        EXPECT_EQ(file->Write("new", 3) && file->Commit(), c.saved) << which;
        EXPECT_EQ(file->FailedStep(), c.saved ? EFileStep::None : EFileStep::Locked) << which;
        EXPECT_EQ(Read("page.txt"), c.saved ? "new" : "previous") << which;
        EXPECT_LE(wait.m_Pauses.size(), 4u) << which;
        EXPECT_EQ(Entries(), c.linked ? 2 : 1) << which;
    }
}

// Another program keeps the file locked for half the bound and then lets go, and yet another holds
// a read lease on it that it never answers: the save's lock waits for the first, and its open for
// writing in place for the second, and together they wait within the save's one bound, never one
// bound each; the save then fails as Locked and leaves the file as it was. What the save does between
// the two waits (a durable one syncs its new file first, which a busy disk makes slow; here the end
// of the first wait takes the whole bound) is no wait, and spends none of it. So for a file with
// other names, locked and opened by the write in place itself, and for a loaded file mounted over its
// name, locked by the save and handed on to the write in place that opens it.
TEST_F(ReplacementFileTest, EveryWaitOfOneSaveSharesItsOneBound) {
    const std::string host = Write("host.txt", "previous");
    fs::create_directories(m_Dir / "box");
    const std::string mounted = Path("box/page.txt");
    const BindMount mount(host, mounted);
    if (!mount.Reason().empty()) GTEST_SKIP() << mount.Reason();
    const std::string linked = Write("page.txt", "previous");
    fs::create_hard_link(linked, Path("link.txt"));
    const int releasedAt = static_cast<int>(kLockLimit / kLockRetry / 2);
    const struct {
        std::string page, held;
        bool loaded;
    } cases[] = {{linked, linked, false}, {mounted, host, true}};
    for (const auto& c : cases) {
        // The lease's holder is made first: a holder inherits the ends of the pipes of those made
        // before it, and one of them could not be let go of while it lives.
        const HeldLease lease(c.held, F_RDLCK, false);
        if (!lease.Reason().empty()) GTEST_SKIP() << lease.Reason();
        HeldLock holder(c.held);
        CountingWait wait;
        wait.m_AtPause = [&](int xPause) {
            if (xPause == releasedAt) holder.Release();
        };
        wait.m_AtEnd = [](int xWait) {
            if (xWait == 1) std::this_thread::sleep_for(kLockLimit);
        };
        const CLockWaitScope scope(wait);
        std::optional<CReplacementFile> file;
        if (c.loaded)
            file.emplace(c.page, FileStampOf(c.page));
        else
            file.emplace(c.page, EFileSync::Regenerable);
        EXPECT_FALSE(file->Write("new", 3) && file->Commit()) << c.page;
        EXPECT_EQ(file->FailedStep(), EFileStep::Locked) << c.page;
        EXPECT_EQ(wait.m_Begun, 2) << c.page << ": a wait for the lock, then one for the lease";
        EXPECT_GT(wait.m_Pauses.size(), static_cast<std::size_t>(releasedAt)) << c.page;
        std::chrono::milliseconds asked{0};
        for (const std::chrono::milliseconds pause : wait.m_Pauses)
            asked += pause;
        EXPECT_LE(asked, kLockLimit) << c.page << ": " << wait.m_Pauses.size() << " pauses";
        std::ifstream in(c.held, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "previous") << c.page;
    }
    EXPECT_EQ(Entries(), 4) << "the host file, the folder of its mount, the page and its link";
}

// Another user of a shared group folder swaps a hard-linked page for a FIFO while a save waits for
// the page's lock: the save finds another file in the name once the lock is free, looks at it, and
// refuses it without ever opening it (opening a FIFO waits for a writer without end).
TEST_F(ReplacementFileTest, AFifoSwappedInWhileASaveWaitsIsRefusedUnopened) {
    const std::string page = Write("page.txt", "previous");
    fs::create_hard_link(page, Path("link.txt"));
    WaitingSaver saver([&] {
        CReplacementFile file(page, EFileSync::Regenerable);
        return !(file.Write("new", 3) && file.Commit()) && file.FailedStep() == EFileStep::Open &&
               file.NotRegular();
    });
    HeldLock holder(page);
    EXPECT_TRUE(saver.GoAndWait()) << "the save never waited for the lock";
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::rename(Path("pipe"), page);
    holder.Release();
    EXPECT_EQ(saver.ExitWithin(10), 0) << "the save hangs on the FIFO, or was not refused";
    EXPECT_EQ(Read("link.txt"), "previous");
    EXPECT_TRUE(fs::is_fifo(page));
    EXPECT_EQ(Entries(), 2) << "no copy is left";
}

// A file of a USB stick (vfat through FUSE) mounted over its name in a folder of the disk is judged
// by its own file system's record, not its folder's: its write in place is done only once the close
// took it, as that file system may show a failed write only then. With every close refused, the
// write fails and its copy (beside the mount point, on the disk) keeps the old text whole.
TEST_F(ReplacementFileTest, AFileMountedOverItsNameIsJudgedByItsOwnFileSystem) {
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    std::ofstream(stick.Path("page.txt")) << "previous";
    fs::create_directories(m_Dir / "box");
    const std::string page = Path("box/page.txt");
    const BindMount mount(stick.Path("page.txt"), page);
    if (!mount.Reason().empty()) GTEST_SKIP() << mount.Reason();
    const std::optional<bool> refused = RunWithFailingCalls({{SYS_close, EIO}}, [&] {
        CReplacementFile file(page, FileStampOf(page));
        return !(file.Write("a new text", 10) && file.Commit()) && file.FailedStep() == EFileStep::Write &&
               file.FailureReason() == "Input/output error";
    });
    EXPECT_TRUE(refused.value_or(false));
    bool whole = Read("box/page.txt") == "previous";
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Dir / "box")) {
        if (entry.path() == page) continue;
        whole = whole || Read("box/" + entry.path().filename().string()) == "previous";
        fs::remove(entry.path());
    }
    EXPECT_TRUE(whole) << "the old text stays whole, in the file or its copy";
}

// A file of a USB stick (exFAT through FUSE) mounted over its name in a folder of the disk, as a
// container's volume of one file is, mounted anew once the kernel forgot it (the container started
// again): the stick numbers it anew, though nothing changed. A save that loaded it before judges it
// by the stick's record, on which a new number is no change, not by its folder's, on which it would
// be one: it saves, and a change by another program is still found.
TEST_F(ReplacementFileTest, AFileMountedAnewWithANewNumberIsNoChangeWhereItsOwnFileSystemSaysSo) {
    const FuseExfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no exFAT folder: " << stick.Reason();
    const std::string host = stick.Path("page.txt");
    std::ofstream(host) << "loaded";
    fs::create_directories(m_Dir / "box");
    const std::string page = Path("box/page.txt");
    std::optional<RFileStamp> loaded;
    {
        const BindMount first(host, page);
        if (!first.Reason().empty()) GTEST_SKIP() << first.Reason();
        loaded = FileStampOf(page);
    }
    ASSERT_TRUE(loaded);
    if (const std::string why =
            ForgetInodesUntil([&] { return FileStampOf(host)->Number != loaded->Number; });
        !why.empty())
        GTEST_SKIP() << why;
    const BindMount again(host, page);
    ASSERT_EQ(again.Reason(), "");
    ASSERT_NE(FileStampOf(page)->Number, loaded->Number) << "the file mounted anew has a new number";
    CReplacementFile file(page, loaded);
    EXPECT_TRUE(file.Write("saved", 5) && file.Commit())
        << "step " << int(file.FailedStep()) << ": " << file.FailureReason();
    std::ifstream in(host, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "saved");

    std::ofstream(page) << "changed elsewhere";
    CReplacementFile refused(page, file.WrittenStamp());
    EXPECT_FALSE(refused.Write("mine", 4) && refused.Commit());
    EXPECT_EQ(refused.FailedStep(), EFileStep::Changed);
}

// A write in place that waits for another program's read lease on the file it locked and checked
// writes that file or nothing: another program's save that took the name meanwhile is left whole.
TEST_F(ReplacementFileTest, ASaveThatWaitsForALeaseNeverWritesTheFileThatTookTheName) {
    const std::string page = Write("page.txt", "previous");
    fs::create_hard_link(page, Path("link.txt"));
    const std::optional<RFileStamp> loaded = FileStampOf(page);
    const HeldLease lease(page, F_RDLCK, false);
    if (!lease.Reason().empty()) GTEST_SKIP() << lease.Reason();
    const std::string other = Write("other.txt", "another program's save");
    CountingWait wait;
    wait.m_GiveUpAt = 3;
    wait.m_AtPause = [&](int xPause) {
        if (xPause == 1) fs::rename(other, page);
    };
    const CLockWaitScope scope(wait);
    CReplacementFile file(page, loaded);
    EXPECT_FALSE(file.Write("new", 3) && file.Commit());
    EXPECT_EQ(Read("page.txt"), "another program's save");
    EXPECT_EQ(Read("link.txt"), "previous");
}

// A write in place writes the very file it locked and checked. Another program's save takes the name
// (renamed over the file) while the write waits for a read lease on the file: for a save that loaded
// the file, that is a change on disk, and nothing is written; a run's page starts again on the file
// that has the name now, which it locks, checks and writes. The file first locked, and so its other
// name, keeps its old text either way.
TEST_F(ReplacementFileTest, AWriteInPlaceWritesTheFileItCheckedOrStartsAgain) {
    for (const bool loaded : {true, false}) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        const std::string page = Write("page.txt", "previous");
        fs::create_hard_link(page, Path("link.txt"));
        const std::optional<RFileStamp> stamp = FileStampOf(page);
        std::optional<HeldLease> lease;
        lease.emplace(page, F_RDLCK, false);
        if (!lease->Reason().empty()) GTEST_SKIP() << lease->Reason();
        const std::string other = Write("other.txt", "another program's save");
        CountingWait wait;
        wait.m_AtPause = [&](int xPause) {
            if (xPause == 1) fs::rename(other, page);
            if (xPause == 2) lease.reset();
        };
        const CLockWaitScope scope(wait);
        std::optional<CReplacementFile> file;
        if (loaded)
            file.emplace(page, stamp);
        else
            file.emplace(page, EFileSync::Regenerable);
        EXPECT_EQ(file->Write("new", 3) && file->Commit(), !loaded) << loaded;
        EXPECT_EQ(file->FailedStep(), loaded ? EFileStep::Changed : EFileStep::None) << loaded;
        EXPECT_EQ(Read("page.txt"), loaded ? "another program's save" : "new") << loaded;
        EXPECT_EQ(Read("link.txt"), "previous") << loaded;
        EXPECT_EQ(Entries(), 2) << loaded << ": no copy is left";
    }
}

// A save that keeps a backup copies the file it checked, under that file's lock: another program's
// file that took the name since is not what the backup holds.
TEST_F(ReplacementFileTest, TheBackupIsOfTheFileTheSaveChecked) {
    const std::string page = Write("page.txt", "previous");
    CReplacementFile file(page, EFileSync::Durable, nullptr,
                          [](const std::string& xName) { return xName + ".bak"; });
    fs::rename(Write("other.txt", "another program's save"), page);
    ASSERT_TRUE(file.Write("new", 3) && file.Commit()) << file.FailureReason();
    EXPECT_EQ(Read("page.txt"), "new");
    EXPECT_EQ(Read("page.txt.bak"), "previous");
}

// A file of the user's in a shared folder that another user gives a second name while a save or a
// read waits for its lock, held by another program: once the lock is free, the file is neither
// written nor read through that name, as where the second name was there before.
TEST_F(ReplacementFileTest, ASecondNameGivenWhileTheLockIsAwaitedIsRefusedToo) {
    fs::create_directories(m_Dir / "shared");
    ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
    for (const bool save : {true, false}) {
        const std::string page = Write("shared/page.txt", "previous");
        const std::optional<RFileStamp> loaded = FileStampOf(page);
        std::optional<HeldLock> holder;
        holder.emplace(page);
        CountingWait wait;
        wait.m_AtPause = [&](int xPause) {
            if (xPause == 1) fs::create_hard_link(page, Path("shared/planted.txt"));
            if (xPause == 2) holder.reset();
        };
        const CLockWaitScope scope(wait);
        if (save) {
            CReplacementFile file(page, loaded);
            EXPECT_FALSE(file.Write("new", 3) && file.Commit());
            EXPECT_TRUE(file.SecondName());
            EXPECT_EQ(file.FailedStep(), EFileStep::Open);
        } else {
            std::string text = "kept";
            EXPECT_EQ(FileToString(text, page, EReadLock::Shared).Failure, EReadFailure::SecondName);
            EXPECT_EQ(text, "kept");
        }
        EXPECT_GE(wait.m_Pauses.size(), 2u) << save;
        EXPECT_EQ(Read("shared/planted.txt"), "previous") << save;
        fs::remove(Path("shared/planted.txt"));
    }
}

// A loaded file that has another name by the time its save would rename the new file over it (a look
// at its name may catch it while another program's save holds the name, with one name fewer) is
// written in place after all: its other name sees the new text, with or without a backup.
TEST_F(ReplacementFileTest, AFileThatGainedANameBeforeItsRenameIsWrittenInPlace) {
    for (const TBackupName backup :
         {TBackupName(nullptr), +[](const std::string& xName) { return xName + ".bak"; }}) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        const std::string page = Write("page.txt", "previous");
        CReplacementFile file(page, FileStampOf(page), EFileSync::Durable, backup);
        ASSERT_TRUE(file.Write("new", 3));
        fs::create_hard_link(page, Path("link.txt"));
        ASSERT_TRUE(file.Commit()) << file.FailureReason();
        EXPECT_EQ(Read("link.txt"), "new");
        EXPECT_TRUE(fs::equivalent(page, Path("link.txt")));
        EXPECT_EQ(file.WrittenStamp(), FileStampOf(page));
        EXPECT_EQ(Entries(), backup ? 3 : 2);
        EXPECT_EQ(Read("page.txt.bak"), backup ? "previous" : "");
    }
}

namespace {

// Runs as a save asks for its backup's name: after it has locked and checked the old file, before
// it reads what the user set on that file.
std::function<void()> s_AtBackupName;

std::string BackupNameAfterHook(const std::string& xName) {
    if (s_AtBackupName) s_AtBackupName();
    return xName + ".bak";
}

} // namespace

// Another program's file, with an ACL that lets another group write it, takes the name of the file a
// save has locked and checked, before the save reads that file's attributes: the new file has what
// the user set on the file checked, and lets no one else in.
TEST_F(ReplacementFileTest, TheAttributesAreOfTheFileTheSaveChecked) {
    if (const std::string why = WhyNoAcl(); !why.empty()) GTEST_SKIP() << why;
    const std::string page = Write("page.txt", "previous");
    const auto checked = AttributesOf(page);
    const std::string other = Write("other.txt", "another program's save");
    const std::string acl = Acl({{kAclOwner, 6, kNoId},
                                 {kAclUser, 6, kGames},
                                 {kAclOwningGroup, 4, kNoId},
                                 {kAclMask, 6, kNoId},
                                 {kAclOthers, 4, kNoId}});
    ASSERT_EQ(::setxattr(other.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
    s_AtBackupName = [&] { fs::rename(other, page); };
    CReplacementFile file(page, EFileSync::Durable, nullptr, BackupNameAfterHook);
    s_AtBackupName = nullptr;
    ASSERT_TRUE(file.Write("new", 3) && file.Commit()) << file.FailureReason();
    EXPECT_EQ(Read("page.txt"), "new");
    EXPECT_EQ(AttributesOf(page), checked);
    EXPECT_EQ(Read("page.txt.bak"), "previous");
}
