/*
 * Tests saving a project, above all Save As into another folder, where the user is asked whether
 * stored relative paths should be recalculated. The fixture makes a temporary folder with
 * subfolders a and b and a modified project stored as a/site.wst, with a layout file and one page
 * text. CFakeDialogs hands out queued answers and records each dialog shown. Each test checks the
 * stored paths, the project's file and base folders, the modified flag and the file on disk.
 */
#include "fakedialogs.h"
#include "projectfixtures.h"
#include "site/projectfile/projectcommands.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

class SaveAs : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = TestTempPath("quill_saveas_");
        // Clearing first keeps leftovers of an earlier run from deciding the exists and is_empty
        // checks.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "a");
        fs::create_directories(m_Dir / "b");
        CPageNode& root = m_Project.m_Pages.SetSite(std::make_unique<CWebSite>("Site"));
        m_Project.m_Pages.GetWebSite()->LayoutFile = "layout.tpl";
        auto page = std::make_unique<CWebPage>("Page");
        page->TextFile = "texts/page.txt";
        m_Page = m_Project.m_Pages.AddPage(root, std::move(page))->WebPage();
        m_Project.m_ProjectFile = Path("a/site.wst");
        // Both base folders start at a, so saving into b changes the folder and brings up the
        // question.
        m_Project.m_AbsBaseDir = m_Project.m_RelBaseDir = Path("a");
        m_Project.SetModified();
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    std::string Path(const char* xName) const { return (m_Dir / xName).string(); }
    const CWebSite& Site() const { return *m_Project.m_Pages.GetWebSite(); }

    fs::path m_Dir;
    CProjectState m_Project;
    CWebPage* m_Page = nullptr;
    CFakeDialogs m_Dialogs;
};

TEST_F(SaveAs, IntoAnotherFolderAnsweredYesRebasesThePaths) {
    m_Dialogs.m_Answers = {EAnswer::Yes};
    SaveWebSiteAs(m_Project, m_Dialogs, Path("b/site.wst"));
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].kind, "yes/no/cancel");
    EXPECT_EQ(m_Dialogs.m_Shown[0].text, "Recalculate relative paths (recommended yes)?");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Quillmark");
    // layout.tpl relative to a is rewritten relative to b as "../a/layout.tpl"; empty fields stay
    // empty.
    EXPECT_EQ(Site().LayoutFile, "../a/layout.tpl");
    EXPECT_EQ(m_Page->TextFile, "../a/texts/page.txt");
    EXPECT_EQ(Site().TargetDirectory, "");
    EXPECT_EQ(m_Page->LoomProject, "");
    EXPECT_EQ(m_Project.m_AbsBaseDir, Path("b"));
    EXPECT_EQ(m_Project.m_RelBaseDir, Path("b"));
    EXPECT_EQ(m_Project.m_ProjectFile, Path("b/site.wst"));
    // The file is written with CR LF line ends and the rebased path.
    EXPECT_NE(ReadBytes(Path("b/site.wst")).find("LAYOUT_FILE = ../a/layout.tpl\r\n"), std::string::npos);
    EXPECT_FALSE(m_Project.m_Modified);
}

TEST_F(SaveAs, AnsweredNoWritesThePathsUnchangedUnderTheNewName) {
    m_Dialogs.m_Answers = {EAnswer::No};
    SaveWebSiteAs(m_Project, m_Dialogs, Path("b/site.wst"));
    EXPECT_EQ(Site().LayoutFile, "layout.tpl");
    // A no keeps base folder a; only the project file's name changes.
    EXPECT_EQ(m_Project.m_AbsBaseDir, Path("a"));
    EXPECT_EQ(m_Project.m_ProjectFile, Path("b/site.wst"));
    EXPECT_NE(ReadBytes(Path("b/site.wst")).find("LAYOUT_FILE = layout.tpl\r\n"), std::string::npos);
}

TEST_F(SaveAs, AnsweredCancelChangesNothing) {
    m_Dialogs.m_Answers = {EAnswer::Cancel};
    SaveWebSiteAs(m_Project, m_Dialogs, Path("b/site.wst"));
    // Cancel writes no file and leaves the name, the paths and the modified flag as they were.
    EXPECT_FALSE(fs::exists(Path("b/site.wst")));
    EXPECT_EQ(Site().LayoutFile, "layout.tpl");
    EXPECT_EQ(m_Project.m_ProjectFile, Path("a/site.wst"));
    EXPECT_TRUE(m_Project.m_Modified);
}

TEST_F(SaveAs, IntoTheOwnFolderAsksNothing) {
    // No answers are queued, so this also shows that no question is asked for the project's own
    // folder.
    SaveWebSiteAs(m_Project, m_Dialogs, Path("a/copy.wst"));
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
    EXPECT_EQ(Site().LayoutFile, "layout.tpl");
    EXPECT_TRUE(fs::exists(Path("a/copy.wst")));
}

TEST_F(SaveAs, NewSiteSavedFirstTimeGetsPathsRelativeToItsFolder) {
    m_Project.m_ProjectFile.clear();
    m_Project.m_AbsBaseDir.clear();
    m_Project.m_RelBaseDir.clear();
    // An absolute layout path under b becomes relative to b once the site is first saved there.
    m_Project.m_Pages.GetWebSite()->LayoutFile = Path("b/layouts/l.tpl");
    m_Dialogs.m_ChosenFile = Path("b/site.wst");
    m_Dialogs.m_Answers = {EAnswer::Yes};
    SaveWebSite(m_Project, m_Dialogs);
    EXPECT_EQ(Site().LayoutFile, "layouts/l.tpl");
    EXPECT_EQ(m_Project.m_ProjectFile, Path("b/site.wst"));
    EXPECT_FALSE(m_Project.m_Modified);
}

TEST_F(SaveAs, CancelledSaveDialogWritesNothing) {
    m_Project.m_ProjectFile.clear();
    // No file is chosen in the fake save dialog, so the save counts as cancelled.
    SaveWebSite(m_Project, m_Dialogs);
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].kind, "save dialog");
    EXPECT_TRUE(m_Project.m_Modified);
    EXPECT_TRUE(fs::is_empty(m_Dir / "b"));
}

} // namespace
