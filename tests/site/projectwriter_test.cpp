#include "ExfatFolder.h"
#include "fakedialogs.h"
#include "projectfixtures.h"
#include "site/program/programtexts.h"
#include "site/projectfile/projectfilenames.h"
#include "site/projectfile/projectwriter.h"
#include "support/files/replace.h"
#include "tests/common/bindmount.h"
#include "tests/common/endedprocess.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/forgetinodes.h"
#include "tests/common/otherowner.h"
#include "tests/common/pidnamespace.h"
#include "tests/common/sharedfolder.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A site with main page A (sub-pages A1, A2) and main page B.
void FillProject(CProjectState& xProject) {
    CPageTree& tree = xProject.m_Pages;
    CPageNode& root = tree.SetSite(std::make_unique<CWebSite>("Site"));
    CPageNode* a = tree.AddPage(root, std::make_unique<CWebPage>("A"));
    tree.AddPage(*a, std::make_unique<CWebPage>("A1"));
    tree.AddPage(*a, std::make_unique<CWebPage>("A2"));
    tree.AddPage(root, std::make_unique<CWebPage>("B"));
    xProject.SetModified();
}

std::string Written(const CProjectState& xProject) {
    std::ostringstream out;
    WriteProject(xProject, out);
    return out.str();
}

void WriteFile(const fs::path& xPath, const std::string& xText) {
    std::ofstream(xPath, std::ios::binary) << xText;
}

class ProjectWriter : public TempFolderTest {
protected:
    ProjectWriter() : TempFolderTest("quill_writer_") { FillProject(m_Project); }

    CProjectState m_Project;
    CFakeDialogs m_Dialogs;
};

TEST(ProjectText, HeaderSiteAndPagesInTreeOrderWithCrLf) {
    CProjectState project;
    FillProject(project);
    const std::string text = Written(project);
    EXPECT_EQ(text.rfind("Quillmark VERSION = 1.1.2\r\n\r\n[WEB_SITE]\r\nWEBSITE_TITLE = Site\r\n", 0), 0u);
    const std::size_t pages = text.find("[PAGES]\r\n  MAIN_PAGE\r\n  PAGE_TITLE = A\r\n");
    ASSERT_NE(pages, std::string::npos);
    const std::size_t a1 = text.find("    SUB_PAGE\r\n    PAGE_TITLE = A1\r\n", pages);
    const std::size_t a2 = text.find("    SUB_PAGE\r\n    PAGE_TITLE = A2\r\n", pages);
    const std::size_t b = text.find("\r\n\r\n  MAIN_PAGE\r\n  PAGE_TITLE = B\r\n", pages);
    EXPECT_LT(a1, a2);
    EXPECT_LT(a2, b);
    EXPECT_NE(b, std::string::npos);
    EXPECT_LT(text.find("[FOLDERS]"), text.find("[MENU]"));
    EXPECT_LT(text.find("[MENU]"), text.find("[COLORS]"));
    EXPECT_LT(text.find("[COLORS]"), text.find("[FONTS]"));
    EXPECT_LT(text.find("[FONTS]"), text.find("[REPLACEMENTS]"));
    EXPECT_LT(text.find("[REPLACEMENTS]"), pages);
    for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', lf + 1))
        ASSERT_EQ(text[lf - 1], '\r') << "line end without CR at " << lf;
}

// A site with one main page that has one sub-page starts and ends as the file format's
// own example; the five table sections stand between.
TEST(ProjectText, ExampleSiteStartsAndEndsAsTheFormatShows) {
    CProjectState project;
    CPageNode& root = project.m_Pages.SetSite(std::make_unique<CWebSite>("Garden notes"));
    project.m_Pages.GetWebSite()->LayoutFile = "layout.tpl";
    project.m_Pages.GetWebSite()->TargetDirectory = "html";
    auto page = [](const char* xTitle, const char* xTextFile) {
        auto record = std::make_unique<CWebPage>(xTitle);
        record->TextFile = xTextFile;
        record->ShowInMenu = record->ShowMenu = true;
        return record;
    };
    CPageNode* start = project.m_Pages.AddPage(root, page("Start", "start.txt"));
    project.m_Pages.AddPage(*start, page("Roses", "roses.txt"));
    const std::string head = "Quillmark VERSION = 1.1.2\r\n"
                             "\r\n"
                             "[WEB_SITE]\r\n"
                             "WEBSITE_TITLE = Garden notes\r\n"
                             "LAYOUT_FILE = layout.tpl\r\n"
                             "TARGET_DIRECTORY = html\r\n"
                             "DESCRIPTION = \r\n"
                             "KEYWORDS = \r\n"
                             "\r\n"
                             "[FOLDERS]\r\n";
    const std::string tail = "[PAGES]\r\n"
                             "  MAIN_PAGE\r\n"
                             "  PAGE_TITLE = Start\r\n"
                             "  TEXT_FILE = start.txt\r\n"
                             "  IS_HTML = 0\r\n"
                             "  LOOMWRIGHT = 0\r\n"
                             "  PROJECT = \r\n"
                             "  DESCRIPTION = \r\n"
                             "  KEYWORDS = \r\n"
                             "  SHOW_IN_MENU = 1\r\n"
                             "  SHOW_MENU = 1\r\n"
                             "\r\n"
                             "    SUB_PAGE\r\n"
                             "    PAGE_TITLE = Roses\r\n"
                             "    TEXT_FILE = roses.txt\r\n"
                             "    IS_HTML = 0\r\n"
                             "    LOOMWRIGHT = 0\r\n"
                             "    PROJECT = \r\n"
                             "    DESCRIPTION = \r\n"
                             "    KEYWORDS = \r\n"
                             "    SHOW_IN_MENU = 1\r\n"
                             "    SHOW_MENU = 1\r\n"
                             "\r\n";
    const std::string text = Written(project);
    ASSERT_GT(text.size(), head.size() + tail.size());
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_NE(text.find("\r\n\r\n[REPLACEMENTS]\r\n\r\n[PAGES]\r\n"), std::string::npos);
}

TEST(ProjectText, SiteWithoutPagesEndsWithThePagesHead) {
    CProjectState project;
    project.m_Pages.SetSite(std::make_unique<CWebSite>("Empty"));
    const std::string text = Written(project);
    EXPECT_EQ(text.substr(text.size() - 11), "\r\n[PAGES]\r\n");
}

TEST_F(ProjectWriter, SavingTwiceKeepsThePreviousVersionInTheBackup) {
    const std::string path = Path("site.wst");
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    const std::string first = ReadBytes(path);
    m_Project.m_Pages.GetWebSite()->Title = "Renamed";
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    EXPECT_EQ(ReadBytes(Path("site.bak")), first);
    EXPECT_NE(ReadBytes(path).find("WEBSITE_TITLE = Renamed"), std::string::npos);
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
    EXPECT_FALSE(m_Project.m_Modified);
}

TEST_F(ProjectWriter, DeletedFileIsWrittenWithoutBackupOrQuestion) {
    const std::string path = Path("site.wst");
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    fs::remove(path);
    fs::remove(Path("site.bak"));
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    EXPECT_FALSE(fs::exists(Path("site.bak")));
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
}

TEST_F(ProjectWriter, FailedBackupAsksAndNoWritesNothing) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    fs::create_directories(m_Dir / "site.bak" / "blocker"); // an old backup that cannot be deleted
    m_Dialogs.m_Answers = {EAnswer::No};
    EXPECT_FALSE(WriteWebSite(m_Project, m_Dialogs, path));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].kind, "yes/no");
    EXPECT_EQ(m_Dialogs.m_Shown[0].text, "Could not make a backup!\r\nSave file anyhow?");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Error");
    EXPECT_EQ(ReadBytes(path), "previous");
    EXPECT_TRUE(m_Project.m_Modified);
}

// Told the file it may replace, the writer leaves another in its place as it is, before the backup
// that cannot be made is asked about: the one who saves asks first whether to replace it.
TEST_F(ProjectWriter, AnotherFileIsRefusedBeforeItsBackupIsAskedAbout) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    fs::create_directories(m_Dir / "site.bak" / "blocker");
    RKnownFile known; // no file was there
    EXPECT_FALSE(WriteWebSite(m_Project, m_Dialogs, path, &known));
    EXPECT_TRUE(known.Changed);
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
    EXPECT_EQ(ReadBytes(path), "previous");
    EXPECT_TRUE(m_Project.m_Modified);
}

// While the backup question is open the save holds nothing of the file: another save of it (a second
// window) takes its lock at once and saves. A Yes then saves again over the file loaded only, and
// finds the other save's file there instead.
TEST_F(ProjectWriter, TheBackupQuestionKeepsNoOtherSaveWaiting) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    fs::create_directories(m_Dir / "site.bak" / "blocker");
    RKnownFile known{FileStampOf(path)};
    bool lockFree = false;
    bool otherSaved = false;
    m_Dialogs.m_WhileAsked = [&] {
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        lockFree = ::flock(file, LOCK_EX | LOCK_NB) == 0;
        ::close(file);
        if (!lockFree) return; // a second save would wait for this one for ever
        CProjectState other;
        FillProject(other);
        other.m_Pages.GetWebSite()->Title = "Other window";
        CFakeDialogs dialogs;
        dialogs.m_Answers = {EAnswer::Yes};
        RKnownFile otherKnown{FileStampOf(path)};
        otherSaved = WriteWebSite(other, dialogs, path, &otherKnown);
    };
    m_Dialogs.m_Answers = {EAnswer::Yes};
    EXPECT_FALSE(WriteWebSite(m_Project, m_Dialogs, path, &known));
    EXPECT_TRUE(lockFree) << "the save held the file's lock while it asked";
    EXPECT_TRUE(otherSaved);
    EXPECT_TRUE(known.Changed) << "the Yes found the other save's file";
    EXPECT_NE(ReadBytes(path).find("WEBSITE_TITLE = Other window"), std::string::npos);
    EXPECT_TRUE(m_Project.m_Modified);
}

// On a USB stick through FUSE the project file is numbered anew once the kernel forgot it: no change
// on disk, and the save of the project loaded from there writes it, its backup made.
TEST_F(ProjectWriter, OnAStickAFileTheKernelForgotIsNoChangeOnDisk) {
    const ExfatFolder stick;
    if (!stick.Reason().empty()) GTEST_SKIP() << "no exFAT folder: " << stick.Reason();
    const std::string path = stick.Path("site.wst");
    stick.Write("site.wst", "previous");
    RKnownFile known{FileStampOf(path)};
    for (const char* title : {"First", "Second"}) {
        const auto loaded = known.Stamp;
        if (const std::string why =
                ForgetInodesUntil([&] { return FileStampOf(path)->Number != loaded->Number; });
            !why.empty())
            GTEST_SKIP() << why;
        m_Project.m_Pages.GetWebSite()->Title = title;
        EXPECT_TRUE(WriteWebSite(m_Project, m_Dialogs, path, &known)) << title;
        EXPECT_FALSE(known.Changed) << title;
    }
    EXPECT_NE(stick.Read("site.wst").find("WEBSITE_TITLE = Second"), std::string::npos);
    EXPECT_NE(stick.Read("site.bak").find("WEBSITE_TITLE = First"), std::string::npos);
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
}

// A project file mounted over its name from elsewhere (docker run -v ./site.wst:/site.wst) is saved
// into the file mounted there, and its previous text is the backup beside the mount point.
TEST_F(ProjectWriter, AProjectFileMountedOverItsNameIsSaved) {
    fs::create_directories(m_Dir / "host");
    WriteFile(Path("host/site.wst"), "previous");
    const std::string path = Path("site.wst");
    const BindMount mount(Path("host/site.wst"), path);
    if (!mount.Reason().empty()) GTEST_SKIP() << mount.Reason();
    RKnownFile known{FileStampOf(path)};
    for (const char* title : {"First", "Second"}) {
        m_Project.m_Pages.GetWebSite()->Title = title;
        EXPECT_TRUE(WriteWebSite(m_Project, m_Dialogs, path, &known)) << title;
    }
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
    EXPECT_NE(ReadBytes(Path("host/site.wst")).find("WEBSITE_TITLE = Second"), std::string::npos);
    EXPECT_NE(ReadBytes(Path("site.bak")).find("WEBSITE_TITLE = First"), std::string::npos);
}

TEST_F(ProjectWriter, FailedBackupAnsweredYesWritesOverTheOldFile) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    fs::create_directories(m_Dir / "site.bak" / "blocker");
    m_Dialogs.m_Answers = {EAnswer::Yes};
    EXPECT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    EXPECT_EQ(ReadBytes(path).rfind("Quillmark VERSION", 0), 0u);
    EXPECT_FALSE(m_Project.m_Modified);
}

// A project name of the longest length with a one-letter extension leaves no room for the backup's
// name: the save stands, and the user is told that the previous file was not kept as the backup.
TEST_F(ProjectWriter, BackupNameThatCannotBeTakenIsToldAfterTheSave) {
    const std::string path = Path(std::string(253, 'p') + ".w");
    WriteFile(path, "previous");
    EXPECT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].text,
              "The website is saved, but its previous file could not be kept as its "
              "backup: " +
                  Path(std::string(253, 'p') + ".bak") + "\nFile name too long");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Error");
    EXPECT_EQ(ReadBytes(path).rfind("Quillmark VERSION", 0), 0u);
    EXPECT_FALSE(m_Project.m_Modified);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir), fs::directory_iterator()), 1) << "the copy goes";
}

TEST_F(ProjectWriter, ProjectWithoutSiteIsRefusedBeforeTheFileIsTouched) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    CProjectState empty;
    empty.SetModified();
    EXPECT_FALSE(WriteWebSite(empty, m_Dialogs, path));
    EXPECT_EQ(ReadBytes(path), "previous");
    EXPECT_FALSE(fs::exists(Path("site.bak")));
    EXPECT_TRUE(empty.m_Modified);
}

TEST_F(ProjectWriter, UnwritableFileIsReportedAndLeavesTheProjectUnsaved) {
    const std::string path = Path("missing/site.wst");
    EXPECT_FALSE(WriteWebSite(m_Project, m_Dialogs, path));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].text, "Could not open file: " + path + "\nNo such file or directory");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Error");
    EXPECT_TRUE(m_Project.m_Modified);
}

// A file-size limit makes the write fail, as a full disk does.
TEST_F(ProjectWriter, FailedWriteLeavesTheProjectAndItsBackupAsTheyWere) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    WriteFile(Path("site.bak"), "older");
    bool saved = true;
    {
        const FileSizeLimit limit(64);
        saved = WriteWebSite(m_Project, m_Dialogs, path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), "previous");
    EXPECT_EQ(ReadBytes(Path("site.bak")), "older");
    EXPECT_EQ(Entries(), 2) << "nothing else left";
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].text, "Could not write file: " + path + "\nFile too large");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Error");
    EXPECT_TRUE(m_Project.m_Modified);
}

TEST_F(ProjectWriter, SaveWithoutBackupOnAFullDiskLeavesTheProjectWhole) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    fs::create_directories(m_Dir / "site.bak" / "blocker");
    m_Dialogs.m_Answers = {EAnswer::Yes};
    bool saved = true;
    {
        const FileSizeLimit limit(64);
        saved = WriteWebSite(m_Project, m_Dialogs, path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), "previous");
    EXPECT_TRUE(fs::is_directory(m_Dir / "site.bak" / "blocker"));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 2u);
    EXPECT_EQ(m_Dialogs.m_Shown[1].text, "Could not write file: " + path + "\nFile too large");
    EXPECT_TRUE(m_Project.m_Modified);
}

// The backup lies beside the file the link names, under that file's name, in its folder: a folder
// that keeps others out keeps them out of the backup too.
TEST_F(ProjectWriter, SaveKeepsThePermissionsAndTheLinkOfTheProjectFile) {
    fs::create_directory(m_Dir / "private");
    WriteFile(Path("private/real.wst"), "previous");
    fs::permissions(Path("private/real.wst"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("private/real.wst", Path("site.wst"));
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, Path("site.wst")));
    EXPECT_TRUE(fs::is_symlink(Path("site.wst")));
    EXPECT_EQ(ReadBytes(Path("private/real.wst")).rfind("Quillmark VERSION", 0), 0u);
    EXPECT_EQ(fs::status(Path("private/real.wst")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadBytes(Path("private/real.bak")), "previous");
    EXPECT_EQ(Entries(), 2) << "nothing beside the link";
}

// A project saved under a name that kPlanter made a link to a file of the user's, in a shared
// folder (sticky, writable by everyone): the link is not followed, the save fails naming it, and
// neither the file nor its folder gets anything, no backup either. In a folder that is not sticky
// the link is followed, and so is the user's own.
TEST_F(ProjectWriter, ALinkAnotherUserPlantedInASharedFolderIsNotSavedThrough) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    const std::string link = Path("shared/site.wst");
    for (const RLinkCase& c : kLinkCases) {
        fs::remove_all(m_Dir / "shared");
        fs::remove_all(m_Dir / "private");
        fs::create_directory(m_Dir / "shared");
        fs::create_directory(m_Dir / "private");
        WriteFile(Path("private/real.wst"), "previous");
        ShareFolder(Path("shared"), 0, c.FolderMode);
        PlantLink("../private/real.wst", link, c.LinkOwner);
        m_Dialogs.m_Shown.clear();
        EXPECT_EQ(WriteWebSite(m_Project, m_Dialogs, link), c.Followed) << c.FolderMode << " " << c.LinkOwner;
        EXPECT_EQ(ReadBytes(Path("private/real.wst")).rfind("Quillmark VERSION", 0) == 0, c.Followed);
        EXPECT_EQ(fs::exists(Path("private/real.bak")), c.Followed);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir / "private"), fs::directory_iterator()),
                  c.Followed ? 2 : 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir / "shared"), fs::directory_iterator()), 1)
            << "nothing beside the link";
        if (c.Followed) continue;
        ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
        EXPECT_EQ(
            m_Dialogs.m_Shown[0].text,
            "Could not open file: " + link + "\nThe link " + link +
                " was not followed, so nothing was written through it: another user made it in a shared "
                "folder that everyone may write to, where such a link could lead a save to any file you "
                "may write.");
        EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Error");
        EXPECT_EQ(ReadBytes(Path("private/real.wst")), "previous");
    }
}

// A project saved under a name in a shared folder (sticky, writable by everyone) that is a second
// name (a hard link) of a file of the user's, which another user may have given it: the save fails
// saying why, and neither the file nor the folder gets anything, no backup either.
TEST_F(ProjectWriter, ASecondNameInASharedFolderIsNotSavedThrough) {
    fs::create_directory(m_Dir / "shared");
    fs::create_directory(m_Dir / "private");
    ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
    WriteFile(Path("private/real.wst"), "previous");
    const std::string planted = Path("shared/site.wst");
    fs::create_hard_link(Path("private/real.wst"), planted);
    EXPECT_FALSE(WriteWebSite(m_Project, m_Dialogs, planted));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].text,
              "Could not open file: " + planted + "\n" + ProgramText(txtSecondNameNotWritten));
    EXPECT_EQ(ReadBytes(Path("private/real.wst")), "previous");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir / "shared"), fs::directory_iterator()), 1);
}

TEST_F(ProjectWriter, ProjectNamedLikeABackupIsNotDeletedAsItsOwnBackup) {
    const std::string path = Path("site.bak");
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    const std::string first = ReadBytes(path);
    m_Project.m_Pages.GetWebSite()->Title = "Second";
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    EXPECT_EQ(ReadBytes(Path("site.bak.bak")), first);
    EXPECT_NE(ReadBytes(path).find("WEBSITE_TITLE = Second"), std::string::npos);
}

TEST_F(ProjectWriter, ReadOnlyProjectFileIsRefusedAndKept) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    WriteFile(Path("site.bak"), "older");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(path, readOnly);
    EXPECT_FALSE(WriteWebSite(m_Project, m_Dialogs, path));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].text, "Could not write file: " + path + "\nPermission denied");
    EXPECT_EQ(ReadBytes(path), "previous");
    EXPECT_EQ(fs::status(path).permissions(), readOnly);
    EXPECT_EQ(ReadBytes(Path("site.bak")), "older");
    EXPECT_EQ(Entries(), 2);
    EXPECT_TRUE(m_Project.m_Modified);
}

// A save killed midway leaves the kept previous file and the new one, both of the program's
// temporary naming and unlocked once their process has gone; the next save in the folder removes
// them, and no file a person named, whatever its name says.
TEST_F(ProjectWriter, SaveRemovesWhatKilledSavesLeft) {
    const std::string ended = std::to_string(EndedProcessId());
    const std::string path = Path("example.wst");
    WriteFile(path, "previous");
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".quill-" + ended + "-1.locked.tmp", true}, {".quill-" + ended + "-2.locked.tmp", true},
        {"example.bak.20261214.tmp", false},         {"example.bak." + ended + ".tmp", false},
        {".quill-" + ended + "-1.tmp", false},
    };
    for (const auto& c : cases)
        WriteFile(m_Dir / c.name, "left");
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(m_Dir / c.name), !c.removed) << c.name;
    EXPECT_EQ(ReadBytes(Path("example.bak")), "previous");
}

// A second program saving into the same folder from a container, where this process has no
// number, leaves the save in progress here whole: its new file and its kept previous file.
TEST_F(ProjectWriter, ASaveInAnotherPidNamespaceLeavesASaveInProgressWhole) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    CReplacementFile file(path, EFileSync::Durable, nullptr, BackupFileName);
    ASSERT_TRUE(file.Write("new", 3));
    const std::optional<bool> other = RunInOwnPidNamespace([&] {
        CFakeDialogs dialogs;
        return WriteWebSite(m_Project, dialogs, Path("other.wst"));
    });
    if (!other) GTEST_SKIP() << kNoPidNamespace;
    EXPECT_TRUE(*other);
    EXPECT_TRUE(file.Commit()) << file.FailureReason();
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(ReadBytes(Path("site.bak")), "previous");
}

// The project file keeps its owner and its other names (hard links): the other name sees the
// saved project, and the backup holds the previous one.
TEST_F(ProjectWriter, SaveKeepsTheOwnerAndTheOtherNamesOfTheProjectFile) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    ASSERT_EQ(::chown(path.c_str(), kOtherOwner, kOtherGroup), 0);
    fs::create_hard_link(path, Path("shared.wst"));
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    const ROwnership saved = OwnershipOf(path);
    EXPECT_EQ(saved.owner, kOtherOwner);
    EXPECT_EQ(saved.group, kOtherGroup);
    EXPECT_EQ(ReadBytes(Path("shared.wst")).rfind("Quillmark VERSION", 0), 0u);
    EXPECT_EQ(ReadBytes(Path("site.bak")), "previous");
    EXPECT_EQ(OwnershipOf(Path("site.bak")).owner, kOtherOwner) << "the backup is the owner's too";
    EXPECT_EQ(Entries(), 3);
}

// A project file with another name is written in place, which keeps a copy of its previous text
// anyway: that copy becomes the backup, replacing the older one, and nothing else is left.
TEST_F(ProjectWriter, LinkedProjectFilesCopyInPlaceBecomesTheBackup) {
    const std::string path = Path("site.wst");
    WriteFile(path, "previous");
    WriteFile(Path("site.bak"), "older");
    fs::create_hard_link(path, Path("shared.wst"));
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    EXPECT_EQ(ReadBytes(Path("shared.wst")).rfind("Quillmark VERSION", 0), 0u);
    EXPECT_EQ(ReadBytes(Path("site.bak")), "previous");
    EXPECT_EQ(fs::hard_link_count(Path("site.bak")), 1u);
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
    EXPECT_EQ(Entries(), 3);
}

// A kill cut short the last save of the project file in place: the next save names the copy of
// its previous text once, and keeps it.
TEST_F(ProjectWriter, SaveNamesTheCopyAnInterruptedSaveLeftOnce) {
    const std::string path = Path("site.wst");
    WriteFile(path, "torn");
    const std::string copy = Path("site.wst.quill-old-" + std::to_string(EndedProcessId()) + "-1");
    WriteFile(copy, "previous");
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    ASSERT_TRUE(WriteWebSite(m_Project, m_Dialogs, path));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].text,
              "A write of the file " + path +
                  " was interrupted, which may have left it incomplete. The text it had "
                  "before is kept whole in: " +
                  copy);
    EXPECT_EQ(ReadBytes(copy), "previous");
}

struct NameCase {
    const char* path;
    const char* folder;
    const char* backup;
};

TEST(ProjectFileNames, FolderAndBackupName) {
    const NameCase cases[] = {
        {"/web/site.wst", "/web", "/web/site.bak"},
        {"C:\\web\\site.wst", "C:\\web", "C:\\web\\site.bak"},
        {"/site.wst", "/", "/site.bak"},
        {"site.wst", "", "site.bak"},
        {"/web.v2/site", "/web.v2", "/web.v2/site.bak"},
        {"/web/site.bak", "/web", "/web/site.bak.bak"},
        {"/web/site.tar.wst", "/web", "/web/site.tar.bak"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ExtractFileDir(c.path), c.folder) << c.path;
        EXPECT_EQ(BackupFileName(c.path), c.backup) << c.path;
    }
}

} // namespace
