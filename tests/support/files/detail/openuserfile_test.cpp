// Every open of an existing file of the user's: only a regular file is opened, a link in its place
// is not followed, and another program's lease is waited for within the caller's wait budget.

#include "support/files/detail/openuserfile.h"

#include "tests/common/countingwait.h"
#include "tests/common/heldlease.h"
#include "tests/common/overlayfolder.h"
#include "tests/common/temppath.h"
#include "tests/support/files/interposedcalls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class OpenUserFileTest : public TempFolderTest {
protected:
    OpenUserFileTest() : TempFolderTest("quill_open_") {}
};

// Makes a socket file at xPath.
void MakeSocket(const std::string& xPath) {
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    xPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(server);
}

// Whether the process xProcess sleeps.
bool Sleeps(pid_t xProcess) {
    std::ifstream status("/proc/" + std::to_string(xProcess) + "/stat");
    std::string pid, name, state;
    return status >> pid >> name >> state && state == "S";
}

// A process that opens the FIFO xPath for writing, and so waits until something opens it to read;
// returned once it waits there.
pid_t WriterWaitingFor(const std::string& xPath) {
    const pid_t writer = ::fork();
    if (writer == 0) ::_exit(::open(xPath.c_str(), O_WRONLY) >= 0 ? 0 : 1);
    while (!Sleeps(writer))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return writer;
}

// Whether xWriter still waits for the FIFO's reader half a second on, long enough to end once a
// reader came; it is ended either way.
bool StillWaits(pid_t xWriter) {
    for (int tries = 0; tries < 50; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (::waitpid(xWriter, nullptr, WNOHANG) != 0) return false;
    }
    ::kill(xWriter, SIGKILL);
    ::waitpid(xWriter, nullptr, 0);
    return true;
}

} // namespace

// A folder, a device, a FIFO or a socket in the place is refused without being opened: a writer
// that waits for the FIFO's reader still waits afterwards. A link in the place is not followed.
TEST_F(OpenUserFileTest, OnlyARegularFileIsOpened) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    const pid_t writer = WriterWaitingFor(Path("fifo"));
    MakeSocket(Path("socket"));
    std::filesystem::create_directory(m_Dir / "folder");
    std::filesystem::create_symlink(Write("file.txt", "text"), Path("link.txt"));
    const struct {
        std::string name;
        bool notRegular;
        int error;
    } cases[] = {{Path("fifo"), true, 0},          {Path("socket"), true, 0},
                 {Path("folder"), true, 0},        {"/dev/zero", true, 0},
                 {Path("link.txt"), false, ELOOP}, {Path("missing"), false, ENOENT},
                 {Path("file.txt"), false, 0}};
    for (const auto& c : cases) {
        CWaitBudget budget;
        const ROpenedFile opened = OpenUserFile(AT_FDCWD, c.name, O_RDONLY, budget);
        EXPECT_EQ(opened.NotRegular, c.notRegular) << c.name;
        EXPECT_EQ(opened.Error, c.error) << c.name;
        EXPECT_EQ(opened.File >= 0, !c.notRegular && c.error == 0) << c.name;
        if (opened.File >= 0) ::close(opened.File);
    }
    EXPECT_TRUE(StillWaits(writer)) << "the FIFO was opened";
}

// An open that would break another program's lease is tried again every pause of the caller's wait
// until its budget is spent, and not after it.
TEST_F(OpenUserFileTest, ALeaseIsWaitedForUntilTheBudgetIsSpent) {
    const std::string page = Write("page.txt", "text");
    const HeldLease lease(page, F_WRLCK, false);
    if (!lease.Reason().empty()) GTEST_SKIP() << lease.Reason();
    CountingWait wait;
    const CLockWaitScope scope(wait);
    wait.m_Sleeps = true;
    CWaitBudget budget(3 * kLockRetry);
    const ROpenedFile opened = OpenUserFile(AT_FDCWD, page, O_RDONLY, budget);
    EXPECT_EQ(opened.File, -1);
    EXPECT_EQ(opened.Error, EWOULDBLOCK);
    EXPECT_GE(wait.m_Pauses.size(), 2u);
    EXPECT_LE(wait.m_Pauses.size(), 4u);
    EXPECT_EQ(wait.m_Begun, 1);
    EXPECT_EQ(wait.m_Ended, 1);
}

// An open that waits for another program's lease tries that file again, never what took the name
// meanwhile: a FIFO that did is never opened.
TEST_F(OpenUserFileTest, AFifoThatTookTheNameDuringALeaseIsNeverOpened) {
    const std::string page = Write("page.txt", "text");
    const HeldLease lease(page, F_WRLCK, false);
    if (!lease.Reason().empty()) GTEST_SKIP() << lease.Reason();
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    std::filesystem::create_hard_link(Path("fifo"), Path("writers"));
    const pid_t writer = WriterWaitingFor(Path("writers"));
    CountingWait wait;
    wait.m_GiveUpAt = 3;
    wait.m_AtPause = [&](int xPause) {
        if (xPause == 1) std::filesystem::rename(Path("fifo"), page);
    };
    const CLockWaitScope scope(wait);
    CWaitBudget budget;
    const ROpenedFile opened = OpenUserFile(AT_FDCWD, page, O_RDWR, budget);
    EXPECT_EQ(opened.File, -1);
    EXPECT_EQ(opened.Error, EWOULDBLOCK);
    EXPECT_TRUE(StillWaits(writer)) << "the FIFO was opened";
}

// A file system that numbers a file anew at each look: the file is opened all the same, for reading
// and for writing.
TEST_F(OpenUserFileTest, AFileNumberedAnewAtEachLookIsOpened) {
    const std::string page = Write("page.txt", "text");
    for (const int access : {O_RDONLY, O_RDWR}) {
        g_Renumbering = true;
        CWaitBudget budget;
        const ROpenedFile opened = OpenUserFile(AT_FDCWD, page, access, budget);
        g_Renumbering = false;
        ASSERT_GE(opened.File, 0) << std::strerror(opened.Error);
        char text[8]{};
        EXPECT_EQ(::read(opened.File, text, sizeof text), 4);
        ::close(opened.File);
    }
    EXPECT_GT(g_Renumbered, 0u) << "no look was renumbered";
}

// In a shared folder the name is looked at again once the file is open, and a view that numbers a
// file anew at each look shows it there under another number: a file held open keeps its number on
// every file system, so the name names another file each time, on an overlay as on ext4. The open
// looks afresh until its one budget is spent, and says that the name kept changing, never that the
// file is in use.
TEST_F(OpenUserFileTest, ANameShowingAnotherNumberAtEachLookKeptChanging) {
    OverlayFolder overlay(m_Dir / "overlay");
    std::filesystem::create_directories(overlay.Lower("shared"));
    if (!overlay.Mount()) GTEST_SKIP() << overlay.Reason();
    for (const std::string& folder : {overlay.Path("shared"), Path("shared")}) {
        std::filesystem::create_directories(folder);
        ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
        const std::string page = folder + "/page.txt";
        std::ofstream(page) << "text";
        CWaitBudget budget;
        g_Renumbered = 0;
        g_Renumbering = true;
        const ROpenedFile opened = OpenUserFile(AT_FDCWD, page, O_RDONLY, budget);
        g_Renumbering = false;
        EXPECT_EQ(opened.File, -1) << page;
        EXPECT_TRUE(opened.NameKeptChanging) << page;
        EXPECT_NE(opened.Error, EWOULDBLOCK) << page;
        EXPECT_LT(g_Renumbered, 1000u) << page << ": the looks of one open";
        if (opened.File >= 0) ::close(opened.File);
    }
}

// Another program changes a file in a shared folder right after each look at its name: it writes
// it, gives it another mode, or another owner. Its change time moves with its modification time, its
// mode or its owner, which no name given or taken does (only the file's owner or root changes those),
// so the file is opened, not looked at afresh until the open gives up.
TEST_F(OpenUserFileTest, AFileChangedAtEachLookInASharedFolderIsOpened) {
    std::filesystem::create_directories(m_Dir / "shared");
    ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
    const std::string page = Write("shared/page.txt", "text");
    const int writer = ::open(page.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    int changes = 0;
    const struct {
        const char* change;
        std::function<void()> made;
    } cases[] = {{"written", [&] { ::pwrite(writer, "t", 1, 0); }},
                 {"given a mode", [&] { ::fchmod(writer, ++changes % 2 ? 0640 : 0644); }},
                 {"given an owner", [&] { ::fchown(writer, ++changes % 2 ? 1 : 0, -1); }}};
    for (const auto& c : cases) {
        g_AfterLook = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2)); // a tick of the file system's clock
            c.made();
        };
        CWaitBudget budget;
        const ROpenedFile opened = OpenUserFile(AT_FDCWD, page, O_RDONLY, budget);
        g_AfterLook = nullptr;
        EXPECT_GE(opened.File, 0) << c.change << ": " << std::strerror(opened.Error);
        EXPECT_FALSE(opened.NameKeptChanging) << c.change;
        if (opened.File >= 0) ::close(opened.File);
    }
    ::close(writer);
}

// A look at a name in a shared folder may show a private file of the user's that another user gave a
// second name there with one name fewer, in the moment that user's own file takes the name back: what
// the open holds is judged again, and the file is refused once open, never read.
TEST_F(OpenUserFileTest, ASecondNameShownWithOneNameFewerIsRefusedOnceOpen) {
    std::filesystem::create_directories(m_Dir / "shared");
    ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
    std::filesystem::create_hard_link(Write("private.txt", "secret"), Path("shared/notes.txt"));
    g_OneNameFewer = true;
    CWaitBudget budget;
    const ROpenedFile opened = OpenUserFile(AT_FDCWD, Path("shared/notes.txt"), O_RDONLY, budget);
    g_OneNameFewer = false;
    EXPECT_EQ(opened.File, -1);
    EXPECT_TRUE(opened.SecondName);
    EXPECT_EQ(opened.Error, EACCES);
}
