/*
 * Tests for the project state's bookkeeping: its change flags, clearing a site, and converting
 * paths to and from the project folder. A fixture builds a small loaded project (a site with one
 * page, rows in the folder, colour and replacement tables, a project file and base directories).
 * Tests that need that state run on the fixture; tests that need only one field set start from a
 * bare CProjectState. Tables() lets one rule be checked on all five table flag objects in a single
 * loop.
 */
#include "site/model/projectstate.h"

#include <gtest/gtest.h>

namespace {

// A loaded project: a site with one page, a row in every project table, flags as the
// loader leaves them before its reset.
class ProjectStateTest : public testing::Test {
protected:
    void SetUp() override {
        CPageNode& root = m_Project.m_Pages.SetSite(std::make_unique<CWebSite>("Site"));
        m_Project.m_Pages.AddPage(root, std::make_unique<CWebPage>("Start"));
        m_Project.m_Tables.m_Folders.AddDefaultFolders();
        m_Project.m_Tables.m_Colors.AddColor("", "bg", "white");
        m_Project.m_Tables.m_Replacements.AddReplacement("a", "b");
        m_Project.m_Tables.m_Menu.MarkChanged();
        m_Project.m_ProjectFile = "/p/site.wst";
        // Both base directories get the same folder, so the relative and absolute path forms of
        // this project agree.
        m_Project.m_AbsBaseDir = m_Project.m_RelBaseDir = "/p";
    }

    // The pointers point into m_Project, so they stay valid only for the current test's fixture.
    std::vector<CChangeFlags*> Tables() {
        CSiteTables& t = m_Project.m_Tables;
        return {&t.m_Folders, &t.m_Menu, &t.m_Colors, &t.m_Fonts, &t.m_Replacements};
    }

    CProjectState m_Project;
};

// ResetModified clears the project's two flags and each table's m_Modified, but leaves each
// table's m_Changed as it was, here true.
TEST_F(ProjectStateTest, ResetModifiedLeavesTheTablesChangedFlags) {
    m_Project.SetModified();
    m_Project.ResetModified();
    EXPECT_FALSE(m_Project.m_Modified);
    EXPECT_FALSE(m_Project.m_Changed);
    for (CChangeFlags* table : Tables()) {
        EXPECT_FALSE(table->m_Modified);
        EXPECT_TRUE(table->m_Changed);
    }
}

TEST_F(ProjectStateTest, SetModifiedSetsBothFlags) {
    m_Project.ResetModified();
    m_Project.SetModified();
    EXPECT_TRUE(m_Project.m_Modified);
    EXPECT_TRUE(m_Project.m_Changed);
}

// The first four fields are the flags before ApplyDialogFlags; Modified and Changed are the
// project flags expected afterwards.
struct DialogFlagsCase {
    bool ProjectModified, ProjectChanged, TableModified, TableChanged;
    bool Modified, Changed;
};

void PrintTo(const DialogFlagsCase& xCase, std::ostream* xOut) {
    *xOut << "project" << (xCase.ProjectModified ? " modified" : "")
          << (xCase.ProjectChanged ? " changed" : "") << ", table" << (xCase.TableModified ? " modified" : "")
          << (xCase.TableChanged ? " changed" : "");
}

class ApplyDialogFlagsTest : public testing::TestWithParam<DialogFlagsCase> {};

TEST_P(ApplyDialogFlagsTest, OrsTheTableFlagsInAndClearsItsChangedFlag) {
    const DialogFlagsCase& c = GetParam();
    CProjectState project;
    project.m_Modified = c.ProjectModified;
    project.m_Changed = c.ProjectChanged;
    // The table flags are aggregate-initialised in the order m_Modified, m_Changed.
    CChangeFlags table{c.TableModified, c.TableChanged};
    project.ApplyDialogFlags(table);
    EXPECT_EQ(project.m_Modified, c.Modified);
    EXPECT_EQ(project.m_Changed, c.Changed);
    EXPECT_EQ(table.m_Modified, c.TableModified);
    EXPECT_FALSE(table.m_Changed);
}

// Each expected project flag is the project flag OR the table flag. For example, in the second row
// a clean project with a table that is only modified becomes modified but not changed; in the last
// row a changed project with a fully flagged table ends with both flags true.
INSTANTIATE_TEST_SUITE_P(Flags, ApplyDialogFlagsTest,
                         testing::Values(DialogFlagsCase{false, false, false, false, false, false},
                                         DialogFlagsCase{false, false, true, false, true, false},
                                         DialogFlagsCase{false, false, false, true, false, true},
                                         DialogFlagsCase{true, true, false, false, true, true},
                                         DialogFlagsCase{false, true, true, true, true, true}));

// Clearing drops the pages, table rows, paths and flags, but the external-CSS choices of the fonts
// and menu tables survive.
TEST_F(ProjectStateTest, ClearWebSiteForgetsTheProjectButKeepsMenuAndFonts) {
    m_Project.m_Tables.m_Fonts.m_UseExternalCss = true;
    m_Project.m_Tables.m_Menu.m_UseExternalCss = true;
    m_Project.SetModified();
    m_Project.ClearWebSite();
    EXPECT_EQ(m_Project.m_Pages.Root(), nullptr);
    EXPECT_EQ(m_Project.m_Tables.m_Folders.Count(), 0u);
    EXPECT_EQ(m_Project.m_Tables.m_Colors.Count(), 0u);
    EXPECT_EQ(m_Project.m_Tables.m_Replacements.Count(), 0u);
    EXPECT_TRUE(m_Project.m_Tables.m_Fonts.m_UseExternalCss);
    EXPECT_TRUE(m_Project.m_Tables.m_Menu.m_UseExternalCss);
    EXPECT_TRUE(m_Project.m_ProjectFile.empty() && m_Project.m_AbsBaseDir.empty() &&
                m_Project.m_RelBaseDir.empty());
    EXPECT_FALSE(m_Project.m_Modified || m_Project.m_Changed);
    for (CChangeFlags* table : Tables())
        EXPECT_FALSE(table->m_Modified);
}

struct PathCase {
    const char* Base;
    const char* Path;
    const char* Relative;
};

void PrintTo(const PathCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Path << " from " << xCase.Base;
}

class ToRelativePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ToRelativePathTest, MakesChosenPathsRelativeToTheProjectFolder) {
    CProjectState project;
    project.m_RelBaseDir = GetParam().Base;
    const RRelativePath relative = project.ToRelativePath(GetParam().Path);
    EXPECT_EQ(relative.Path, GetParam().Relative);
    EXPECT_EQ(relative.Error, "");
}

// The second case climbs out of the folder with "..". With an empty base, the path stays absolute
// as given.
INSTANTIATE_TEST_SUITE_P(Paths, ToRelativePathTest,
                         testing::Values(PathCase{"/home/u/site", "/home/u/site/layout.tpl", "layout.tpl"},
                                         PathCase{"/home/u/site", "/home/u/texts/a.txt", "../texts/a.txt"},
                                         PathCase{"", "/home/u/site/layout.tpl", "/home/u/site/layout.tpl"}));

// A path that is already relative cannot be converted, so it comes back unchanged, and the error
// text names it.
TEST(CProjectState, GivesTheReasonWhenAPathCannotBeMadeRelative) {
    CProjectState project;
    project.m_RelBaseDir = "/home/u/site";
    const RRelativePath relative = project.ToRelativePath("texts/a.txt");
    EXPECT_EQ(relative.Path, "texts/a.txt");
    EXPECT_NE(relative.Error.find("texts/a.txt"), std::string::npos);
}

// "../texts/a.txt" against "/home/u/site" resolves to "/home/u/texts/a.txt". Absolute POSIX paths
// and drive-letter paths are returned as given.
TEST(CProjectState, ResolvesStoredPathsAgainstTheProjectFolder) {
    CProjectState project;
    project.m_AbsBaseDir = "/home/u/site";
    EXPECT_EQ(project.ToAbsolutePath("../texts/a.txt"), "/home/u/texts/a.txt");
    EXPECT_EQ(project.ToAbsolutePath("/etc/x"), "/etc/x");
    EXPECT_EQ(project.ToAbsolutePath("C:\\w\\a.txt"), "C:\\w\\a.txt");
}

} // namespace
