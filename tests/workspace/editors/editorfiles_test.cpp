// How the editors read and write their files: as they stand, only regular files, whole or not at
// all, never through a path of another system.

#include "workspace/editors/editorfiles.h"

#include "tests/common/countingwait.h"
#include "tests/common/endedprocess.h"
#include "tests/common/failingcalls.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/heldlock.h"
#include "tests/common/otherowner.h"
#include "tests/site/ProjectFolder.h"
#include "tests/site/fakedialogs.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kUnreachable = "This path cannot be reached on this system, as it names a drive or a "
                                 "server, or is relative in a website not yet saved: ";

class EditorFiles : public testing::Test {
protected:
    /// The messages shown, "text" each, joined by " | ".
    std::string Shown() const {
        std::string shown;
        for (const CFakeDialogs::RShown& box : m_Dialogs.m_Shown)
            shown += (shown.empty() ? "" : " | ") + box.text + " (" + box.caption + ")";
        return shown;
    }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(boost::filesystem::directory_iterator(m_Folder.Path()),
                                                      boost::filesystem::directory_iterator()));
    }

    TempFolder m_Folder;
    CFakeDialogs m_Dialogs;
};

} // namespace

TEST_F(EditorFiles, ReadGivesTheBytesAsTheyStand) {
    m_Folder.Write("page.txt", "a\r\nb\r\x1A");
    std::string bytes;
    ASSERT_TRUE(ReadEditorFile(m_Folder.Path("page.txt"), bytes, m_Dialogs));
    EXPECT_EQ(bytes, "a\r\nb\r\x1A");
    EXPECT_EQ(Shown(), "");
}

TEST_F(EditorFiles, ReadRefusesWhatItCannotReadByName) {
    const std::string fifo = m_Folder.Path("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path, message;
    } cases[] = {
        {m_Folder.Path("missing.txt"),
         "Could not open file: " + m_Folder.Path("missing.txt") + "\nNo such file or directory"},
        {fifo, "This is not a regular file: " + fifo},
        {"/dev/zero", "This is not a regular file: /dev/zero"},
        {m_Folder.Path(), "This is not a regular file: " + m_Folder.Path()},
        {"C:\\page.txt", kUnreachable + std::string("C:\\page.txt")},
        {"\\\\server\\page.txt", kUnreachable + std::string("\\\\server\\page.txt")},
        {"D:", kUnreachable + std::string("D:")},
    };
    for (const auto& c : cases) {
        m_Dialogs.m_Shown.clear();
        std::string bytes = "kept";
        EXPECT_FALSE(ReadEditorFile(c.path, bytes, m_Dialogs)) << c.path;
        EXPECT_EQ(bytes, "kept");
        EXPECT_EQ(Shown(), c.message + " (Error)");
    }
}

TEST_F(EditorFiles, WriteReplacesTheFileWholeKeepingItsMode) {
    m_Folder.Write("page.txt", "old");
    ::chmod(m_Folder.Path("page.txt").c_str(), 0640);
    ASSERT_TRUE(WriteEditorFile(m_Folder.Path("page.txt"), "new\r\n", m_Dialogs));
    EXPECT_EQ(m_Folder.Read("page.txt"), "new\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(m_Folder.Path("page.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), 1u);
}

// A file-size limit makes the write fail as a full disk does: the old file stays whole and the
// message says why.
TEST_F(EditorFiles, FailedWriteLeavesTheOldFileWholeAndGivesTheReason) {
    const std::string old(10000, 'o');
    m_Folder.Write("page.txt", old);
    m_Folder.Write("locked.txt", "locked");
    ::chmod(m_Folder.Path("locked.txt").c_str(), 0444);
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(WriteEditorFile(m_Folder.Path("page.txt"), std::string(20000, 'n'), m_Dialogs));
    }
    EXPECT_FALSE(WriteEditorFile(m_Folder.Path("locked.txt"), "new", m_Dialogs));
    EXPECT_FALSE(WriteEditorFile(m_Folder.Path("missing/page.txt"), "new", m_Dialogs));
    EXPECT_EQ(Shown(), "Could not write file: " + m_Folder.Path("page.txt") + "\nFile too large (Error) | " +
                           "Could not write file: " + m_Folder.Path("locked.txt") +
                           "\nPermission denied (Error) | " + "Could not open file: " +
                           m_Folder.Path("missing/page.txt") + "\nNo such file or directory (Error)");
    EXPECT_EQ(m_Folder.Read("page.txt"), old);
    EXPECT_EQ(m_Folder.Read("locked.txt"), "locked");
    EXPECT_EQ(Entries(), 2u) << "no new file stays behind";
}

// A file with a second name (a hard link) is written in place; when that fails midway, its previous
// content is put back, and the message says so; where that fails too, the message says that the
// file is incomplete and where its previous content is kept whole.
TEST_F(EditorFiles, FailedWriteInPlaceSaysWhetherTheFileWasPutBack) {
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    const std::string head = "Could not write file: " + m_Folder.Path("page.txt") + "\nFile too large\n";
    const struct {
        std::vector<TFailingCall> fails;
        std::string message;
    } cases[] = {
        {{},
         head + "The write stopped part way, and the file's previous content was put back: the file is "
                "unchanged. (Error)"},
        {{{SYS_ftruncate, EIO}},
         head + "The write stopped part way, and the file's previous content could not be put back, so the "
                "file is incomplete.\nThe file's previous content is kept whole in: "},
    };
    for (const auto& c : cases) {
        boost::filesystem::remove_all(m_Folder.Path());
        boost::filesystem::create_directories(m_Folder.Path());
        m_Folder.Write("page.txt", "old");
        boost::filesystem::create_hard_link(m_Folder.Path("page.txt"), m_Folder.Path("link.txt"));
        const std::optional<bool> told = RunWithFailingCalls(c.fails, [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return !WriteEditorFile(m_Folder.Path("page.txt"), std::string(20000, 'n'), m_Dialogs) &&
                   Shown().rfind(c.message, 0) == 0;
        });
        EXPECT_TRUE(told.value_or(false)) << c.message;
        std::string kept;
        for (const auto& entry : boost::filesystem::directory_iterator(m_Folder.Path()))
            if (entry.path().filename().string().rfind("page.txt.quill-old-", 0) == 0)
                kept = entry.path().filename().string();
        EXPECT_EQ(kept.empty(), c.fails.empty());
        EXPECT_EQ(m_Folder.Read(c.fails.empty() ? "link.txt" : kept), "old");
    }
}

// A file with a second name and a name of the longest length the file system takes leaves no room
// for the longer name of the copy a write in place keeps first: the message says that it is that
// copy which could not be made, and the file is left as it was.
TEST_F(EditorFiles, WriteInPlaceWithoutRoomForTheCopysNameSaysSo) {
    const std::string name = std::string(251, 'a') + ".txt";
    m_Folder.Write(name, "old");
    boost::filesystem::create_hard_link(m_Folder.Path(name), m_Folder.Path("link.txt"));
    EXPECT_FALSE(WriteEditorFile(m_Folder.Path(name), "new", m_Dialogs));
    EXPECT_EQ(Shown(), "Could not write file: " + m_Folder.Path(name) +
                           "\nFile name too long\nThe file is written in place, which needs a copy of its "
                           "previous content beside it first, and that copy could not be made. The file "
                           "is unchanged. (Error)");
    EXPECT_EQ(m_Folder.Read("link.txt"), "old");
    EXPECT_EQ(Entries(), 2u);
}

// A kill cut short the last write of the text in place: opening it names the copy of its previous
// text, once; saving it names the copy no more.
TEST_F(EditorFiles, CopyThatAnInterruptedWriteLeftIsNamedOnce) {
    const std::string copy = m_Folder.Path("page.txt.quill-old-" + std::to_string(EndedProcessId()) + "-1");
    m_Folder.Write(boost::filesystem::path(copy).filename().string(), "old");
    m_Folder.Write("page.txt", "torn");
    std::string bytes;
    ASSERT_TRUE(ReadEditorFile(m_Folder.Path("page.txt"), bytes, m_Dialogs));
    ASSERT_TRUE(ReadEditorFile(m_Folder.Path("page.txt"), bytes, m_Dialogs));
    ASSERT_TRUE(WriteEditorFile(m_Folder.Path("page.txt"), "new", m_Dialogs));
    EXPECT_EQ(Shown(),
              "A write of the file " + m_Folder.Path("page.txt") +
                  " was interrupted, which may have left it incomplete. The text it had before is kept "
                  "whole in: " +
                  copy + " (Quillmark)");
    EXPECT_EQ(m_Folder.Read(boost::filesystem::path(copy).filename().string()), "old") << "never removed";
}

// A user who may write the text but not its folder: no whole new file can be made beside it, and
// the message says so, naming the folder.
TEST_F(EditorFiles, SaveInAFolderThatCannotBeWrittenNamesTheFolder) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    m_Folder.Write("page.txt", "old");
    ::chmod(m_Folder.Path("page.txt").c_str(), 0666);
    ::chmod(m_Folder.Path().c_str(), 0755);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool other = ::setgid(kOtherGroup) == 0 && ::setuid(kOtherOwner) == 0;
        const bool refused = !WriteEditorFile(m_Folder.Path("page.txt"), "new", m_Dialogs);
        ::_exit(other && refused &&
                        Shown() ==
                            "Could not write file: " + m_Folder.Path("page.txt") +
                                "\nPermission denied\nIts folder cannot be written, so no whole new file "
                                "can be made beside it. The file is unchanged. The folder: " +
                                boost::filesystem::path(m_Folder.Path("page.txt")).parent_path().string() +
                                " (Error)"
                    ? 0
                    : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(m_Folder.Read("page.txt"), "old");
}

TEST_F(EditorFiles, WriteThroughAPathOfAnotherSystemWritesNothing) {
    for (const std::string path : {"C:\\page.txt", "\\\\server\\page.txt"}) {
        m_Dialogs.m_Shown.clear();
        EXPECT_FALSE(WriteEditorFile(path, "new", m_Dialogs));
        EXPECT_EQ(Shown(), kUnreachable + path + " (Error)");
    }
    for (const char* name : {"C:\\page.txt", "C:", "\\\\server\\page.txt", "//server"})
        EXPECT_FALSE(boost::filesystem::exists(name)) << name;
}

// Another program keeps the text locked: the editor neither loads it nor saves over it, once the wait
// for it is given up, and says why.
TEST_F(EditorFiles, ATextAnotherProgramKeepsLockedIsLeftAsItWas) {
    m_Folder.Write("page.txt", "old");
    const std::string page = m_Folder.Path("page.txt");
    const HeldLock holder(page);
    CountingWait wait;
    wait.m_GiveUpAt = 1;
    const CLockWaitScope scope(wait);
    std::string bytes = "kept";
    EXPECT_FALSE(ReadEditorFile(page, bytes, m_Dialogs));
    RKnownFile known{FileStampOf(page)};
    EXPECT_FALSE(WriteEditorFile(page, "new", m_Dialogs, &known));
    const std::string inUse =
        "\nAnother program is using the file, so it was left as it was. Try again once that program is "
        "done with it. (Error)";
    EXPECT_EQ(Shown(), "Could not open file: " + page + inUse + " | Could not write file: " + page + inUse);
    EXPECT_EQ(bytes, "kept");
    EXPECT_EQ(m_Folder.Read("page.txt"), "old");
    EXPECT_EQ(known.Stamp, FileStampOf(page));
}

namespace {

// Dialogs that find out, whenever a message is shown, whether the file is locked meanwhile.
class CLockWatchingDialogs : public CFakeDialogs {
public:
    explicit CLockWatchingDialogs(std::string xFile) : m_File(std::move(xFile)) {}
    void ShowMessage(const std::string& xText, const std::string& xCaption) override {
        const int file = ::open(m_File.c_str(), O_RDONLY | O_CLOEXEC);
        m_LockedWhileShown = m_LockedWhileShown || ::flock(file, LOCK_EX | LOCK_NB) != 0;
        ::close(file);
        CFakeDialogs::ShowMessage(xText, xCaption);
    }
    std::string m_File;
    bool m_LockedWhileShown = false;
};

} // namespace

// A save that fails tells the user only once it has let go of the file's lock, whether it
// replaced the file or wrote it in place: the user may take minutes to read the message.
TEST_F(EditorFiles, NoLockIsHeldWhileAFailedSaveIsTold) {
    for (const bool linked : {false, true}) {
        m_Folder.Write("page.txt", "old");
        if (linked) boost::filesystem::create_hard_link(m_Folder.Path("page.txt"), m_Folder.Path("link.txt"));
        CLockWatchingDialogs dialogs(m_Folder.Path("page.txt"));
        RKnownFile known{FileStampOf(m_Folder.Path("page.txt"))};
        {
            const FileSizeLimit limit(4096);
            EXPECT_FALSE(
                WriteEditorFile(m_Folder.Path("page.txt"), std::string(20000, 'n'), dialogs, &known));
        }
        EXPECT_EQ(dialogs.m_Shown.size(), 1u);
        EXPECT_FALSE(dialogs.m_LockedWhileShown) << linked;
        EXPECT_EQ(m_Folder.Read("page.txt"), "old");
    }
}
