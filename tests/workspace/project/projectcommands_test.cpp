/*
 * Tests the commands that load, open, save and save-as a website project against files in scratch
 * folders, with fake dialogs whose answers are set beforehand and which record each message,
 * question and file dialog they show. Each test builds or loads a CProjectState, calls
 * LoadWebSite, OpenProjectFile, SaveWebSite or SaveWebSiteAs, and then checks what was shown, the
 * project's paths, base folders and flags, and the bytes on disk. SaveAs ties a one-page site to
 * a/site.wst. SaveOverChange loads a fixture file and then rewrites or deletes it behind the
 * project's back. The last test makes a save fail by capping the file size and failing system
 * calls.
 */
#include "openprojectfixture.h"
#include "site/projectfile/projectloader.h"
#include "tests/common/failingcalls.h"
#include "tests/common/temppath.h"
#include "tests/site/ProjectFolder.h"
#include "tests/site/fakedialogs.h"
#include "tests/site/projectfixtures.h"
#include "workspace/project/projectcommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <csignal>

#include <sys/resource.h>
#include <sys/syscall.h>

namespace fs = std::filesystem;

namespace {

// A scratch folder with empty sub-folders a and b, and a modified project bound to a/site.wst with
// both base folders at a. Its site's layout and its single page's text file are relative paths, so
// a save as into b has paths to rebase.
class SaveAs : public TempFolderTest {
protected:
    SaveAs() : TempFolderTest("quill_saveas_") {
        fs::create_directories(m_Dir / "a");
        fs::create_directories(m_Dir / "b");
        CPageNode& root = m_Project.m_Pages.SetSite(std::make_unique<CWebSite>("Site"));
        m_Project.m_Pages.GetWebSite()->LayoutFile = "layout.tpl";
        auto page = std::make_unique<CWebPage>("Page");
        page->TextFile = "texts/page.txt";
        // Kept so tests can read the page's TextFile after a save as has rewritten it.
        m_Page = m_Project.m_Pages.AddPage(root, std::move(page))->WebPage();
        m_Project.m_ProjectFile = Path("a/site.wst");
        m_Project.m_AbsBaseDir = m_Project.m_RelBaseDir = Path("a");
        // Marked modified so a save has something to write and a successful one visibly clears the
        // flag.
        m_Project.SetModified();
    }

    const CWebSite& Site() const { return *m_Project.m_Pages.GetWebSite(); }

    CProjectState m_Project;
    CWebPage* m_Page = nullptr;
    CFakeDialogs m_Dialogs;
};

// Opening project files from a scratch folder.
class OpenCommand : public ::testing::Test {
protected:
    // Writes xText (LF line ends become CR LF) as a project file and returns its path.
    std::string Store(const std::string& xText) {
        const std::string path = m_Folder.Path("site.wst");
        WriteCrLf(path, xText);
        return path;
    }

    TempFolder m_Folder;
    CProjectState m_Project;
    CFakeDialogs m_Dialogs;
};

// One file text the loader must refuse, with the error line its message has to end with.
struct RefusedCase {
    const char* name;
    std::string text;
    const char* error;
};

// A refused file is reported once and leaves no part of it bound to its name, so that a
// later save cannot write a fragment over the original.
TEST_F(OpenCommand, RefusedFileIsReportedAndLeavesNoHalfLoadedProject) {
    const std::string golden = ReadProjectFixture("golden.wst");
    const std::string old = ReadProjectFixture("old_0_9_7.wst");
    // Each case changes a fixture file in one spot: a colour shortened to three digits, an option
    // added to the older format, a line after the end, and a version number too big for an int.
    const RefusedCase cases[] = {
        {"syntax error", Replaced(golden, "#aabbcc", "#abc"), "EOL expected"},
        {"older file with SHOW_IN_MENU",
         Replaced(old, "  KEYWORDS = \n", "  KEYWORDS = \n  SHOW_IN_MENU = 0\n"), "incomplete"},
        {"stray line", golden + "stray\n", "incomplete"},
        {"version beyond the int range", Replaced(golden, "1.1.2", "99999999999.1.2"),
         "The version number is too large"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A good project is loaded first in every case, so the checks below also prove the refused
        // load dropped the site that was open before. Clearing the shown list leaves only the
        // refusal to count.
        ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, ProjectFixturePath("golden.wst")));
        m_Dialogs.m_Shown.clear();
        const std::string path = Store(c.text);
        // The stored bytes are kept to show that the save below leaves the refused file as it was.
        const std::string stored = ReadBytes(path);
        LoadWebSite(m_Project, m_Dialogs, path);
        ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
        EXPECT_EQ(m_Dialogs.m_Shown[0].text, "Could not open parse: " + path + "\"\r\n" + c.error);
        EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Error");
        EXPECT_EQ(m_Project.m_Pages.Root(), nullptr);
        EXPECT_EQ(m_Project.m_ProjectFile, "");
        // With no site and no project file bound, this save must not touch the refused file.
        SaveWebSite(m_Project, m_Dialogs);
        EXPECT_EQ(ReadBytes(path), stored);
    }
}

using OpenProjectFileTest = OpenProjectTest;

TEST_F(OpenProjectFileTest, OpenedProjectHasItsRootSelectedAndTheEditorsEmptied) {
    // A page is selected first so the test can see the selection move to the new root.
    m_Open.Select(&Node("A1"));
    OpenProjectFile(m_Open, m_Dialogs, m_Editors, ProjectFixturePath("golden.wst"));
    EXPECT_EQ(m_Open.m_Project.m_Pages.GetWebSite()->Title, "Garden notes");
    EXPECT_EQ(m_Open.Selected(), m_Open.m_Project.m_Pages.Root());
    EXPECT_EQ(m_Editors.m_Cleared, 1);
    EXPECT_FALSE(m_Open.m_Project.m_Modified);
}

// A file that cannot be opened is only reported: the old selection stays and the editors are not
// cleared.
TEST_F(OpenProjectFileTest, MissingFileKeepsProjectSelectionAndEditors) {
    m_Open.Select(&Node("A1"));
    OpenProjectFile(m_Open, m_Dialogs, m_Editors, "/nonexistent/site.wst");
    EXPECT_EQ(Shown(), "message: Could not open file: /nonexistent/site.wst\nNo such file or directory");
    EXPECT_EQ(m_Open.Selected(), &Node("A1"));
    EXPECT_EQ(m_Editors.m_Cleared, 0);
}

// Answering Yes rewrites each relative path for the new folder: a/layout.tpl seen from b becomes
// ../a/layout.tpl. Empty paths stay empty instead of becoming ../a, and the file is written with
// CR LF line ends.
TEST_F(SaveAs, IntoAnotherFolderAnsweredYesRebasesThePaths) {
    m_Dialogs.m_Answers = {EAnswer::Yes};
    SaveWebSiteAs(m_Project, m_Dialogs, Path("b/site.wst"));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].kind, "yes/no/cancel");
    EXPECT_EQ(m_Dialogs.m_Shown[0].text, "Recalculate relative paths (recommended yes)?");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Quillmark");
    EXPECT_EQ(Site().LayoutFile, "../a/layout.tpl");
    EXPECT_EQ(m_Page->TextFile, "../a/texts/page.txt");
    EXPECT_EQ(Site().TargetDirectory, "");
    EXPECT_EQ(m_Page->LoomProject, "");
    EXPECT_EQ(m_Project.m_AbsBaseDir, Path("b"));
    EXPECT_EQ(m_Project.m_RelBaseDir, Path("b"));
    EXPECT_EQ(m_Project.m_ProjectFile, Path("b/site.wst"));
    EXPECT_NE(ReadBytes(Path("b/site.wst")).find("LAYOUT_FILE = ../a/layout.tpl\r\n"), std::string::npos);
    EXPECT_FALSE(m_Project.m_Modified);
}

// The new folder cannot take the file: the project stays tied to its own file, with its
// paths, base folders and change flags, and the next save writes there.
TEST_F(SaveAs, FailedSaveAsLeavesTheProjectWhereItWas) {
    // The question comes first, so the open error is the second dialog. Because the folder missing
    // does not exist, the file cannot be created whatever the answer.
    for (const EAnswer answer : {EAnswer::Yes, EAnswer::No}) {
        m_Dialogs.m_Answers = {answer};
        m_Dialogs.m_Shown.clear();
        SaveWebSiteAs(m_Project, m_Dialogs, Path("missing/site.wst"));
        ASSERT_EQ(m_Dialogs.m_Shown.size(), 2u);
        EXPECT_EQ(m_Dialogs.m_Shown[1].text,
                  "Could not open file: " + Path("missing/site.wst") + "\nNo such file or directory");
        // Even after a Yes, the paths are still relative to a and the base folders have not moved.
        EXPECT_EQ(Site().LayoutFile, "layout.tpl");
        EXPECT_EQ(m_Page->TextFile, "texts/page.txt");
        EXPECT_EQ(m_Project.m_AbsBaseDir, Path("a"));
        EXPECT_EQ(m_Project.m_RelBaseDir, Path("a"));
        EXPECT_EQ(m_Project.m_ProjectFile, Path("a/site.wst"));
        EXPECT_TRUE(m_Project.m_Modified);
        EXPECT_TRUE(m_Project.m_Changed);
    }
    // The next save goes to the old file and still writes the unrebased path. The failed target
    // folder is never created.
    SaveWebSite(m_Project, m_Dialogs);
    EXPECT_NE(ReadBytes(Path("a/site.wst")).find("LAYOUT_FILE = layout.tpl\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("missing")));
}

// No keeps the paths as they are and leaves the base folders at a, yet the project is bound to the
// new file.
TEST_F(SaveAs, AnsweredNoWritesThePathsUnchangedUnderTheNewName) {
    m_Dialogs.m_Answers = {EAnswer::No};
    SaveWebSiteAs(m_Project, m_Dialogs, Path("b/site.wst"));
    EXPECT_EQ(Site().LayoutFile, "layout.tpl");
    EXPECT_EQ(m_Project.m_AbsBaseDir, Path("a"));
    EXPECT_EQ(m_Project.m_ProjectFile, Path("b/site.wst"));
    EXPECT_NE(ReadBytes(Path("b/site.wst")).find("LAYOUT_FILE = layout.tpl\r\n"), std::string::npos);
}

// Cancel writes no file and leaves the name, the paths and the modified flag alone.
TEST_F(SaveAs, AnsweredCancelChangesNothing) {
    m_Dialogs.m_Answers = {EAnswer::Cancel};
    SaveWebSiteAs(m_Project, m_Dialogs, Path("b/site.wst"));
    EXPECT_FALSE(fs::exists(Path("b/site.wst")));
    EXPECT_EQ(Site().LayoutFile, "layout.tpl");
    EXPECT_EQ(m_Project.m_ProjectFile, Path("a/site.wst"));
    EXPECT_TRUE(m_Project.m_Modified);
}

// A target in the project's own folder leaves the relative paths valid, so no question is shown.
TEST_F(SaveAs, IntoTheOwnFolderAsksNothing) {
    SaveWebSiteAs(m_Project, m_Dialogs, Path("a/copy.wst"));
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
    EXPECT_EQ(Site().LayoutFile, "layout.tpl");
    EXPECT_TRUE(fs::exists(Path("a/copy.wst")));
}

// A site never saved has no file and no base folders, so the save opens the save dialog, which
// returns b/site.wst. After the Yes, the layout path under b is made relative to b, which gives
// layouts/l.tpl.
TEST_F(SaveAs, NewSiteSavedFirstTimeGetsPathsRelativeToItsFolder) {
    m_Project.m_ProjectFile.clear();
    m_Project.m_AbsBaseDir.clear();
    m_Project.m_RelBaseDir.clear();
    m_Project.m_Pages.GetWebSite()->LayoutFile = Path("b/layouts/l.tpl");
    m_Dialogs.m_ChosenFile = Path("b/site.wst");
    m_Dialogs.m_Answers = {EAnswer::Yes};
    SaveWebSite(m_Project, m_Dialogs);
    EXPECT_EQ(Site().LayoutFile, "layouts/l.tpl");
    EXPECT_EQ(m_Project.m_ProjectFile, Path("b/site.wst"));
    EXPECT_FALSE(m_Project.m_Modified);
}

// With no file chosen in the fake dialog, the save dialog counts as cancelled: it is the only
// dialog shown, the project stays modified and b stays empty.
TEST_F(SaveAs, CancelledSaveDialogWritesNothing) {
    m_Project.m_ProjectFile.clear();
    SaveWebSite(m_Project, m_Dialogs);
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].kind, "save dialog");
    EXPECT_TRUE(m_Project.m_Modified);
    EXPECT_TRUE(fs::is_empty(m_Dir / "b"));
}

// A project file changed or deleted on disk since the project was read or last written there.
class SaveOverChange : public ::testing::Test {
protected:
    // The project file starts as a copy of golden.wst, beside a backup holding "older". It is
    // loaded and marked modified so the next save would write.
    SaveOverChange() {
        m_Folder.Write("site.wst", ReadProjectFixture("golden.wst"));
        m_Folder.Write("site.bak", "older");
        EXPECT_TRUE(LoadWebSite(m_Project, m_Dialogs, m_Folder.Path("site.wst")));
        m_Project.SetModified();
    }

    /// The file's bytes; "(none)" when there is no file.
    std::string Content(const std::string& xName) const {
        return m_Folder.Exists(xName) ? m_Folder.Read(xName) : "(none)";
    }
    // Counts the folder's entries, so a test can tell that a save left no temporary file behind.
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_Folder.Path()), {}));
    }

    TempFolder m_Folder;
    CProjectState m_Project;
    CFakeDialogs m_Dialogs;
};

struct ROverChangeCase {
    const char* name;
    bool deleted;   ///< deleted on disk, else rewritten
    bool overwrite; ///< the answer to the question
};

// Lets gtest print a case by its name.
void PrintTo(const ROverChangeCase& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

class SaveOverChangeCase : public SaveOverChange, public ::testing::WithParamInterface<ROverChangeCase> {};

// A No leaves the file and its backup as they are; a Yes writes the project, and the file it
// replaced becomes the backup.
TEST_P(SaveOverChangeCase, AsksAndTheAnswerDecidesWhichChangeStays) {
    const ROverChangeCase& c = GetParam();
    if (c.deleted)
        fs::remove(m_Folder.Path("site.wst"));
    else
        m_Folder.Write("site.wst", "rewritten on disk");
    const std::string changed = Content("site.wst");
    m_Dialogs.m_Answers = {c.overwrite ? EAnswer::Yes : EAnswer::No};

    SaveWebSite(m_Project, m_Dialogs);
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    // The question defaults to No.
    EXPECT_EQ(m_Dialogs.m_Shown[0].kind, "yes/no, no by default");
    EXPECT_EQ(m_Dialogs.m_Shown[0].text, "The file \"" + m_Folder.Path("site.wst") +
                                             "\" has been changed or deleted on disk since it was loaded or "
                                             "last saved. If you save, those changes are lost. Save anyway?");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Warning");
    EXPECT_EQ(m_Project.m_Modified, !c.overwrite);
    if (c.overwrite) {
        // rfind with position 0 is a starts-with test: the project's own file text has replaced
        // the text written on disk.
        EXPECT_EQ(Content("site.wst").rfind("Quillmark VERSION", 0), 0u);
        // A deleted file leaves nothing to back up, so the backup keeps "older". A rewritten file
        // becomes the backup.
        EXPECT_EQ(Content("site.bak"), c.deleted ? "older" : changed);
    } else {
        EXPECT_EQ(Content("site.wst"), changed);
        EXPECT_EQ(Content("site.bak"), "older");
    }
    // Only the case that was deleted and answered No leaves site.bak alone. Every other case
    // leaves site.wst and site.bak.
    EXPECT_EQ(Entries(), c.deleted && !c.overwrite ? 1u : 2u) << "nothing else left";
}

INSTANTIATE_TEST_SUITE_P(Changes, SaveOverChangeCase,
                         ::testing::Values(ROverChangeCase{"RewrittenYes", false, true},
                                           ROverChangeCase{"RewrittenNo", false, false},
                                           ROverChangeCase{"DeletedYesMakesItAgain", true, true},
                                           ROverChangeCase{"DeletedNoLeavesItGone", true, false}),
                         [](const auto& xInfo) { return std::string(xInfo.param.name); });

// Neither a save nor a save as counts as a change on disk at the next save; the file saved as
// is the one compared with afterwards.
TEST_F(SaveOverChange, TheProjectsOwnSavesAreNoChangesOnDisk) {
    // Two saves in place, a save as to copy.wst, then a save to copy.wst: none of them may ask.
    SaveWebSite(m_Project, m_Dialogs);
    m_Project.SetModified();
    SaveWebSite(m_Project, m_Dialogs);
    SaveWebSiteAs(m_Project, m_Dialogs, m_Folder.Path("copy.wst"));
    m_Project.SetModified();
    SaveWebSite(m_Project, m_Dialogs);
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
    EXPECT_FALSE(m_Project.m_Modified);

    // Only now does something else write copy.wst, the file the project is bound to, so this save
    // has to ask about it.
    m_Folder.Write("copy.wst", "rewritten on disk");
    m_Project.SetModified();
    m_Dialogs.m_Answers = {EAnswer::No};
    SaveWebSite(m_Project, m_Dialogs);
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Shown[0].text.find(m_Folder.Path("copy.wst")), std::string::npos);
    EXPECT_EQ(Content("copy.wst"), "rewritten on disk");
}

// A save in place (the project file has a second name) that failed midway on a full disk changed
// the file all the same, put back or, where that failed too, torn: the next save, once there is
// room, writes over it without asking.
TEST_F(SaveOverChange, AFailedSaveInPlaceIsNoChangeOnDiskAtTheNextSave) {
    // A run with no failing calls checks that failing calls can be set up here. Where they cannot,
    // the test is skipped.
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    fs::create_hard_link(m_Folder.Path("site.wst"), m_Folder.Path("second name"));
    // One run in which only the size cap makes the save fail, and one in which ftruncate also
    // fails with EIO.
    for (const std::vector<TFailingCall>& fails : {std::vector<TFailingCall>{}, {{SYS_ftruncate, EIO}}}) {
        m_Folder.Write("site.wst", ReadProjectFixture("golden.wst"));
        ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, m_Folder.Path("site.wst")));
        // A 20000-character description makes the project file larger than the 8192-byte cap set
        // below.
        m_Project.m_Pages.GetWebSite()->Description = std::string(20000, 'd');
        m_Project.SetModified();
        const std::optional<bool> saved = RunWithFailingCalls(fails, [&] {
            // Ignoring SIGXFSZ makes a write past the cap fail with an error instead of ending the
            // process.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered, and the hard limit is kept, so the old limit can be
            // set again after the save.
            const rlimit full{8192, limit.rlim_max};
            const bool limited = ::setrlimit(RLIMIT_FSIZE, &full) == 0;
            SaveWebSite(m_Project, m_Dialogs);
            // The failed save counts only if the cap really took effect and the project was left
            // modified.
            const bool failed = limited && m_Project.m_Modified;
            const bool freed = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            SaveWebSite(m_Project, m_Dialogs);
            const bool savedOnceFreed = freed && !m_Project.m_Modified;
            // Exactly one dialog, a message reporting the failed save, shows that the save after
            // the cap was lifted wrote without asking.
            return failed && savedOnceFreed && m_Dialogs.m_Shown.size() == 1 &&
                   m_Dialogs.m_Shown[0].kind == "message";
        });
        // An empty result from the run counts as a failure. The number of failing calls tells
        // which run it was.
        EXPECT_TRUE(saved.value_or(false)) << fails.size();
    }
}

} // namespace
