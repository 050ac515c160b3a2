// What a save acts on once it judged the file its name names: that file, through the descriptor it
// judged, never whatever has the name a moment later; and a name that keeps changing fails the save
// soon, saying so.

#include "support/files/replace.h"

#include "tests/common/otherowner.h"
#include "tests/common/overlayfolder.h"
#include "tests/common/temppath.h"
#include "tests/common/withoutproc.h"
#include "tests/support/files/interposedcalls.h"
#include "tests/support/files/storedacl.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class JudgedSaveTest : public TempFolderTest {
protected:
    JudgedSaveTest() : TempFolderTest("quill_judged_") {}

    /// An empty folder with only page.txt ("previous") in it, and its second name where xLinked.
    std::string FreshPage(bool xLinked) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        const std::string page = Write("page.txt", "previous");
        if (xLinked) fs::create_hard_link(page, Path("link.txt"));
        return page;
    }

    /// Starts a save over xPage in rFile: one that loaded it (its stamp now), or a run's page.
    static void StartSave(std::optional<CReplacementFile>& rFile, const std::string& xPage, bool xLoaded) {
        if (xLoaded)
            rFile.emplace(xPage, FileStampOf(xPage));
        else
            rFile.emplace(xPage, EFileSync::Regenerable);
    }
};

// Has another program's save take the name xPage by renaming xOther over it when the lock numbered
// xLock is asked.
void SwapAtLock(int xLock, const std::string& xOther, const std::string& xPage) {
    g_LocksAsked = 0;
    g_AtLock = [=](int xLocks) {
        if (xLocks == xLock) fs::rename(xOther, xPage);
    };
}

// The ACL of xPath as stored; empty where it has none.
std::string AclOf(const std::string& xPath) {
    char acl[256];
    const ssize_t size = ::getxattr(xPath.c_str(), "system.posix_acl_access", acl, sizeof acl);
    return size > 0 ? std::string(acl, static_cast<std::size_t>(size)) : std::string();
}

} // namespace

// A name that other files keep taking (a view that numbers the file anew at each look, on a file
// system whose record trusts numbers): a save that loaded the file, which it locks and checks, and a
// run's page with a second name, which is written in place under its lock, look afresh within one
// budget for the whole save, and fail at their open saying that the name kept changing, never that
// the file is in use; the file stays as it was.
TEST_F(JudgedSaveTest, ASaveWhoseNameKeepsChangingFailsSayingSo) {
    for (const bool loaded : {true, false}) {
        const std::string page = FreshPage(!loaded);
        std::optional<CReplacementFile> file;
        g_Renumbered = 0;
        g_Renumbering = true;
        StartSave(file, page, loaded);
        const bool saved = file->Write("new", 3) && file->Commit();
        g_Renumbering = false;
        EXPECT_FALSE(saved) << loaded;
        EXPECT_EQ(file->FailedStep(), EFileStep::Open) << loaded;
        EXPECT_TRUE(file->NameKeptChanging()) << loaded;
        EXPECT_LT(g_Renumbered, 1000u) << loaded << ": the looks of one save";
        EXPECT_EQ(Read("page.txt"), "previous") << loaded;
    }
}

// Where the file system grants an exclusive lock only on a file open for writing (NFS), the save, or
// its write in place, opens the file it judged again for writing through its descriptor, never by
// the name, which another program's save took in that moment: the file locked is the one judged,
// and the one that took the name is then judged afresh.
TEST_F(JudgedSaveTest, AFileThatMustBeOpenForWritingToBeLockedIsOpenedThroughItsDescriptor) {
    for (const bool loaded : {true, false}) {
        const std::string page = FreshPage(!loaded);
        const std::string other = Write("other.txt", "another program's save");
        const TFileId judged = FileIdOf(page);
        std::optional<CReplacementFile> file;
        g_LockedForWriting.clear();
        g_AtLockRefused = [&] { fs::rename(other, page); };
        g_LocksNeedWriting = true;
        StartSave(file, page, loaded);
        const bool saved = file->Write("new", 3) && file->Commit();
        g_LocksNeedWriting = false;
        ASSERT_FALSE(g_LockedForWriting.empty()) << loaded;
        EXPECT_EQ(g_LockedForWriting.front(), judged) << loaded;
        // The file that took the name is not the one loaded; a run's page writes it.
        EXPECT_EQ(saved, !loaded) << loaded;
        EXPECT_EQ(Read("page.txt"), loaded ? "another program's save" : "new") << loaded;
    }
}

// Another program's save takes the name by rename while a write in place keeps its copy of the old
// text (as the copy is locked), or as it writes the file: the file that left the name keeps its old
// text, under its other name, and no copy stays; a save that loaded the file finds it changed, and a
// run's page writes the file named now. So too where /proc is not mounted, and the file that left the
// name can be opened again by no name.
TEST_F(JudgedSaveTest, AFileThatLeftItsNameDuringAWriteInPlaceKeepsItsText) {
    for (const bool proc : {true, false}) {
        for (const bool atWrite : {false, true}) {
            for (const bool loaded : {true, false}) {
                const std::string page = FreshPage(true);
                const std::string other = Write("other.txt", "another program's save");
                if (atWrite)
                    g_BeforeWriteTo.emplace(FileIdOf(page), [=] { fs::rename(other, page); });
                else
                    SwapAtLock(2, other, page);
                // Whether the save ended as it should, the file written before it did.
                const auto save = [&] {
                    std::optional<CReplacementFile> file;
                    StartSave(file, page, loaded);
                    const bool saved = file->Write("new", 3) && file->Commit();
                    return !g_BeforeWriteTo && saved == !loaded &&
                           file->FailedStep() == (loaded ? EFileStep::Changed : EFileStep::None);
                };
                const std::optional<bool> ended = proc ? save() : RunWithoutProc(save);
                g_AtLock = nullptr;
                g_BeforeWriteTo.reset();
                if (!ended) GTEST_SKIP() << kNoProcUnmount;
                const std::string which =
                    std::to_string(proc) + std::to_string(atWrite) + std::to_string(loaded);
                EXPECT_TRUE(*ended) << which;
                EXPECT_EQ(Read("link.txt"), "previous") << which;
                EXPECT_EQ(Read("page.txt"), loaded ? "another program's save" : "new") << which;
                EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir), fs::directory_iterator()), 2)
                    << which << ": no copy stays";
            }
        }
    }
}

// A run's page holds no lock: its old file is held as judged, and the new file is given that file's
// ACL, not the one of a file that took the name in the moment before (here, as the new file is
// locked), which would let in whom that file lets in.
TEST_F(JudgedSaveTest, APageTakesTheAttributesOfTheFileItsSaveJudged) {
    const std::string page = Write("page.txt", "previous");
    const std::string judged = AclLettingIn(1, 4);
    const std::string planted = AclLettingIn(2, 6);
    const std::string other = Write("other.txt", "another program's save");
    if (::setxattr(page.c_str(), "system.posix_acl_access", judged.data(), judged.size(), 0) != 0 ||
        ::setxattr(other.c_str(), "system.posix_acl_access", planted.data(), planted.size(), 0) != 0)
        GTEST_SKIP() << "the temporary folder keeps no ACL: " << std::strerror(errno);
    SwapAtLock(1, other, page);
    CReplacementFile file(page, EFileSync::Regenerable);
    const bool saved = file.Write("new", 3) && file.Commit();
    g_AtLock = nullptr;
    EXPECT_TRUE(saved) << std::strerror(errno);
    EXPECT_EQ(Read("page.txt"), "new");
    EXPECT_EQ(AclEntries(AclOf(page)), AclEntries(judged));
}

// A file another user may write (mode 0666) in a shared folder of an overlay's lower layer is written
// in place, and opening it for writing copies it up, with a new change time: it is the file judged,
// with the same names, not a change on disk, and the save that loaded it writes it.
TEST_F(JudgedSaveTest, AFileCopiedUpAsItIsOpenedForWritingIsTheFileJudged) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    OverlayFolder overlay(m_Dir / "overlay");
    fs::create_directories(overlay.Lower("shared"));
    ASSERT_EQ(::chmod(overlay.Lower("shared").c_str(), 01777), 0);
    std::ofstream(overlay.Lower("shared/page.txt")) << "previous";
    ASSERT_EQ(::chmod(overlay.Lower("shared/page.txt").c_str(), 0666), 0);
    if (!overlay.Mount()) GTEST_SKIP() << overlay.Reason();
    const std::string page = overlay.Path("shared/page.txt");
    const pid_t child = ::fork();
    if (child == 0) {
        const bool other = ::setgid(kOtherGroup) == 0 && ::setuid(kOtherOwner) == 0;
        CReplacementFile file(page, FileStampOf(page));
        ::_exit(other && file.Write("new", 3) && file.Commit() ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "the save as another user";
    std::ifstream in(page);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
    struct stat saved {};
    ASSERT_EQ(::stat(page.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, 0u) << "written in place, its owner's still";
}
