// What the record of a file system says, and that one file system has one record.

#include "support/files/trust.h"

#include "support/files/detail/writesteps.h"
#include "tests/common/failingcalls.h"

#include "tests/common/temppath.h"
#include "tests/common/vfatfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileSystemTrustTest : public TempFolderTest {
protected:
    FileSystemTrustTest() : TempFolderTest("quill_trust_") {}
};

} // namespace

// Inode numbers count only where a file keeps its number while it exists; a write error may wait
// for the close wherever the type does not promise otherwise.
TEST(FileSystemTrust, TheTypeSettlesNumbersAndWhenErrorsShow) {
    const struct {
        unsigned long type;
        bool stable, atClose;
    } cases[] = {
        {EXT4_SUPER_MAGIC, true, false},
        {XFS_SUPER_MAGIC, true, false},
        {BTRFS_SUPER_MAGIC, true, false},
        {TMPFS_MAGIC, true, false},
        {NFS_SUPER_MAGIC, true, true},
        {FUSE_SUPER_MAGIC, false, true},
        {MSDOS_SUPER_MAGIC, false, false},
        {EXFAT_SUPER_MAGIC, false, false},
        {OVERLAYFS_SUPER_MAGIC, false, true},
        {CIFS_SUPER_MAGIC, false, true},
        {SMB2_SUPER_MAGIC, false, true},
        {V9FS_MAGIC, false, true},
        {0, false, true},
    };
    for (const auto& c : cases) {
        const CFileSystemTrust trust(c.type);
        EXPECT_EQ(trust.StableNumbers(), c.stable) << std::hex << c.type;
        EXPECT_EQ(trust.ErrorsAtClose(), c.atClose) << std::hex << c.type;
    }
}

// Two folders of one file system share one record, so that what one save learned there every
// later one knows; threads that ask at once get that one record.
TEST_F(FileSystemTrustTest, FoldersOfOneFileSystemShareOneRecord) {
    fs::create_directories(m_Dir / "a");
    fs::create_directories(m_Dir / "b");
    CFileSystemTrust& first = FolderTrust(Path("a"));
    EXPECT_EQ(&FolderTrust(Path("b") + "/"), &first);
    std::vector<std::thread> threads;
    std::vector<CFileSystemTrust*> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &FolderTrust(Path(i % 2 ? "a" : "b")); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::set<CFileSystemTrust*>(seen.begin(), seen.end()), std::set<CFileSystemTrust*>{&first});
    EXPECT_EQ(&FolderTrust(Path("missing")), &FolderTrust(Path("missing/too")));
    EXPECT_NE(&FolderTrust(Path("missing")), &first) << "a folder that cannot be asked";
    EXPECT_FALSE(FolderTrust(Path("missing")).StableNumbers());
}

// Folders that cannot be asked share one record, which learns nothing from any of them: one refused
// lock there would otherwise leave every such folder's files unlocked.
TEST_F(FileSystemTrustTest, TheRecordOfFoldersThatCannotBeAskedLearnsNothing) {
    CFileSystemTrust& unknown = FolderTrust(Path("missing"));
    unknown.NoteNoLocks();
    unknown.NoteCannotRefuse();
    unknown.NoteFolderCase(EFolderCase::Apart);
    EXPECT_TRUE(FolderTrust(Path("missing/too")).KeepsLocks());
    EXPECT_TRUE(FolderTrust(Path("missing/too")).RefusesToReplace());
    EXPECT_EQ(FolderTrust(Path("missing/too")).FolderCase(), EFolderCase::Unprobed);
}

// A USB stick through FUSE is a file system of its own, whose numbers count for nothing.
TEST_F(FileSystemTrustTest, AStickThroughFuseHasARecordOfItsOwn) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    CFileSystemTrust& trust = FolderTrust(stick.Path());
    EXPECT_NE(&trust, &FolderTrust(m_Dir.string()));
    EXPECT_FALSE(trust.StableNumbers());
    EXPECT_TRUE(trust.ErrorsAtClose());
}

// A file system mounted where another was unmounted is given that one's device number and mount
// number again (a FUSE view where a tmpfs was): it has a record of its own all the same, which
// knows its type and nothing the other one taught.
TEST_F(FileSystemTrustTest, AFileSystemMountedWhereAnotherWasHasARecordOfItsOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
    const std::string place = Path("stick");
    fs::create_directory(place);
    ASSERT_EQ(std::system(("mount -t tmpfs tmpfs " + place).c_str()), 0);
    CFileSystemTrust& memory = FolderTrust(place);
    EXPECT_TRUE(memory.StableNumbers());
    memory.NoteCannotRefuse();
    ASSERT_EQ(std::system(("umount " + place).c_str()), 0);
    fs::remove(place);
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    const CFileSystemTrust& trust = FolderTrust(stick.Path());
    EXPECT_FALSE(trust.StableNumbers());
    EXPECT_TRUE(trust.RefusesToReplace()) << "nothing learned from the tmpfs";
}

// A lock refused as not kept (NFS mounted without locks) tells the record once: from then on the
// file goes unlocked, as no lock there could keep another writer out. A local file system keeps
// every lock, so such a refusal there (ENOLCK: the kernel out of lock records for a moment) fails
// that lock alone and teaches nothing. A lock another holds is no such refusal.
TEST_F(FileSystemTrustTest, ALockRefusedAsNotKeptIsLearnedWhereLocksMayBeMissing) {
    const std::string page = Write("page.txt", "text");
    const struct {
        unsigned long type;
        bool learned;
    } cases[] = {{NFS_SUPER_MAGIC, true}, {FUSE_SUPER_MAGIC, true}, {EXT4_SUPER_MAGIC, false}};
    for (const auto& c : cases) {
        const std::optional<bool> asExpected = RunWithFailingCalls({{SYS_flock, ENOLCK}}, [&] {
            CFileSystemTrust trust(c.type);
            const int file = ::open(page.c_str(), O_RDONLY);
            const int error = LockWhereKept(file, LOCK_EX, trust);
            return trust.KeepsLocks() == !c.learned && error == (c.learned ? 0 : ENOLCK) &&
                   LockWhereKept(file, LOCK_EX, trust) == error;
        });
        if (!asExpected) GTEST_SKIP() << kNoFailingCalls;
        EXPECT_TRUE(*asExpected) << std::hex << c.type;
    }
    CFileSystemTrust trust(EXT4_SUPER_MAGIC);
    const int holder = ::open(page.c_str(), O_RDONLY);
    const int other = ::open(page.c_str(), O_RDONLY);
    ASSERT_EQ(LockWhereKept(holder, LOCK_EX, trust), 0);
    EXPECT_EQ(LockWhereKept(other, LOCK_EX | LOCK_NB, trust), EWOULDBLOCK);
    EXPECT_TRUE(trust.KeepsLocks());
    ::close(other);
    ::close(holder);
}
