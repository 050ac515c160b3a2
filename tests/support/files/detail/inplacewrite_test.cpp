#include "support/files/detail/inplacewrite.h"
#include "support/files/detail/writesteps.h"
#include "tests/common/countingwait.h"
#include "tests/common/failingcalls.h"
#include "tests/common/heldlock.h"
#include "tests/common/passthroughview.h"
#include "tests/common/temppath.h"
#include "tests/common/vfatfolder.h"
#include "tests/support/files/interposedcalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

class InPlaceWriteTest : public TempFolderTest {
protected:
    InPlaceWriteTest() : TempFolderTest("quill_inplace_") {}
};

std::string Content(const std::string& xPath) {
    std::ifstream in(xPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

// On a file system that may show a failed write only at the close (a FUSE view of a stick here,
// whose closes are made to fail as a full or vanished remote fails them), a write in place is done
// only once the close took it, durable or not, and its copy of the old text counts as whole only
// once the close took that: with every close refused, the copy is, and the file is not touched.
TEST_F(InPlaceWriteTest, AWriteThatTheCloseRefusesIsNotDone) {
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    const std::string page = stick.Path("page.txt");
    for (const bool durable : {false, true}) {
        std::filesystem::remove(page);
        std::ofstream(page, std::ios::binary) << "previous";
        const std::optional<bool> refused = RunWithFailingCalls({{SYS_close, EIO}}, [&] {
            const auto folder = HoldFolder(stick.Path());
            CAttempts attempts;
            CWaitBudget budget;
            CInPlaceWrite write(*folder, "page.txt", durable, budget, attempts);
            return write.Write("a new text", nullptr) == EFileStep::Write && write.Error() == EIO &&
                   !write.Touched() && write.KeptCopy().empty();
        });
        EXPECT_TRUE(refused.value_or(false)) << durable;
        bool whole = Content(page) == "previous";
        for (const auto& entry : std::filesystem::directory_iterator(stick.Path())) {
            if (entry.path() == page) continue;
            whole = whole || Content(entry.path().string()) == "previous";
            std::filesystem::remove(entry.path());
        }
        EXPECT_TRUE(whole) << "the old text stays whole, in the file or its copy";
    }
}

// fusefat writes where its last read of an open file ended, whatever the offset asked: a longer
// text written in place on a stick is written whole from the file's start, as the copy of the old
// text is read through another open file than the one written.
TEST_F(InPlaceWriteTest, ALongerTextOnAStickIsWrittenFromTheStart) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    std::ofstream(stick.Path("page.txt"), std::ios::binary) << "loaded";
    const auto folder = HoldFolder(stick.Path());
    CAttempts attempts;
    CWaitBudget budget;
    CInPlaceWrite write(*folder, "page.txt", true, budget, attempts);
    EXPECT_EQ(write.Write("saved, and longer", nullptr), EFileStep::None) << std::strerror(write.Error());
    EXPECT_EQ(Content(stick.Path("page.txt")), "saved, and longer");
    EXPECT_TRUE(write.KeptCopy().empty());
}

// A lock handed on whose file has lost the name since (another program's save took it) is let go of:
// the file named now is locked and checked as any, so that a writer that loaded the file finds it
// changed, and any other writes the file named; the file first locked is never written.
TEST_F(InPlaceWriteTest, ALockHandedOnWhoseFileLostTheNameIsLetGoOf) {
    for (const bool loaded : {true, false}) {
        std::ofstream(Path("page.txt"), std::ios::binary) << "previous";
        std::ofstream(Path("gone.txt"), std::ios::binary) << "the file locked";
        const int locked = ::open(Path("gone.txt").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(LockFile(locked, LOCK_EX), 0);
        struct stat status {};
        ASSERT_EQ(::stat(Path("gone.txt").c_str(), &status), 0);
        const std::optional<RFileStamp> stamp = StampOf(status);
        const auto folder = HoldFolder(m_Dir.string());
        CAttempts attempts;
        CWaitBudget budget;
        CInPlaceWrite write(*folder, "page.txt", false, budget, attempts);
        write.TakeLock(locked);
        EXPECT_EQ(write.Write("new", loaded ? &stamp : nullptr),
                  loaded ? EFileStep::Changed : EFileStep::None)
            << loaded;
        EXPECT_EQ(Content(Path("page.txt")), loaded ? "previous" : "new") << loaded;
        EXPECT_EQ(Content(Path("gone.txt")), "the file locked") << loaded;
    }
}

// fusefat may answer a write with an error and keep part of it all the same (here once a cut of the
// file by a shell went unkept): what the file holds afterwards decides, so that the old text is put
// back, or its copy kept and named, never removed while the file is torn.
TEST_F(InPlaceWriteTest, AWriteThatFailedYetChangedTheFileIsPutBackOrKeepsItsCopy) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    std::ofstream(stick.Path("page.txt"), std::ios::binary) << "SAVE\n" + std::string(3000, 'x') + "\nEND\n";
    std::ofstream(stick.Path("page.txt"), std::ios::binary) << "INIT\nabc\nEND\n";
    const std::string old = Content(stick.Path("page.txt"));
    const auto folder = HoldFolder(stick.Path());
    const std::string text(5000, 'n');
    CAttempts attempts;
    CWaitBudget budget;
    CInPlaceWrite write(*folder, "page.txt", true, budget, attempts);
    EXPECT_EQ(write.Write(text, nullptr), EFileStep::Write);
    EXPECT_TRUE(write.Touched()) << "the file was changed, though the write answered an error";
    const std::string kept = write.PutBack() ? stick.Path("page.txt") : write.KeptCopy();
    ASSERT_FALSE(kept.empty()) << "the file is torn, and its old text must be kept";
    EXPECT_EQ(Content(kept), old);
}

// A file of the user's in a shared folder that another user gives a second name while the write
// waits for the file's lock, held by another program: once the lock is free, the write refuses it
// as one found with that name before, and the file and its second name keep the old text.
TEST_F(InPlaceWriteTest, ASecondNameGivenWhileTheLockIsAwaitedIsRefused) {
    const std::filesystem::path shared = m_Dir / "shared";
    std::filesystem::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string page = (shared / "page.txt").string();
    std::ofstream(page, std::ios::binary) << "previous";
    std::optional<HeldLock> holder;
    holder.emplace(page);
    CountingWait wait;
    wait.m_AtPause = [&](int xPause) {
        if (xPause == 1) std::filesystem::create_hard_link(page, shared / "planted.txt");
        if (xPause == 2) holder.reset();
    };
    const CLockWaitScope scope(wait);
    const auto folder = HoldFolder(shared.string());
    CAttempts attempts;
    CWaitBudget budget;
    CInPlaceWrite write(*folder, "page.txt", false, budget, attempts);
    EXPECT_EQ(write.Write("new", nullptr), EFileStep::Open);
    EXPECT_EQ(write.Error(), EACCES) << std::strerror(write.Error());
    EXPECT_TRUE(write.SecondName());
    EXPECT_FALSE(write.Touched());
    EXPECT_GE(wait.m_Pauses.size(), 2u) << "the lock was awaited";
    EXPECT_EQ(Content(page), "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 2) << "no copy was made";
}

// A write that keeps part of its bytes though it answers with an error (as fusefat may), where the
// file's offset does not show it: the whole old text is put back from the copy, not only what the
// failed write is known to have reached, and the copy goes.
TEST_F(InPlaceWriteTest, AWriteThatKeptPartOfItsBytesIsPutBackWhole) {
    const std::string old(40, 'o');
    std::ofstream(Path("page.txt"), std::ios::binary) << old;
    const auto folder = HoldFolder(m_Dir.string());
    CAttempts attempts;
    CWaitBudget budget;
    CInPlaceWrite write(*folder, "page.txt", false, budget, attempts);
    g_KeepPartOfNextWrite = FileIdOf(Path("page.txt"));
    EXPECT_EQ(write.Write(std::string(60, 'n'), nullptr), EFileStep::Write);
    g_KeepPartOfNextWrite.reset();
    EXPECT_TRUE(write.Touched());
    EXPECT_TRUE(write.PutBack());
    EXPECT_EQ(Content(Path("page.txt")), old);
    EXPECT_TRUE(write.KeptCopy().empty());
}

// On a disk that fails every write past a byte of the file (its blocks there gone bad), a write in
// place that fails there is put back as far as it reached: the bytes past it hold the old text still
// and are not written again, and the file, read back, is the old one; the copy goes.
TEST_F(InPlaceWriteTest, AWriteThatFailedPartWayIsPutBackAsFarAsItReached) {
    const PassthroughView view(m_Dir, {.failWritesPast = 100});
    if (!view.Reason().empty()) GTEST_SKIP() << "no pass-through view: " << view.Reason();
    const std::string old(200, 'o');
    std::ofstream(view.Backing("page.txt"), std::ios::binary) << old;
    const auto folder = HoldFolder(view.Path());
    CWaitBudget budget;
    CAttempts attempts;
    CInPlaceWrite write(*folder, "page.txt", true, budget, attempts);
    EXPECT_EQ(write.Write(std::string(200, 'n'), nullptr), EFileStep::Write);
    EXPECT_EQ(write.Error(), EIO);
    EXPECT_TRUE(write.Touched());
    EXPECT_TRUE(write.PutBack());
    EXPECT_TRUE(write.KeptCopy().empty());
    EXPECT_EQ(Content(view.Backing("page.txt")), old);
}
