// Which copies of a file are named as left by an interrupted write: only those that no living
// writer holds, of that file, each once.

#include "support/files/keptcopies.h"

#include "support/files/descriptor.h"

#include "tests/common/endedprocess.h"
#include "tests/common/sharedfolder.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class KeptCopies : public TempFolderTest {
protected:
    KeptCopies() : TempFolderTest("quill_keptcopies_") {}

    /// Holds a lock on xName as a living writer does, for the lifetime of the result.
    struct RHeld {
        explicit RHeld(const std::string& xName) : m_File(::open(xName.c_str(), O_RDONLY | O_CLOEXEC)) {
            EXPECT_EQ(::flock(m_File, LOCK_EX), 0) << xName;
        }
        ~RHeld() { ::close(m_File); }
        RHeld(const RHeld&) = delete;
        RHeld& operator=(const RHeld&) = delete;
        int m_File;
    };
};

} // namespace

TEST_F(KeptCopies, OnlyCopiesOfTheFileThatNoLivingWriterHoldsAreNamedOnce) {
    const std::string ended = std::to_string(EndedProcessId());
    const std::string page = Write("page.txt", "torn");
    const std::string copy = Write("page.txt.quill-old-" + ended + "-1", "old");
    for (const char* other : {"page.txt.quill-old-x", "page.txt.quill-old-1-", "page.txt.quill-old-1-2.tmp",
                              "other.txt.quill-old-1-1", "page.txt.old.quill-old-1-1"})
        Write(other, "not a copy of page.txt");
    {
        const RHeld writer(copy);
        EXPECT_TRUE(LeftCopiesOf(page).empty()) << "its writer holds the copy";
    }
    {
        const RHeld writer(page);
        EXPECT_TRUE(LeftCopiesOf(page).empty()) << "its writer holds the file";
    }
    EXPECT_EQ(LeftCopiesOf(page), (std::vector<RKeptCopy>{{page, copy}}));
    EXPECT_TRUE(LeftCopiesOf(page).empty()) << "named once";
    EXPECT_EQ(Read("page.txt.quill-old-" + ended + "-1"), "old") << "never removed";
}

// A copy's name comes again where its writer's process id does: the first process of a container,
// of another PID namespace, has the same id each time. A later copy under a name named before, left
// by another interrupted write, is named all the same, once; so is one told of at its write.
TEST_F(KeptCopies, ALaterCopyUnderANameNamedBeforeIsNamedToo) {
    const std::string page = Write("page.txt", "torn");
    const std::string copy = Path("page.txt.quill-old-1-1");
    for (const char* old : {"old", "an older text"}) {
        Write("page.txt.quill-old-1-1", old);
        EXPECT_EQ(LeftCopiesOf(page), (std::vector<RKeptCopy>{{page, copy}})) << old;
        EXPECT_TRUE(LeftCopiesOf(page).empty()) << "named once";
        std::filesystem::remove(copy);
    }
    Write("page.txt.quill-old-1-1", "the oldest text");
    NoteCopyNamed(copy, CFileDescriptor(::open(copy.c_str(), O_RDONLY | O_CLOEXEC)).Get());
    EXPECT_TRUE(LeftCopiesOf(page).empty()) << "told of at its write";
}

// A copy told of at its write is known by its descriptor, never by a look at its name: a file that
// took the name since is another copy, which was never told of, and is named as left.
TEST_F(KeptCopies, ACopyToldOfIsKnownByItsDescriptor) {
    const std::string page = Write("page.txt", "torn");
    const std::string copy = Write("page.txt.quill-old-1-2", "old");
    const CFileDescriptor told(::open(copy.c_str(), O_RDONLY | O_CLOEXEC));
    std::filesystem::rename(Write("other.txt", "another copy"), copy);
    NoteCopyNamed(copy, told.Get());
    EXPECT_EQ(LeftCopiesOf(page), (std::vector<RKeptCopy>{{page, copy}}));
}

// A run lists its folder once and asks it for each page it writes.
TEST_F(KeptCopies, AFolderListedOnceGivesTheCopiesOfEachFile) {
    const std::string ended = std::to_string(EndedProcessId());
    const std::string first = Write("a.html", "torn");
    const std::string second = Write("b.html", "torn");
    Write("a.html.quill-old-" + ended + "-1", "old a");
    Write("b.html.quill-old-" + ended + "-2", "old b");
    const std::string reported = Write("b.html.quill-old-" + ended + "-3", "old b");
    // Named already, in the report of the failed write that left it.
    NoteCopyNamed(reported, CFileDescriptor(::open(reported.c_str(), O_RDONLY | O_CLOEXEC)).Get());
    const CKeptCopies folder(HoldFolder(m_Dir.string()));
    std::vector<RKeptCopy> found;
    folder.CollectLeft("b.html", found);
    folder.CollectLeft("c.html", found);
    folder.CollectLeft("a.html", found);
    EXPECT_EQ(found, (std::vector<RKeptCopy>{{second, Path("b.html.quill-old-" + ended + "-2")},
                                             {first, Path("a.html.quill-old-" + ended + "-1")}}));
}

// The copies beside the file a link leads to are found where a save follows the link, and not
// looked for through another user's link in a shared folder, which a save refuses.
TEST_F(KeptCopies, NoCopyIsLookedForThroughALinkASaveRefuses) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    std::filesystem::create_directories(m_Dir / "home");
    std::filesystem::create_directories(m_Dir / "shared");
    ShareFolder(Path("shared"), 0);
    const std::string page = Write("home/page.txt", "torn");
    const std::string copy =
        Write("home/page.txt.quill-old-" + std::to_string(EndedProcessId()) + "-1", "old");
    PlantLink("../home/page.txt", Path("shared/planted.txt"), kPlanter);
    PlantLink("../home/page.txt", Path("shared/own.txt"), 0);
    EXPECT_TRUE(LeftCopiesOf(Path("shared/planted.txt")).empty());
    EXPECT_EQ(LeftCopiesOf(Path("shared/own.txt")), (std::vector<RKeptCopy>{{page, copy}}));
}

// A name in a shared folder that looks like a copy's but is a second name of another file (a hard
// link another user planted there, to a private file of the user's, say) is never named as a copy:
// the program's copies have one name.
TEST_F(KeptCopies, ASecondNameInASharedFolderIsNeverNamedAsACopy) {
    std::filesystem::create_directories(m_Dir / "shared");
    ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
    const std::string page = Write("shared/page.txt", "torn");
    const std::string secret = Write("private.txt", "secret");
    std::filesystem::create_hard_link(
        secret, Path("shared/page.txt.quill-old-" + std::to_string(EndedProcessId()) + "-1"));
    EXPECT_TRUE(LeftCopiesOf(page).empty());
}
