// What a save acts on once it judged the file its name names: that file, through the descriptor it
// judged, never whatever has the name a moment later; and a name that keeps changing fails the save
// soon, saying so.

#include "support/files/replace.h"

#include "support/files/read.h"
#include "support/files/stamp.h"
#include "tests/common/countingwait.h"
#include "tests/common/otherowner.h"
#include "tests/common/overlayfolder.h"
#include "tests/common/ownentries.h"
#include "tests/common/passthroughview.h"
#include "tests/common/realmounts.h"
#include "tests/common/temppath.h"
#include "tests/common/withoutproc.h"
#include "tests/support/files/interposedcalls.h"
#include "tests/support/files/storedacl.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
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

// The bytes of the file xPath; empty when it cannot be read.
std::string Bytes(const std::string& xPath) {
    std::ifstream in(xPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How another program holds a text while it saves it by rename.
enum class EHold { Lock, WriteLease };

// Holds xPath as xHold, as another program would, never answering a lease's break; the descriptor,
// or -1 where it cannot.
int Hold(const std::string& xPath, EHold xHold) {
    const int held = ::open(xPath.c_str(), (xHold == EHold::Lock ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (held >= 0 &&
        (xHold == EHold::Lock ? ::flock(held, LOCK_EX) : ::fcntl(held, F_SETLEASE, F_WRLCK)) == 0)
        return held;
    if (held >= 0) ::close(held);
    return -1;
}

// Whether the file system of the folder xFolder grants leases.
bool GrantsLeases(const std::string& xFolder) {
    const std::string probe = xFolder + "/lease.probe";
    std::ofstream(probe) << "probe";
    const int held = Hold(probe, EHold::WriteLease);
    if (held >= 0) ::close(held);
    ::unlink(probe.c_str());
    return held >= 0;
}

// Another program's save of xPage: its own file, xSaved, given xPage's times, renamed over it.
bool SaveByRenameKeepingTimes(const std::string& xSaved, const std::string& xPage) {
    struct stat page {};
    if (::stat(xPage.c_str(), &page) != 0) return false;
    const timespec times[] = {page.st_atim, page.st_mtim};
    return ::utimensat(AT_FDCWD, xSaved.c_str(), times, 0) == 0 &&
           ::rename(xSaved.c_str(), xPage.c_str()) == 0;
}

} // namespace

// Another program holds a text, by its lock or by a lease whose break it never answers, renames its
// save of the same size, given the text's own times, over it and lets go, while a load waits for the
// text: the load reads the file the name has now, never the one that save replaced, and so a save by
// the stamp of that load overwrites nothing of the other program's unasked. On every real mount,
// with /proc and without it.
TEST_F(JudgedSaveTest, ALoadThatWaitedReadsTheFileAnotherProgramsSaveLeftAtTheName) {
    const RealMounts mounts(m_Dir / "mounts");
    for (const RMount& mount : mounts.Mounts())
        for (const EHold hold : {EHold::Lock, EHold::WriteLease}) {
            // A FUSE file system's program knows nothing of a lease the kernel grants there.
            if (hold == EHold::WriteLease && (mount.Fuse || !GrantsLeases(mount.Folder))) continue;
            for (const bool proc : {true, false}) {
                const std::string page = mount.Folder + "/page.txt";
                const std::string saved = mount.Folder + "/saved.txt";
                // Whether the load read the other program's save, and the save wrote over it.
                const auto loadAndSave = [&] {
                    std::signal(SIGIO, SIG_IGN);
                    std::ofstream(page) << "previous";
                    std::ofstream(saved) << "theirs!!";
                    const int held = Hold(page, hold);
                    CountingWait wait;
                    wait.m_GiveUpAt = 3;
                    wait.m_AtPause = [&](int xPause) {
                        if (xPause == 1 && SaveByRenameKeepingTimes(saved, page)) ::close(held);
                    };
                    const CLockWaitScope scope(wait);
                    std::string loaded;
                    struct stat status {};
                    const bool read = held >= 0 && FileToBytes(loaded, page, EReadLock::Shared, &status);
                    CReplacementFile file(page, StampOf(status));
                    return read && loaded == "theirs!!" && file.Write("mine", 4) && file.Commit() &&
                           Bytes(page) == "mine";
                };
                const std::optional<bool> done =
                    proc ? RunInChild([] { return true; }, loadAndSave) : RunWithoutProc(loadAndSave);
                if (!done) GTEST_SKIP() << kNoProcUnmount;
                EXPECT_TRUE(*done) << mount.Name << (hold == EHold::Lock ? ", lock" : ", lease")
                                   << (proc ? "" : ", without /proc");
            }
        }
    if (!mounts.Skipped().empty()) std::cout << "Not tried on: " << mounts.Skipped() << "\n";
}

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

// A name that other files took at each of a save's hundred looks afresh settles at its last: the save
// then fails for what happens there, and says so, not that the name kept changing. A save that loaded
// the file finds its lock held by another program; a run's page with a second name, written in
// place, finds the disk full, and its old text cannot be put back: its copy is named.
TEST_F(JudgedSaveTest, ASaveWhoseNameSettledAtItsLastLookFailsForWhatHappenedThere) {
    for (const bool loaded : {true, false}) {
        const std::string page = FreshPage(!loaded);
        const TFileId judged = FileIdOf(page);
        int held = -1;
        CountingWait wait;
        wait.m_GiveUpAt = 1;
        const CLockWaitScope scope(wait);
        g_Renumbering = true;
        g_LocksAsked = 0;
        g_AtLock = [&](int xLocks) {
            if (xLocks != 101) return;
            g_Renumbering = false;
            if (!loaded) g_FailWritesTo = judged;
            held = ::open(page.c_str(), O_RDONLY | O_CLOEXEC);
            if (loaded) ::flock(held, LOCK_EX | LOCK_NB);
        };
        std::optional<CReplacementFile> file;
        StartSave(file, page, loaded);
        const bool saved = file->Write("new", 3) && file->Commit();
        g_AtLock = nullptr;
        g_Renumbering = false;
        g_FailWritesTo.reset();
        ::close(held);
        EXPECT_FALSE(saved) << loaded;
        EXPECT_FALSE(file->NameKeptChanging()) << loaded;
        EXPECT_EQ(file->FailedStep(), loaded ? EFileStep::Locked : EFileStep::Write) << loaded;
        EXPECT_EQ(file->KeptCopy().empty(), loaded) << loaded;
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

// Another program's save, of the same size and given the old file's times, takes the name by rename
// while a write in place waits for its lock, keeps its copy of the old text (as the copy is locked),
// or writes the file: the file that left the name
// keeps its old text, under its other name, and no copy stays; a save that loaded the file finds it
// changed, and a run's page writes the file named now, never reported unchanged. So too where /proc
// is not mounted, and the file that left the name can be opened again by no name; and on every real
// mount that keeps second names.
TEST_F(JudgedSaveTest, AFileThatLeftItsNameDuringAWriteInPlaceKeepsItsText) {
    const RealMounts mounts(m_Dir / "mounts");
    for (const RMount& mount : mounts.Mounts()) {
        if (mount.Name == "fusefat") continue; // a FAT stick keeps no second names
        const std::string page = mount.Folder + "/page.txt";
        const std::string link = mount.Folder + "/link.txt";
        const std::string other = mount.Folder + "/other.txt";
        for (const bool proc : {true, false}) {
            // The lock asked as another program's save takes the name: the write's own, the copy's;
            // none: as the file is written.
            for (const int atLock : {1, 2, 0}) {
                for (const bool loaded : {true, false}) {
                    std::filesystem::remove(link);
                    std::ofstream(page) << "previous";
                    std::filesystem::create_hard_link(page, link);
                    std::ofstream(other) << "theirs!!";
                    const auto savedOver = [=] { SaveByRenameKeepingTimes(other, page); };
                    g_LocksAsked = 0;
                    // Held, so that a view that numbers a file anew once the kernel forgets it keeps
                    // the page's number until the write.
                    const int pinned = ::open(page.c_str(), O_RDONLY | O_CLOEXEC);
                    if (atLock == 0)
                        g_BeforeWriteTo.emplace(FileIdOf(page), savedOver);
                    else
                        g_AtLock = [=](int xLocks) {
                            if (xLocks == atLock) savedOver();
                        };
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
                    ::close(pinned);
                    if (!ended) GTEST_SKIP() << kNoProcUnmount;
                    const std::string which =
                        mount.Name + (proc ? "" : ", without /proc") +
                        (atLock == 0 ? ", at the write" : ", at lock " + std::to_string(atLock)) +
                        (loaded ? ", loaded" : ", a page");
                    EXPECT_TRUE(*ended) << which;
                    EXPECT_EQ(Bytes(link), "previous") << which;
                    EXPECT_EQ(Bytes(page), loaded ? "theirs!!" : "new") << which;
                    EXPECT_EQ(OwnEntries(mount.Folder), 2) << which << ": no copy stays";
                }
            }
        }
    }
}

// Where /proc is not mounted, a page over an existing file is replaced whole, as where it is: by a new
// file given the old one's ACL and extended attributes, read from the file the save judged, not by
// the old file written in place with a copy.
TEST_F(JudgedSaveTest, APageIsReplacedWholeWhereProcIsNotMounted) {
    const std::string page = Write("page.txt", "previous");
    const std::string acl = AclLettingIn(1, 4);
    if (!GiveAclAndNote(page, acl))
        GTEST_SKIP() << "the temporary folder keeps no attributes: " << std::strerror(errno);
    const TFileId old = FileIdOf(page);
    const std::optional<bool> saved = RunWithoutProc([&] {
        CReplacementFile file(page, EFileSync::Regenerable);
        return file.Write("new", 3) && file.Commit();
    });
    if (!saved) GTEST_SKIP() << kNoProcUnmount;
    EXPECT_TRUE(*saved);
    EXPECT_EQ(Read("page.txt"), "new");
    EXPECT_NE(FileIdOf(page), old) << "written in place";
    EXPECT_EQ(AclEntries(AclOf(page)), AclEntries(acl));
    char note[8] = {};
    EXPECT_EQ(::getxattr(page.c_str(), "user.note", note, sizeof note), 4);
    EXPECT_STREQ(note, "kept");
    EXPECT_EQ(Entries(), 1) << "no copy stays";
}

// Another run replaces a page by rename on a path-based FUSE view while this run's save of it looks at
// the page's place, or makes its new file; and a third would replace it while the old file was
// written in place: the file this save judged is gone from the view, with what it had (its status
// fails with ESTALE), and the page is written all the same, by a rename of its new file over the one
// named now, leaving no copy. So too where the view removes a file held open at once.
TEST_F(JudgedSaveTest, APageAnotherRunReplacedMeanwhileIsWrittenOnAPathBasedView) {
    for (const bool hardRemove : {false, true}) {
        const PassthroughView view(m_Dir / (hardRemove ? "removing" : "hiding"),
                                   {.foldCase = true, .hardRemove = hardRemove});
        if (!view.Reason().empty()) GTEST_SKIP() << "no pass-through view: " << view.Reason();
        const std::string page = view.Path("page.html");
        const auto replaced = [&](const std::string& xBy) {
            std::ofstream(view.Path("run.tmp")) << xBy;
            fs::rename(view.Path("run.tmp"), page);
        };
        const auto replacedTwice = [&] {
            replaced("another run's page");
            g_BeforeWriteTo.emplace(FileIdOf(page), [&] { replaced("a third run's page"); });
        };
        for (const bool atPlace : {true, false}) {
            replaced("an earlier run's page");
            g_LocksAsked = 0;
            if (atPlace)
                g_AfterPlaceOpened.emplace("page.html", replacedTwice);
            else
                g_AtLock = [&](int xLocks) {
                    if (xLocks == 1) replacedTwice();
                };
            CHeldFolders folders;
            CReplacementFile file(page, EFileSync::Regenerable, &folders);
            const bool saved = file.Write("this run's page", 15) && file.Commit();
            g_AtLock = nullptr;
            g_AfterPlaceOpened.reset();
            g_BeforeWriteTo.reset();
            const std::string which = std::string(hardRemove ? "removing" : "hiding") +
                                      (atPlace ? ", at the place" : ", at the new file");
            EXPECT_TRUE(saved) << which << ": " << file.FailureReason();
            EXPECT_EQ(Bytes(page), "this run's page") << which;
            EXPECT_EQ(OwnEntries(view.Backing()), 1) << which << ": no copy stays";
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
