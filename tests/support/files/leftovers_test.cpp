// Which files a clean-up takes: only the program's temporary files that no living process holds,
// whatever their names say of a process.

#include "support/files/detail/lockedfiles.h"
#include "support/files/leftovers.h"

#include "tests/common/endedprocess.h"
#include "tests/common/failingcalls.h"
#include "tests/common/passthroughview.h"
#include "tests/common/temppath.h"
#include "tests/common/vfatfolder.h"
#include "tests/support/files/interposedcalls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Leftovers : public TempFolderTest {
protected:
    Leftovers() : TempFolderTest("quill_leftovers_") {}
};

// CreateLockedFile in the folder xFolder, held; the file's whole name in rName.
int CreateIn(const std::string& xFolder, std::string& rName) {
    const auto folder = HoldFolder(xFolder);
    const int file = CreateLockedFile(folder->Descriptor(), folder->Trust(), 0600, rName);
    if (file >= 0) rName = folder->Name() + rName;
    return file;
}

} // namespace

TEST_F(Leftovers, OnlyTemporaryFilesThatNoLivingProcessHoldsGo) {
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getpid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".quill-" + ended + "-1.locked.tmp", true},
        {".quill-" + running + "-12345.locked.tmp", true}, // a living process's number, but no lock
        {".quill-1-1.locked.tmp", true},
        {".quill-" + ended + "-1.tmp", false}, // an older version's: it locks nothing, so proves nothing
        {"example.bak.20261214.tmp", false},   // a person's
        {"example.bak." + ended + ".tmp", false},
        {".quill-" + ended + "-.locked.tmp", false},
        {".quill--1.locked.tmp", false},
        {".quill-" + ended + "-1x.locked.tmp", false},
        {".quill-" + ended + ".locked.tmp", false},
        {".quill-" + ended + "-1.locked.tmp.old", false},
        {"x.quill-" + ended + "-1.locked.tmp", false},
    };
    for (const auto& c : cases)
        Write(c.name, "left");
    std::string held;
    const int holder = CreateIn(m_Dir.string(), held);
    ASSERT_GE(holder, 0);
    std::string dropped;
    ::close(CreateIn(m_Dir.string(), dropped)); // its lock goes with it
    fs::create_directories(m_Dir / "sub");
    std::ofstream(m_Dir / "sub" / cases[0].name) << "left";
    fs::create_directory(Path(".quill-" + ended + "-2.locked.tmp"));
    fs::create_symlink(m_Dir / "sub" / cases[0].name, Path(".quill-" + ended + "-3.locked.tmp"));

    RemoveLeftovers(*HoldFolder(m_Dir.string()));
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(Path(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(held)) << "held by a living process";
    EXPECT_FALSE(fs::exists(dropped));
    EXPECT_TRUE(fs::exists(m_Dir / "sub" / cases[0].name)) << "another folder";
    EXPECT_TRUE(fs::is_directory(Path(".quill-" + ended + "-2.locked.tmp")));
    EXPECT_TRUE(fs::is_symlink(Path(".quill-" + ended + "-3.locked.tmp")));
    ::close(holder);
}

// The files are made with the same naming, each under a name of its own and only where the
// folder can be written.
TEST_F(Leftovers, TemporaryFilesAreFreshAndNamedForTheCleanUp) {
    std::string first;
    std::string second;
    const int one = CreateIn(m_Dir.string(), first);
    const int two = CreateIn(m_Dir.string() + "/", second);
    ASSERT_GE(one, 0);
    ASSERT_GE(two, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), m_Dir);
    EXPECT_EQ(fs::path(second).parent_path(), m_Dir);
    ::close(one);
    ::close(two);
    RemoveLeftovers(*HoldFolder(m_Dir.string()));
    EXPECT_TRUE(fs::is_empty(m_Dir)) << first << " " << second;

    fs::create_directory(m_Dir / "gone");
    const auto gone = HoldFolder(Path("gone"));
    fs::remove(m_Dir / "gone");
    std::string name = "unchanged";
    EXPECT_EQ(CreateLockedFile(gone->Descriptor(), gone->Trust(), 0600, name), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(name.empty()) << "no name to remove after a failure";
}

// A clean-up that takes a new temporary file's lock before its maker does removes the file: its maker
// finds it gone once it holds the lock, and makes another under a fresh name, on a local file system,
// which counts the file's names, as on a FUSE view, whose name is looked at.
TEST_F(Leftovers, AFileACleanUpTookBeforeItsMakerLockedItIsMadeAgain) {
    const PassthroughView view(m_Dir / "view");
    fs::create_directory(m_Dir / "local");
    std::vector<std::string> folders{Path("local")};
    if (view.Reason().empty()) folders.push_back(view.Path());
    for (const std::string& folder : folders) {
        g_LocksAsked = 0;
        g_AtLock = [&](int xLocks) {
            if (xLocks == 1)
                for (const auto& entry : fs::directory_iterator(folder))
                    fs::remove(entry.path());
        };
        std::string name;
        const int file = CreateIn(folder, name);
        g_AtLock = nullptr;
        ASSERT_GE(file, 0) << folder;
        struct stat held {
        }, named{};
        ASSERT_EQ(::fstat(file, &held), 0);
        EXPECT_EQ(::stat(name.c_str(), &named), 0) << name;
        EXPECT_EQ(named.st_ino, held.st_ino) << name;
        EXPECT_EQ(g_LocksAsked, 2) << folder << ": made twice";
        ::close(file);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << folder;
    }
}

// A lock refused for another reason than a clean-up that took the name fails at once, with the
// reason, and leaves no file.
TEST_F(Leftovers, ALockRefusedForAnotherReasonFailsAtOnceAndLeavesNothing) {
    const std::optional<bool> failed = RunWithFailingCalls({{SYS_flock, EAGAIN}}, [&] {
        std::string name = "unchanged";
        const int file = CreateIn(m_Dir.string(), name);
        return file == -1 && errno == EAGAIN && name.empty();
    });
    if (!failed) GTEST_SKIP() << kNoFailingCalls;
    EXPECT_TRUE(*failed);
    EXPECT_TRUE(fs::is_empty(m_Dir));
}

// Where the file system keeps no locks (a FUSE view that refuses them) the files go unlocked, and
// no clean-up takes any, since no lock proves a maker gone.
TEST_F(Leftovers, WhereNoLocksAreKeptNoCleanUpTakesAFile) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    const std::string leftover = stick.Path(".quill-" + std::to_string(EndedProcessId()) + "-1.locked.tmp");
    std::ofstream(leftover) << "left";
    const std::optional<bool> kept = RunWithFailingCalls({{SYS_flock, ENOLCK}}, [&] {
        std::string name;
        const int file = CreateIn(stick.Path(), name);
        RemoveLeftovers(*HoldFolder(stick.Path()));
        return file >= 0 && fs::exists(name) && fs::exists(leftover);
    });
    if (!kept) GTEST_SKIP() << kNoFailingCalls;
    EXPECT_TRUE(*kept);
}

// On a USB stick seen through FUSE each spelling of a folder is a file of its own to the kernel, so
// a living writer's lock taken through one spelling is free through another: there no lock proves
// a maker gone, and no clean-up takes a file, through either spelling.
TEST_F(Leftovers, WhereEachSpellingIsAFileOfItsOwnNoCleanUpTakesAFile) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    fs::create_directory(stick.Path("Site"));
    std::string living;
    const int writer = CreateIn(stick.Path("Site"), living);
    ASSERT_GE(writer, 0);
    const std::string ended = stick.Path("Site/.quill-" + std::to_string(EndedProcessId()) + "-1.locked.tmp");
    std::ofstream(ended) << "left";
    for (const char* spelling : {"site", "Site"})
        RemoveLeftovers(*HoldFolder(stick.Path(spelling)));
    // Listed, as the kernel may still find a name removed through another spelling in its cache.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(stick.Path("Site")))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{fs::path(living).filename().string(),
                                            fs::path(ended).filename().string()}))
        << "a living writer's file, and one whose maker no lock proves gone; the probe leaves nothing";
    ::close(writer);
}
