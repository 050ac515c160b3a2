// The folders of a run, walked once: those held lead where they led at first, and those beyond what
// the process may hold open are walked again at each ask and refused where they lead elsewhere now.

#include "support/files/heldfolders.h"

#include "tests/common/bindmount.h"
#include "tests/common/exfatfolder.h"
#include "tests/common/forgetinodes.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class HeldFoldersTest : public TempFolderTest {
protected:
    HeldFoldersTest() : TempFolderTest("quill_heldfolders_") {}

    /// The inode number of the folder xName.
    ino_t NumberOf(const std::string& xName) const {
        struct stat status {};
        EXPECT_EQ(::stat(Path(xName).c_str(), &status), 0) << xName;
        return status.st_ino;
    }
};

// The folders held by xFolders' maker, made while the process may hold xMostOpen files open (the
// soft RLIMIT_NOFILE), as a process started with few does; the limit is given back at once.
void MakeWithFewFiles(std::optional<CHeldFolders>& xFolders, rlim_t xMostOpen) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit few{xMostOpen, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    xFolders.emplace();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
}

// The number of files this process holds open.
long OpenFiles() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

} // namespace

// A run that may hold 16 files open holds four folders. Another program swaps a folder's name for
// another folder (renames it away and puts another in its place) after the run walked it: a held
// folder still leads to the folder first walked, whose files the run goes on writing; one beyond
// the held ones, walked again, is refused (ESTALE) and leads nowhere, so that nothing is written in
// the folder that took the name; one beyond them whose name still names its folder is given, held
// only while the caller uses it.
TEST_F(HeldFoldersTest, AFolderBeyondTheHeldOnesIsRefusedWhereItsNameNowNamesAnother) {
    const char* const names[] = {"held0", "held1", "held2", "held3", "beyond4", "beyond5"};
    for (const char* name : names)
        fs::create_directories(m_Dir / name);
    fs::create_directories(m_Dir / "other");
    std::optional<CHeldFolders> folders;
    MakeWithFewFiles(folders, 16);
    const long before = OpenFiles();
    long held = before;
    for (const char* name : names) {
        const auto folder = folders->Folder(Path(name));
        ASSERT_GE(folder->Descriptor(), 0) << name;
        EXPECT_EQ(folder->Walk().Error, 0) << name;
        if (name == names[3]) held = OpenFiles();
    }
    EXPECT_EQ(held, before + 4) << "one descriptor for each folder held";
    EXPECT_EQ(OpenFiles(), held) << "the folders beyond the four held ones are let go of";

    const ino_t first0 = NumberOf("held0"), first4 = NumberOf("beyond4"), first5 = NumberOf("beyond5");
    for (const char* name : {"held0", "beyond4"}) {
        fs::rename(m_Dir / name, m_Dir / (std::string(name) + ".away"));
        fs::create_directories(m_Dir / name);
    }
    std::ofstream(m_Dir / "held0" / "page.html") << "planted";

    const auto kept = folders->Folder(Path("held0"));
    struct stat status {};
    ASSERT_GE(kept->Descriptor(), 0);
    ASSERT_EQ(::fstat(kept->Descriptor(), &status), 0);
    EXPECT_EQ(status.st_ino, first0) << "a held folder leads where it led at first";
    EXPECT_NE(::faccessat(kept->Descriptor(), "page.html", F_OK, 0), 0)
        << "the file of the folder that took the name is not seen there";

    const auto swapped = folders->Folder(Path("beyond4/"));
    EXPECT_LT(swapped->Descriptor(), 0) << "a folder beyond the held ones that leads elsewhere now";
    EXPECT_EQ(swapped->Walk().Error, ESTALE);
    EXPECT_NE(NumberOf("beyond4"), first4) << "the name does name another folder now";

    const auto same = folders->Folder(Path("beyond5"));
    ASSERT_GE(same->Descriptor(), 0) << "a folder beyond the held ones that still leads there";
    EXPECT_EQ(same->Walk().Error, 0);
    ASSERT_EQ(::fstat(same->Descriptor(), &status), 0);
    EXPECT_EQ(status.st_ino, first5);
}

// The folder beyond the held ones mounted over by itself (a bind mount: the same folder, another
// mount) still leads where it led at first, and is given; another folder mounted there is refused.
TEST_F(HeldFoldersTest, AFolderMountedOverByItselfBeyondTheHeldOnesIsGiven) {
    const char* const names[] = {"held0", "held1", "held2", "held3", "beyond4"};
    for (const char* name : names)
        fs::create_directories(m_Dir / name);
    fs::create_directories(m_Dir / "other");
    std::optional<CHeldFolders> folders;
    MakeWithFewFiles(folders, 16);
    for (const char* name : names)
        ASSERT_GE(folders->Folder(Path(name))->Descriptor(), 0) << name;
    for (const char* host : {"beyond4", "other"}) {
        const BindMount over(Path(host), Path("beyond4"));
        if (!over.Reason().empty()) GTEST_SKIP() << over.Reason();
        const auto again = folders->Folder(Path("beyond4"));
        const bool itself = host == std::string("beyond4");
        EXPECT_EQ(again->Walk().Error, itself ? 0 : ESTALE) << host;
        EXPECT_EQ(again->Descriptor() >= 0, itself) << host;
    }
}

namespace {

// A stick seen through FUSE, with four folders that a run which may hold 16 files open holds
// (held0 to held3), and one beyond them (beyond4) that it walks again at each ask.
class HeldFoldersOnAStick : public HeldFoldersTest {
protected:
    HeldFoldersOnAStick() : m_Stick(m_Dir) {}
    void SetUp() override {
        if (!m_Stick.Reason().empty()) GTEST_SKIP() << "no exFAT folder: " << m_Stick.Reason();
        const char* const names[] = {"held0", "held1", "held2", "held3", "beyond4"};
        for (const char* name : names)
            fs::create_directories(m_Stick.Path(name));
        MakeWithFewFiles(m_Folders, 16);
        for (const char* name : names)
            ASSERT_GE(m_Folders->Folder(m_Stick.Path(name))->Descriptor(), 0) << name;
    }

    const FuseExfatFolder m_Stick;
    std::optional<CHeldFolders> m_Folders;
};

} // namespace

// A USB stick seen through FUSE numbers a folder anew once the kernel forgot it. A folder beyond the
// held ones, walked again after that, is the same folder all the same: its file system's record says
// that a new number tells nothing there, and it is given, not refused as swapped.
TEST_F(HeldFoldersOnAStick, AFolderNumberedAnewBeyondTheHeldOnesIsGivenWhereItsFileSystemSaysSo) {
    const std::string beyond = m_Stick.Path("beyond4");
    struct stat first {};
    ASSERT_EQ(::stat(beyond.c_str(), &first), 0);
    if (const std::string why = ForgetInodesUntil([&] {
            struct stat now {};
            return ::stat(beyond.c_str(), &now) == 0 && now.st_ino != first.st_ino;
        });
        !why.empty())
        GTEST_SKIP() << why;
    const auto again = m_Folders->Folder(beyond);
    EXPECT_EQ(again->Walk().Error, 0);
    EXPECT_GE(again->Descriptor(), 0);
}

// On a stick seen through FUSE, whose numbers tell nothing, another folder of the stick mounted over
// the name of a folder beyond the held ones (the same device, another mount) is another file system's
// record, and the folder is refused as swapped.
TEST_F(HeldFoldersOnAStick, AFolderMountedOverBeyondTheHeldOnesIsRefused) {
    fs::create_directories(m_Stick.Path("other"));
    const BindMount over(m_Stick.Path("other"), m_Stick.Path("beyond4"));
    if (!over.Reason().empty()) GTEST_SKIP() << over.Reason();
    const auto again = m_Folders->Folder(m_Stick.Path("beyond4"));
    EXPECT_EQ(again->Walk().Error, ESTALE);
    EXPECT_LT(again->Descriptor(), 0);
}
