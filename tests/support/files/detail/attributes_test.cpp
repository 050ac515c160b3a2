#include "support/files/detail/attributes.h"

#include "tests/common/failingcalls.h"
#include "tests/common/temppath.h"
#include "tests/support/files/storedacl.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

class FileAttributesTest : public TempFolderTest {
protected:
    FileAttributesTest() : TempFolderTest("quill_attributes_") {}
};

} // namespace

// A copy that can be given no ACL, of a file whose ACL the mode alone cannot stand for, is left to
// its maker alone: the ACL its folder gave it goes, rather than staying behind a closed mask that a
// later mode opens again.
TEST_F(FileAttributesTest, ACopyLeftPrivateKeepsNoAcl) {
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    const std::string page = Write("page.txt", "text");
    const std::string acl = Acl({{kAclOwner, 6, kNoId},
                                 {kAclUser, 4, 1},
                                 {kAclOwningGroup, 4, kNoId},
                                 {kAclMask, 4, kNoId},
                                 {kAclOthers, 0, kNoId}});
    const std::string folderAcl = Acl({{kAclOwner, 7, kNoId},
                                       {kAclUser, 5, 1},
                                       {kAclOwningGroup, 5, kNoId},
                                       {kAclMask, 7, kNoId},
                                       {kAclOthers, 0, kNoId}});
    if (::setxattr(page.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
        ::setxattr(m_Dir.c_str(), "system.posix_acl_default", folderAcl.data(), folderAcl.size(), 0) != 0)
        GTEST_SKIP() << "the temporary folder keeps no ACL: " << std::strerror(errno);
    struct stat status {};
    RFileAttributes wanted;
    ASSERT_TRUE(::stat(page.c_str(), &status) == 0 && ReadAttributesAt(AT_FDCWD, page, status, wanted));
    const int copy = ::open(Path("copy.txt").c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(copy, 0);
    ASSERT_GT(::fgetxattr(copy, "system.posix_acl_access", nullptr, 0), 0) << "the folder gives it an ACL";
    ASSERT_TRUE(RunWithFailingCalls({{SYS_fsetxattr, EOPNOTSUPP}}, [&] {
                    GiveAttributesOrKeepPrivate(copy, wanted);
                    return true;
                }).value_or(false));
    EXPECT_LT(::fgetxattr(copy, "system.posix_acl_access", nullptr, 0), 0);
    ASSERT_EQ(::fstat(copy, &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    ::close(copy);
}

// A file's attributes read by its name in a held folder are the same on a kernel that lacks the
// calls for a name in a folder (older than 6.13, as Debian 12's): there they are read through /proc,
// for the first file and for every one after it.
TEST_F(FileAttributesTest, AttributesInAFolderAreReadAlsoWhereTheKernelLacksTheFolderCalls) {
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    for (const char* name : {"one.txt", "two.txt"}) {
        const std::string page = Path(name);
        const int file = ::open(page.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
        ASSERT_GE(file, 0);
        ::close(file);
        if (::setxattr(page.c_str(), "user.note", name, std::strlen(name), 0) != 0)
            GTEST_SKIP() << "this file system keeps no user attributes";
    }
    const int folder = ::open(m_Dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const auto readBoth = [&](RFileAttributes(&rRead)[2]) {
        int index = 0;
        for (const char* name : {"one.txt", "two.txt"}) {
            struct stat status {};
            if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
                !ReadAttributesAt(folder, name, status, rRead[index++]))
                return false;
        }
        return true;
    };
    RFileAttributes named[2];
    ASSERT_TRUE(readBoth(named));
    ASSERT_EQ(named[1].Extended,
              (std::vector<std::pair<std::string, std::string>>{{"user.note", "two.txt"}}));
    // A child reads them again without the folder calls.
    EXPECT_TRUE(RunWithFailingCalls({{465 /* listxattrat */, ENOSYS}, {464 /* getxattrat */, ENOSYS}}, [&] {
                    RFileAttributes lacking[2];
                    return readBoth(lacking) && lacking[0] == named[0] && lacking[1] == named[1];
                }).value_or(false));
    ::close(folder);
}
