// Which links a save follows: every link on a path, each judged by the folder that holds it, as the
// kernel judges them where fs.protected_symlinks is 1, whatever this machine says.

#include "support/files/pathwalk.h"

#include "tests/common/sharedfolder.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct RRuleCase {
    mode_t folderMode;
    uid_t folderOwner, linkOwner, user;
    bool follows;
};

// clang-format off
const RRuleCase kRuleCases[] = {
    {01777, 0,    1000, 0,    false}, // another user's link in root's /tmp: root too is refused
    {01777, 0,    1000, 2000, false},
    {01772, 0,    1000, 0,    false}, // writable by everyone is the one bit that counts
    {01777, 0,    1000, 1000, true},  // the user's own link
    {01777, 1000, 1000, 0,    true},  // the folder's owner's link
    {01777, 0,    0,    1000, true},
    {00777, 0,    1000, 0,    true},  // not sticky
    {01775, 0,    1000, 0,    true},  // not writable by everyone
};
// clang-format on

TEST(LinkRule, ALinkIsRefusedOnlyInASharedFolderWhereNeitherTheUserNorTheFoldersOwnerMadeIt) {
    for (const RRuleCase& c : kRuleCases) {
        struct stat folder {
        }, link{};
        folder.st_mode = S_IFDIR | c.folderMode;
        folder.st_uid = c.folderOwner;
        link.st_mode = S_IFLNK | 0777;
        link.st_uid = c.linkOwner;
        EXPECT_EQ(MayFollowLink(link, folder, c.user), c.follows)
            << std::oct << c.folderMode << std::dec << " " << c.folderOwner << " " << c.linkOwner << " "
            << c.user;
    }
}

// home/notes.txt and home/sub; links to them planted by kPlanter in shared (root's, 1777), in plain
// (0777, not sticky), in group (1777, kPlanter's own) and in closed (1775); root's own link in
// shared; via, root's link to shared; tohome, root's link to home.
class PathWalk : public TempFolderTest {
protected:
    PathWalk() : TempFolderTest("quill_pathwalk_") {
        for (const char* folder : {"home/sub", "shared", "plain", "group", "closed"})
            fs::create_directories(m_Dir / folder);
        Write("home/notes.txt", "notes");
    }
    void SetUp() override {
        if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
        ShareFolder(Path("shared"), 0);
        ShareFolder(Path("plain"), 0, 0777);
        ShareFolder(Path("group"), kPlanter);
        ShareFolder(Path("closed"), 0, 01775);
        for (const char* folder : {"shared", "plain", "group", "closed"})
            PlantLink("../home/notes.txt", Path(std::string(folder) + "/planted.txt"), kPlanter);
        PlantLink("../home/made.txt", Path("shared/dangling.txt"), kPlanter);
        PlantLink("../home/sub", Path("shared/dir"), kPlanter);
        PlantLink("../home/notes.txt", Path("shared/own.txt"), 0);
        PlantLink("shared", Path("via"), 0);
        PlantLink("home", Path("tohome"), 0);
        PlantLink("loop2", Path("home/loop1"), 0);
        PlantLink("loop1", Path("home/loop2"), 0);
    }
    /// The absolute path of xName in the folder, its links followed.
    std::string Real(const std::string& xName) const { return (fs::canonical(m_Dir) / xName).string(); }
};

} // namespace

TEST_F(PathWalk, EachLinkIsJudgedInTheFolderThatHoldsIt) {
    const struct {
        std::string path, name;
        int error;
        std::string refused;
        bool linked;
    } cases[] = {
        {"shared/planted.txt", "shared/planted.txt", EACCES, "shared/planted.txt", false},
        {"shared/dangling.txt", "shared/dangling.txt", EACCES, "shared/dangling.txt", false},
        {"shared/dir/page.html", "shared/dir/page.html", EACCES, "shared/dir", false},
        {"via/planted.txt", "shared/planted.txt", EACCES, "shared/planted.txt", true},
        {"via/dir/../../home/notes.txt", "shared/dir/../../home/notes.txt", EACCES, "shared/dir", true},
        {"shared/own.txt", "home/notes.txt", 0, "", true},
        {"via/own.txt", "home/notes.txt", 0, "", true},
        {"plain/planted.txt", "home/notes.txt", 0, "", true},
        {"group/planted.txt", "home/notes.txt", 0, "", true},
        {"closed/planted.txt", "home/notes.txt", 0, "", true},
        {"home/./sub/../notes.txt", "home/notes.txt", 0, "", false},
        {"home/made.txt", "home/made.txt", ENOENT, "", false},
        {"home/missing/../notes.txt", "home/missing/../notes.txt", ENOENT, "", false},
        {"tohome/missing/../notes.txt", "home/missing/../notes.txt", ENOENT, "", true},
        {"home/notes.txt/../notes.txt", "home/notes.txt/../notes.txt", ENOTDIR, "", false},
        {"home/loop1", "home/loop1", ELOOP, "", true},
    };
    struct stat notes {};
    ASSERT_EQ(::stat(Path("home/notes.txt").c_str(), &notes), 0);
    for (const auto& c : cases) {
        const RWalkedPath walked = WalkPath(Path(c.path));
        EXPECT_EQ(walked.Name, Real(c.name)) << c.path;
        EXPECT_EQ(walked.Error, c.error) << c.path;
        EXPECT_EQ(walked.RefusedLink, c.refused.empty() ? "" : Real(c.refused)) << c.path;
        EXPECT_EQ(walked.Linked, c.linked) << c.path;
        if (c.error == 0) {
            EXPECT_EQ(walked.Status.st_ino, notes.st_ino) << c.path;
        }
    }
    EXPECT_EQ(Read("home/notes.txt"), "notes");
    EXPECT_FALSE(fs::exists(Path("home/made.txt")));
}

// The kernel asks for the file-system user id, which a server may set apart from the effective one.
TEST_F(PathWalk, TheLinksOwnUserFollowsIt) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setfsuid(kPlanter);
        const RWalkedPath walked = WalkPath(Path("shared/planted.txt"));
        ::_exit(FileSystemUser() == kPlanter && walked.Error == 0 && walked.Name == Real("home/notes.txt")
                    ? 0
                    : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(WalkPath(Path("shared/planted.txt")).Error, EACCES) << "refused for root";
}

TEST(PathWalkFromHere, ARelativePathIsWalkedFromTheCurrentFolder) {
    const RWalkedPath walked = WalkPath(".");
    EXPECT_EQ(walked.Name, fs::current_path().string());
    EXPECT_EQ(walked.Error, 0);
    EXPECT_TRUE(S_ISDIR(walked.Status.st_mode));
}
