#include "fakedialogs.h"
#include "projectfixtures.h"
#include "site/program/programtexts.h"
#include "site/projectfile/projectloader.h"
#include "site/projectfile/projectwriter.h"
#include "support/files/lockwait.h"
#include "tests/common/countingwait.h"
#include "tests/common/heldlease.h"
#include "tests/common/heldlock.h"
#include "tests/common/sharedfolder.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string Titles(const CPageTree& xPages) {
    std::string titles;
    for (const CPageNode* node : xPages.TreeOrder())
        titles += std::string(node->Level(), '-') + node->Text() + " ";
    return titles;
}

class ProjectLoader : public TempFolderTest {
protected:
    ProjectLoader() : TempFolderTest("quill_loader_") {}

    // Writes xText (LF line ends become CR LF) as a project file and returns its path.
    std::string Store(const std::string& xText, const char* xName = "site.wst") {
        const std::string path = (m_Dir / xName).string();
        WriteCrLf(path, xText);
        return path;
    }

    CProjectState m_Project;
    CFakeDialogs m_Dialogs;
};

TEST_F(ProjectLoader, GoldenFileLoadsAndSavesBackByteForByte) {
    const std::string golden = ProjectFixturePath("golden.wst");
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, golden));
    ASSERT_TRUE(m_Dialogs.m_Shown.empty()) << m_Dialogs.m_Shown[0].text;
    const std::string copy = (m_Dir / "copy.wst").string();
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, copy));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(golden));
}

// Nothing is read from anything but a regular file, nor from a file too large to hold (a sparse one
// here); the project that was open stays as it was.
TEST_F(ProjectLoader, FileThatCannotBeReadIsReportedByNameAndLeavesTheProjectAlone) {
    const std::string missing = Path("missing.wst");
    const std::string fifo = Path("pipe.wst");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = Sparse("huge.wst", std::uintmax_t{64} << 30);
    const std::string notRegular = "This is not a regular file: ";
    const struct {
        std::string path, message;
    } cases[] = {
        {missing, "Could not open file: " + missing + "\nNo such file or directory"},
        {"/dev/null", notRegular + "/dev/null"},
        {"/dev/zero", notRegular + "/dev/zero"},
        {fifo, notRegular + fifo},
        {m_Dir.string(), notRegular + m_Dir.string()},
        {huge, "This file is too large to be read (68719476736 bytes, at most 268435456): " + huge},
        {"", "No project file was named."},
    };
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, ProjectFixturePath("golden.wst")));
    for (const auto& c : cases) {
        m_Dialogs.m_Shown.clear();
        EXPECT_FALSE(LoadWebSite(m_Project, m_Dialogs, c.path)) << c.path;
        ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u) << c.path;
        EXPECT_EQ(m_Dialogs.m_Shown[0].text, c.message);
        EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Error");
        EXPECT_EQ(m_Project.m_Pages.GetWebSite()->Title, "Garden notes");
    }
}

// A project file that a save keeps locked, as it does while it writes the file in place, may be half
// written: it is not opened once the wait for it is given up, and the project that was open stays.
TEST_F(ProjectLoader, AProjectFileAnotherProgramKeepsLockedIsNotOpened) {
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, ProjectFixturePath("golden.wst")));
    const std::string torn = Store("Quillmark VERSION=1\n\n[WEBSITE]\n  TITLE=Half written\n");
    const HeldLock holder(torn);
    CountingWait wait;
    wait.m_GiveUpAt = 1;
    const CLockWaitScope scope(wait);
    EXPECT_FALSE(LoadWebSite(m_Project, m_Dialogs, torn));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].text, "Could not open file: " + torn +
                                             "\nAnother program is using the file, so it was left as it "
                                             "was. Try again once that program is done with it.");
    EXPECT_EQ(m_Project.m_Pages.GetWebSite()->Title, "Garden notes");
    EXPECT_EQ(wait.m_Begun, 1);
}

// A project file reached through another user's link in a shared folder is not opened, and the
// message names the link; neither is one that another program holds a lease on and never lets go.
TEST_F(ProjectLoader, AProjectFileBehindAPlantedLinkOrALeaseNeverLetGoIsNotOpened) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, ProjectFixturePath("golden.wst")));
    fs::create_directories(m_Dir / "shared");
    ShareFolder(Path("shared"), 0);
    const std::string other = Store("Quillmark VERSION=1\n\n[WEBSITE]\n  TITLE=Planted\n", "other.wst");
    PlantLink(other, Path("shared/site.wst"), kPlanter);
    EXPECT_FALSE(LoadWebSite(m_Project, m_Dialogs, Path("shared/site.wst")));
    const HeldLease lease(other, F_WRLCK, false);
    if (!lease.Reason().empty()) GTEST_SKIP() << lease.Reason();
    CountingWait wait;
    wait.m_GiveUpAt = 2;
    const CLockWaitScope scope(wait);
    EXPECT_FALSE(LoadWebSite(m_Project, m_Dialogs, other));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 2u);
    EXPECT_EQ(
        m_Dialogs.m_Shown[0].text,
        "Could not open file: " + Path("shared/site.wst") + "\nThe link " + Path("shared/site.wst") +
            " was not followed, so nothing was read through it: another user made it in a shared folder "
            "that everyone may write to, where such a link could lead to any file you may read, and what "
            "is read could be shown to others.");
    EXPECT_EQ(m_Dialogs.m_Shown[1].text, "Could not open file: " + other +
                                             "\nAnother program is using the file, so it was left as it "
                                             "was. Try again once that program is done with it.");
    EXPECT_EQ(m_Project.m_Pages.GetWebSite()->Title, "Garden notes");
}

// A project file with a second name (a hard link) in a shared folder, which another user may have
// given one of the user's files, is not opened, and the message says why.
TEST_F(ProjectLoader, AProjectFileWithASecondNameInASharedFolderIsNotOpened) {
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, ProjectFixturePath("golden.wst")));
    fs::create_directories(m_Dir / "shared");
    ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
    const std::string other = Store("Quillmark VERSION=1\n\n[WEBSITE]\n  TITLE=Planted\n", "other.wst");
    fs::create_hard_link(other, Path("shared/site.wst"));
    EXPECT_FALSE(LoadWebSite(m_Project, m_Dialogs, Path("shared/site.wst")));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].text,
              "Could not open file: " + Path("shared/site.wst") + "\n" + ProgramText(txtSecondNameNotRead));
    EXPECT_EQ(m_Project.m_Pages.GetWebSite()->Title, "Garden notes");
}

TEST_F(ProjectLoader, GoldenFileFillsTheProject) {
    const std::string golden = ProjectFixturePath("golden.wst");
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, golden));
    EXPECT_EQ(Titles(m_Project.m_Pages), "Garden notes -Start --Roses --K\xE4"
                                         "fer & Co -Compost ");
    EXPECT_EQ(m_Project.m_ProjectFile, golden);
    EXPECT_EQ(m_Project.m_AbsBaseDir, std::string(QUILL_TEST_DATA) + "/project");
    EXPECT_EQ(m_Project.m_RelBaseDir, m_Project.m_AbsBaseDir);
    EXPECT_EQ(m_Project.m_Tables.m_Folders.Count(), 3u);
    EXPECT_TRUE(m_Project.m_Tables.m_Menu.m_UseExternalCss);
    EXPECT_EQ(m_Project.m_Tables.m_Replacements.Row(1).Replacement, "a\tb\\c\r\nd");
    const CPageNode* roses = m_Project.m_Pages.Root()->Child(0)->Child(0);
    EXPECT_EQ(roses->WebPage()->TextFile, "texts\\roses.txt");
    EXPECT_FALSE(m_Project.m_Pages.Root()->Child(0)->Child(1)->WebPage()->ShowInMenu);
    EXPECT_TRUE(m_Project.m_Pages.Root()->Child(1)->WebPage()->OWN);
}

// A project named relatively (on a command line) is held by its absolute path, so that the paths it
// stores are resolved against its folder, wherever they are used later (the browser, the viewer).
TEST_F(ProjectLoader, RelativelyNamedProjectIsHeldByItsAbsolutePath) {
    const fs::path file = m_Dir / "site.wst";
    fs::copy_file(ProjectFixturePath("golden.wst"), file);
    const std::string relative = (fs::relative(m_Dir, fs::current_path()) / "." / "site.wst").string();
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, relative));
    EXPECT_EQ(m_Project.m_ProjectFile, file.string());
    EXPECT_EQ(m_Project.m_AbsBaseDir, m_Dir.string());
    EXPECT_EQ(m_Project.m_RelBaseDir, m_Dir.string());
}

// A ".." after a linked folder steps back from where the link leads, as the kernel opened the file:
// the project is held there, and reads and writes beside that file, never in the folder the
// path's letters name. A path that steps back over no link keeps its links.
TEST_F(ProjectLoader, ProjectNamedWithADotDotAfterALinkIsHeldWhereTheKernelFoundIt) {
    fs::create_directories(m_Dir / "real" / "sub" / "deeper");
    fs::create_directories(m_Dir / "work");
    fs::create_directory_symlink("../real/sub", m_Dir / "work" / "lnk");
    fs::copy_file(ProjectFixturePath("golden.wst"), m_Dir / "real" / "site.wst");
    fs::copy_file(ProjectFixturePath("golden.wst"), m_Dir / "real" / "sub" / "site.wst");
    const fs::path real = fs::canonical(m_Dir / "real");
    const fs::path relative = fs::relative(m_Dir, fs::current_path());
    const struct {
        fs::path path, held;
    } cases[] = {
        {m_Dir / "work/lnk/../site.wst", real / "site.wst"},
        {relative / "work/lnk/../site.wst", real / "site.wst"},
        {relative / "work/lnk/./deeper/../../site.wst", real / "site.wst"},
        {m_Dir / "work/lnk/site.wst", m_Dir / "work/lnk/site.wst"},
        {relative / "work/../work/lnk/site.wst", m_Dir / "work/lnk/site.wst"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, c.path.string())) << c.path;
        EXPECT_EQ(m_Project.m_ProjectFile, c.held.string()) << c.path;
        EXPECT_EQ(m_Project.m_AbsBaseDir, c.held.parent_path().string()) << c.path;
    }
}

TEST_F(ProjectLoader, LoadedProjectIsUnchangedButEveryRecordModified) {
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, ProjectFixturePath("golden.wst")));
    EXPECT_FALSE(m_Project.m_Modified);
    EXPECT_FALSE(m_Project.m_Changed);
    EXPECT_FALSE(m_Project.m_Tables.m_Folders.m_Modified);
    for (const CPageNode* node : m_Project.m_Pages.TreeOrder())
        EXPECT_TRUE(node->WebSite() ? node->WebSite()->Modified : node->WebPage()->Modified) << node->Text();
}

TEST_F(ProjectLoader, OlderFileGetsDefaultFoldersAndPagesInTheMenu) {
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, ProjectFixturePath("old_0_9_7.wst")));
    const CFolderTable& folders = m_Project.m_Tables.m_Folders;
    ASSERT_EQ(folders.Count(), 2u);
    EXPECT_EQ(folders.Row(0).Name, "img");
    EXPECT_EQ(folders.Row(1).WebFolder, "css");
    for (const CPageNode* node : m_Project.m_Pages.TreeOrder()) {
        if (!node->WebPage()) continue;
        EXPECT_TRUE(node->WebPage()->ShowInMenu) << node->Text();
        EXPECT_TRUE(node->WebPage()->ShowMenu) << node->Text();
    }
    EXPECT_EQ(Titles(m_Project.m_Pages), "Old garden -Home --Beds ");
}

TEST_F(ProjectLoader, EmptyFolderSectionGetsTheDefaultRows) {
    const std::string golden = ReadProjectFixture("golden.wst");
    const std::size_t from = golden.find("NAME = img");
    const std::string text = golden.substr(0, from) + "\n" + golden.substr(golden.find("[MENU]"));
    ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, Store(text)));
    ASSERT_TRUE(m_Dialogs.m_Shown.empty()) << m_Dialogs.m_Shown[0].text;
    EXPECT_EQ(m_Project.m_Tables.m_Folders.Count(), 2u);
}

TEST_F(ProjectLoader, SiteWithoutPagesIsWrittenAndReadBack) {
    m_Project.m_Pages.SetSite(std::make_unique<CWebSite>("Bare"));
    const std::string path = (m_Dir / "bare.wst").string();
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    CProjectState loaded;
    ASSERT_TRUE(LoadWebSite(loaded, m_Dialogs, path));
    ASSERT_TRUE(m_Dialogs.m_Shown.empty()) << m_Dialogs.m_Shown[0].text;
    EXPECT_EQ(Titles(loaded.m_Pages), "Bare ");
    EXPECT_EQ(loaded.m_ProjectFile, path);
}

// The reader takes back what the writer writes, also texts that begin like a comment or
// hold control characters.
TEST_F(ProjectLoader, SavedTextsComeBackUnchanged) {
    CPageNode& root = m_Project.m_Pages.SetSite(std::make_unique<CWebSite>("Title with trailing blanks  "));
    m_Project.m_Pages.GetWebSite()->Description = "a // b";
    auto page = std::make_unique<CWebPage>("K\xE4"
                                           "fer");
    page->Keywords = "x,\ty";
    m_Project.m_Pages.AddPage(root, std::move(page));
    CReplacementTable& replacements = m_Project.m_Tables.m_Replacements;
    ASSERT_TRUE(replacements.AddReplacement("lead", " blank first"));
    ASSERT_TRUE(replacements.AddReplacement("slashes", "// not a comment"));
    ASSERT_TRUE(replacements.AddReplacement("controls", "a\r\nb\x1b\\\""));
    const std::string path = (m_Dir / "texts.wst").string();
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));

    CProjectState loaded;
    ASSERT_TRUE(LoadWebSite(loaded, m_Dialogs, path));
    ASSERT_TRUE(m_Dialogs.m_Shown.empty()) << m_Dialogs.m_Shown[0].text;
    EXPECT_EQ(loaded.m_Pages.GetWebSite()->Title, "Title with trailing blanks  ");
    EXPECT_EQ(loaded.m_Pages.GetWebSite()->Description, "a // b");
    EXPECT_EQ(loaded.m_Pages.Root()->Child(0)->WebPage()->Title, "K\xE4"
                                                                 "fer");
    EXPECT_EQ(loaded.m_Pages.Root()->Child(0)->WebPage()->Keywords, "x,\ty");
    ASSERT_EQ(loaded.m_Tables.m_Replacements.Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(loaded.m_Tables.m_Replacements.Row(i).Replacement, replacements.Row(i).Replacement);
}

} // namespace
