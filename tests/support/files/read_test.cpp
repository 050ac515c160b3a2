#include "support/files/read.h"

#include "tests/common/countingwait.h"
#include "tests/common/failingcalls.h"
#include "tests/common/heldlease.h"
#include "tests/common/heldlock.h"
#include "tests/common/sharedfolder.h"
#include "tests/common/temppath.h"
#include "tests/support/files/interposedcalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file whose reads are interrupted, while one is set, and the places in it where its next read
// fails once; read by the test's own thread only.
std::atomic<bool> s_Interrupting = false;
dev_t s_InterruptedDevice = 0;
ino_t s_InterruptedNumber = 0;
std::vector<off_t> s_InterruptAt;

} // namespace

// While s_Interrupting, a read of that file from one of the places s_InterruptAt fails with EINTR
// having read nothing, once, as a signal that comes before a slow file system gives anything makes it.
extern "C" ssize_t read(int xFile, void* xBuffer, std::size_t xCount) {
    using TRead = ssize_t (*)(int, void*, std::size_t);
    static const auto real = reinterpret_cast<TRead>(::dlsym(RTLD_NEXT, "read"));
    struct stat status {};
    if (s_Interrupting && ::fstat(xFile, &status) == 0 && status.st_dev == s_InterruptedDevice &&
        status.st_ino == s_InterruptedNumber) {
        const auto at = std::find(s_InterruptAt.begin(), s_InterruptAt.end(), ::lseek(xFile, 0, SEEK_CUR));
        if (at != s_InterruptAt.end()) {
            s_InterruptAt.erase(at);
            errno = EINTR;
            return -1;
        }
    }
    return real(xFile, xBuffer, xCount);
}

namespace {

class FileToStringTest : public TempFolderTest {
protected:
    FileToStringTest() : TempFolderTest("quill_file_") {}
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
        EXPECT_EQ(text, "old");
    }
}

// A device or a FIFO could give bytes for ever or wait for a writer for ever: none is opened.
TEST_F(FileToStringTest, AnythingButARegularFileIsRefusedWithoutReadingIt) {
    const std::string fifo = Path("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {std::string("/dev/null"), m_Dir.string(), fifo, std::string("/dev/zero")}) {
        std::string text = "old";
        EXPECT_EQ(FileToString(text, path).Failure, EReadFailure::NotRegular) << path;
        EXPECT_EQ(FileToBytes(text, path).Failure, EReadFailure::NotRegular) << path;
        EXPECT_EQ(text, "old");
    }
}

TEST_F(FileToStringTest, BytesComeAsTheyStand) {
    std::string bytes;
    ASSERT_TRUE(FileToBytes(bytes, Write("f.txt", "a\r\nb\r\x1A")));
    EXPECT_EQ(bytes, "a\r\nb\r\x1A");
}

// What a failed read tells its caller, so that the message can say why. A file too large to hold is
// refused by its size alone: these are sparse, and reading them would fill the memory with zeros.
TEST_F(FileToStringTest, FailedReadSaysWhy) {
    const std::string fifo = Path("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::uintmax_t huge = std::uintmax_t{64} << 30;
    const struct {
        std::string path;
        EReadFailure failure;
        int error;
        std::uintmax_t size;
    } cases[] = {
        {Path("missing.txt"), EReadFailure::System, ENOENT, 0},
        {Write("file.txt", "x") + "/inside.txt", EReadFailure::System, ENOTDIR, 0},
        {"/proc/self/mem", EReadFailure::System, EIO, 0},
        {m_Dir.string(), EReadFailure::NotRegular, 0, 0},
        {fifo, EReadFailure::NotRegular, 0, 0},
        {"/dev/zero", EReadFailure::NotRegular, 0, 0},
        {Sparse("over.txt", kMaxReadSize + 1), EReadFailure::TooLarge, 0, kMaxReadSize + 1},
        {Sparse("huge.txt", huge), EReadFailure::TooLarge, 0, huge},
    };
    for (const auto& c : cases) {
        std::string text = "old";
        const RFileRead read = FileToString(text, c.path);
        EXPECT_FALSE(read) << c.path;
        EXPECT_EQ(read.Failure, c.failure) << c.path;
        EXPECT_EQ(read.Error, c.error) << c.path;
        EXPECT_EQ(read.Size, c.size) << c.path;
        EXPECT_EQ(text, "old") << c.path;
    }
}

// A reader that locks waits for a writer that holds the file, and gives up when the wait does: it
// never reads a text half-way through a write in place. A reader that shares the file, and a read
// that takes no lock, go on at once.
TEST_F(FileToStringTest, AReaderThatLocksWaitsForTheWriter) {
    const struct {
        int held;
        EReadLock lock;
        bool read;
    } cases[] = {{LOCK_EX, EReadLock::Shared, false},
                 {LOCK_SH, EReadLock::Shared, true},
                 {LOCK_EX, EReadLock::None, true}};
    const std::string page = Write("page.txt", "text\r\n");
    for (const auto& c : cases) {
        const HeldLock holder(page, c.held);
        CountingWait wait;
        wait.m_GiveUpAt = 2;
        const CLockWaitScope scope(wait);
        std::string text = "kept";
        const RFileRead read = FileToString(text, page, c.lock);
        EXPECT_EQ(static_cast<bool>(read), c.read) << c.held;
        EXPECT_EQ(read.Failure, c.read ? EReadFailure::None : EReadFailure::Locked);
        EXPECT_EQ(text, c.read ? "text\n" : "kept");
    }
}

// A file that took the name while the reader waited (a save that renames) is the one read, with
// its status.
TEST_F(FileToStringTest, AReaderThatWaitedReadsTheFileThatHasTheNameNow) {
    const std::string page = Write("page.txt", "old");
    HeldLock holder(page);
    CountingWait wait;
    wait.m_AtPause = [&](int) {
        std::filesystem::rename(Write("new.txt", "new"), page);
        holder.Release();
    };
    const CLockWaitScope scope(wait);
    std::string bytes;
    struct stat status {};
    ASSERT_TRUE(FileToBytes(bytes, page, EReadLock::Shared, &status));
    EXPECT_EQ(bytes, "new");
    struct stat named {};
    ASSERT_EQ(::stat(page.c_str(), &named), 0);
    EXPECT_EQ(status.st_ino, named.st_ino);
}

// Another program that holds a kernel lease on the text (Samba, an NFS server): an open that would
// break it is tried again within the reader's bound, so that a holder that answers the break lets
// the text be read, and one that never answers keeps it unread, as a lock kept does. A read lease
// lets readers in at once.
TEST_F(FileToStringTest, ATextUnderAnotherProgramsLeaseIsWaitedForWithinTheBound) {
    const std::string page = Write("page.txt", "text");
    const struct {
        int lease;
        bool answers;
        EReadFailure failure;
    } cases[] = {{F_WRLCK, true, EReadFailure::None},
                 {F_WRLCK, false, EReadFailure::Locked},
                 {F_RDLCK, false, EReadFailure::None}};
    for (const auto& c : cases) {
        const HeldLease lease(page, c.lease, c.answers);
        if (!lease.Reason().empty()) GTEST_SKIP() << lease.Reason();
        CountingWait wait;
        wait.m_Sleeps = true;
        wait.m_GiveUpAt = 5;
        const CLockWaitScope scope(wait);
        std::string text = "kept";
        EXPECT_EQ(FileToString(text, page, EReadLock::Shared).Failure, c.failure) << c.lease << c.answers;
        EXPECT_EQ(text, c.failure == EReadFailure::None ? "text" : "kept");
        // A holder that answers may have let go before the first pause.
        if (!c.answers) {
            EXPECT_EQ(wait.m_Begun, c.lease == F_WRLCK ? 1 : 0);
        }
    }
}

// A text reached through a link that another user planted in a shared folder (sticky, writable by
// everyone, as /tmp is) is never read, whatever fs.protected_symlinks says: that user could have a
// private file of the user published. The link is named; a run's reads, through the folders it
// holds, judge it the same way.
TEST_F(FileToStringTest, ALinkAnotherUserPlantedInASharedFolderIsNeverReadThrough) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    std::filesystem::create_directories(m_Dir / "home");
    const std::string secret = Write("home/private.txt", "secret");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    for (const RLinkCase& c : kLinkCases) {
        const std::string folder = "shared" + std::to_string(&c - kLinkCases);
        std::filesystem::create_directories(m_Dir / folder);
        ShareFolder(Path(folder), 0, c.FolderMode);
        PlantLink("../home/private.txt", Path(folder + "/notes.txt"), c.LinkOwner);
        PlantLink("../home", Path(folder + "/dir"), c.LinkOwner);
        const struct {
            std::string read, refused;
        } reads[] = {{folder + "/notes.txt", folder + "/notes.txt"},
                     {folder + "/dir/private.txt", folder + "/dir"}};
        for (const auto& r : reads) {
            CHeldFolders folders;
            for (CHeldFolders* through : {static_cast<CHeldFolders*>(nullptr), &folders}) {
                std::string text = "kept";
                const RFileRead read = FileToString(text, Path(r.read), EReadLock::Shared, through);
                EXPECT_EQ(static_cast<bool>(read), c.Followed) << r.read;
                EXPECT_EQ(text, c.Followed ? "secret" : "kept") << r.read;
                EXPECT_EQ(read.RefusedLink, c.Followed ? "" : Path(r.refused)) << r.read;
                EXPECT_EQ(read.Failure, c.Followed ? EReadFailure::None : EReadFailure::LinkRefused)
                    << r.read;
            }
        }
    }
}

// A text with a second name (a hard link) in a shared folder is never read, whatever
// fs.protected_hardlinks says: another user may have given one of the user's private files that name,
// to have it published. Nor is it read through the user's own link to it. Elsewhere a text of several
// names is read as any other; a run's reads, through the folders they hold, judge it the same way.
TEST_F(FileToStringTest, ATextWithASecondNameInASharedFolderIsNeverRead) {
    std::filesystem::create_directories(m_Dir / "home");
    const std::string secret = Write("home/private.txt", "secret");
    for (const RSecondNameCase& c : kSecondNameCases) {
        const std::string folder = "shared" + std::to_string(&c - kSecondNameCases);
        std::filesystem::create_directories(m_Dir / folder);
        ASSERT_EQ(::chmod(Path(folder).c_str(), c.FolderMode), 0);
        std::filesystem::create_hard_link(secret, Path(folder + "/notes.txt"));
        std::filesystem::create_symlink("../" + folder + "/notes.txt", Path("home/" + folder + ".txt"));
        for (const std::string& name : {folder + "/notes.txt", "home/" + folder + ".txt"}) {
            CHeldFolders folders;
            for (CHeldFolders* through : {static_cast<CHeldFolders*>(nullptr), &folders}) {
                std::string text = "kept";
                const RFileRead read = FileToString(text, Path(name), EReadLock::Shared, through);
                EXPECT_EQ(read.Failure, c.Taken ? EReadFailure::None : EReadFailure::SecondName) << name;
                EXPECT_EQ(text, c.Taken ? "secret" : "kept") << name;
            }
        }
    }
    std::string text;
    EXPECT_TRUE(FileToString(text, secret)) << "its name in the user's own folder is read";
}

// A name that other files keep taking (here a view that numbers the file anew at each look, in a
// shared folder, on a file system whose record trusts numbers): the read looks afresh within one
// budget for the whole read, however its steps nest, and fails saying that the name kept changing,
// never that the text is in use.
TEST_F(FileToStringTest, ATextWhoseNameKeepsChangingIsRefusedAsSuch) {
    std::filesystem::create_directories(m_Dir / "shared");
    ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
    const std::string page = Write("shared/page.txt", "text");
    for (const EReadLock lock : {EReadLock::None, EReadLock::Shared}) {
        CHeldFolders folders;
        for (CHeldFolders* through : {static_cast<CHeldFolders*>(nullptr), &folders}) {
            std::string text = "kept";
            g_Renumbered = 0;
            g_Renumbering = true;
            const RFileRead read = FileToString(text, page, lock, through);
            g_Renumbering = false;
            EXPECT_EQ(read.Failure, EReadFailure::NameKeptChanging);
            EXPECT_EQ(text, "kept");
            EXPECT_LT(g_Renumbered, 1000u) << "the looks of one read";
        }
    }
}

// A load that keeps the stamp of the file it read judges the name once it has read it, in any folder:
// where other files keep taking the name (a view that numbers the file anew at each look), it reads
// afresh within its one budget, and fails saying that the name kept changing.
TEST_F(FileToStringTest, ALoadWhoseNameIsTakenAfterEachReadIsRefusedAsSuch) {
    const std::string page = Write("page.txt", "text");
    for (const EReadLock lock : {EReadLock::None, EReadLock::Shared}) {
        std::string text = "kept";
        struct stat status {};
        g_Renumbered = 0;
        g_Renumbering = true;
        const RFileRead read = FileToBytes(text, page, lock, &status);
        g_Renumbering = false;
        EXPECT_EQ(read.Failure, EReadFailure::NameKeptChanging);
        EXPECT_EQ(text, "kept");
        EXPECT_LT(g_Renumbered, 1000u) << "the looks of one read";
    }
}

// A lock on a text that a local file system refuses as not kept (ENOLCK: the kernel out of lock
// records for a moment) fails that read, as it fails a save, instead of reading the text unlocked;
// the file system's record learns nothing from it.
TEST_F(FileToStringTest, ALockALocalFileSystemRefusesFailsTheRead) {
    const std::string page = Write("page.txt", "text");
    const std::optional<bool> refused = RunWithFailingCalls({{SYS_flock, ENOLCK}}, [&] {
        std::string text = "kept";
        const RFileRead read = FileToString(text, page, EReadLock::Shared);
        return read.Failure == EReadFailure::System && read.Error == ENOLCK && text == "kept" &&
               FolderTrust(m_Dir.string()).KeepsLocks();
    });
    if (!refused) GTEST_SKIP() << kNoFailingCalls;
    EXPECT_TRUE(*refused);
}

// A signal that comes while a read waits (a slow file system, a child of the program that ended)
// makes it fail having read nothing: the read is made again, and the text comes whole. Here
// another program appended to the file under its lock while the reader waited for it, so that the
// text is longer than the reader's look at the file said, and read in two pieces: the read is
// interrupted once at the start of the file and once in the middle.
TEST_F(FileToStringTest, AReadThatASignalInterruptsIsMadeAgain) {
    const std::string first(100000, 'a'), appended(100000, 'b');
    const std::string page = Write("page.txt", first);
    struct stat status {};
    ASSERT_EQ(::stat(page.c_str(), &status), 0);
    s_InterruptedDevice = status.st_dev;
    s_InterruptedNumber = status.st_ino;
    s_InterruptAt = {0, static_cast<off_t>(first.size() + 1)};
    HeldLock writer(page);
    CountingWait wait;
    wait.m_AtPause = [&](int) {
        std::ofstream(page, std::ios::binary | std::ios::app) << appended;
        writer.Release();
    };
    const CLockWaitScope scope(wait);
    std::string bytes = "kept";
    s_Interrupting = true;
    const RFileRead read = FileToBytes(bytes, page, EReadLock::Shared);
    s_Interrupting = false;
    EXPECT_TRUE(read) << "failure " << int(read.Failure) << ", error " << read.Error;
    EXPECT_TRUE(bytes == first + appended) << bytes.size() << " bytes";
    EXPECT_EQ(wait.m_Pauses.size(), 1u) << "the reader waited for the writer once";
    EXPECT_TRUE(s_InterruptAt.empty()) << "every read meant to be interrupted was made";
}
