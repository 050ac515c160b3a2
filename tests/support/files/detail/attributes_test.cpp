#include "support/files/detail/attributes.h"

#include "support/files/descriptor.h"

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
    const std::string acl = AclLettingIn(1, 4);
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
    const CFileDescriptor original(::open(page.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(original && ::fstat(original.Get(), &status) == 0 &&
                ReadAttributes(original.Get(), status, wanted));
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

// A file held by its place (O_PATH), as a save holds the file it judged without opening it, shows
// the attributes it shows open, an ACL and a user attribute among them.
TEST_F(FileAttributesTest, AFileHeldByItsPlaceShowsTheAttributesItShowsOpen) {
    const std::string page = Write("page.txt", "text");
    const std::string acl = AclLettingIn(1, 4);
    if (!GiveAclAndNote(page, acl))
        GTEST_SKIP() << "the temporary folder keeps no attributes: " << std::strerror(errno);
    const CFileDescriptor open(::open(page.c_str(), O_RDONLY | O_CLOEXEC));
    const CFileDescriptor place(::open(page.c_str(), O_PATH | O_CLOEXEC));
    struct stat status {};
    ASSERT_TRUE(open && place && ::fstat(place.Get(), &status) == 0);
    RFileAttributes opened;
    RFileAttributes held;
    ASSERT_TRUE(ReadAttributes(open.Get(), status, opened));
    ASSERT_TRUE(ReadAttributesOfPlace(place.Get(), status, held));
    EXPECT_EQ(held, opened);
    EXPECT_EQ(held.Extended.size(), 2u);
}
