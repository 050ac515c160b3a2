#include "workspace/project/chooserfolders.h"
#include "workspace/project/chosenfiles.h"

#include "openprojectfixture.h"
#include "tests/common/quotedtext.h"
#include "tests/common/sharedfolder.h"
#include "tests/site/ProjectFolder.h"

#include <gtest/gtest.h>

namespace {

// The fixture's project lives in "<temp>/project"; its data folder "/data" does not exist.
class Choosers : public OpenProjectTest {
protected:
    Choosers() {
        m_Open.m_Project.m_AbsBaseDir = m_Open.m_Project.m_RelBaseDir = m_Folder.Path("project");
        m_Folder.Write("project/site.wst", "");
        m_Open.m_HomeDir = "/home/user";
    }
    std::string Path(const std::string& xName) const { return m_Folder.Path(xName); }

    TempFolder m_Folder;
};

struct TextFolderCase {
    const char* Selected;
    const char* Folder; ///< in the scratch folder; null: the project folder, as the data folder is missing
};

void PrintTo(const TextFolderCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Selected;
}

class TextFileFolders : public Choosers, public testing::WithParamInterface<TextFolderCase> {};

TEST_P(TextFileFolders, StartAtTheNearestTextFileBefore) {
    m_Folder.Write("project/texts/a.txt", "");
    m_Folder.Write("other/a2.txt", "");
    Page("A").TextFile = "texts/a.txt";
    Page("A2").TextFile = "../other/a2.txt";
    m_Open.Select(&Node(GetParam().Selected));
    const std::string expected = GetParam().Folder ? Path(GetParam().Folder) + "/" : Path("project");
    EXPECT_EQ(TextFileFolder(m_Open), expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, TextFileFolders,
                         testing::Values(TextFolderCase{"Site", nullptr},
                                         TextFolderCase{"A", "project/texts"},
                                         TextFolderCase{"A1", "project/texts"}, TextFolderCase{"A2", "other"},
                                         TextFolderCase{"B", "other"}));

TEST_F(Choosers, TextFileFolderWithoutEarlierTextFilesIsTheWebsitesFolder) {
    m_Folder.Write("data/Websites/other.wst", "");
    m_Open.m_DataDir = Path("data");
    Page("B").TextFile = "b.txt";
    m_Open.Select(&Node("A1"));
    EXPECT_EQ(TextFileFolder(m_Open), Path("data/Websites"));
    m_Open.Select(&Node("B"));
    EXPECT_EQ(TextFileFolder(m_Open), Path("project") + "/");
}

// A chooser given no folder, or one that is gone, would start in the home folder, and a file
// chosen there would be stored as a path from the project up to it.
TEST_F(Choosers, TextFileFolderPassesOverNamesInNoFolder) {
    m_Folder.Write("data/Websites/other.wst", "");
    m_Open.m_DataDir = Path("data");
    m_Open.Select(&Node("A"));
    Page("A").TextFile = "gone/a.txt";
    EXPECT_EQ(TextFileFolder(m_Open), Path("data/Websites"));
    m_Open.m_Project.m_AbsBaseDir.clear(); // a new site, never saved
    Page("A").TextFile = "team.txt";
    EXPECT_EQ(TextFileFolder(m_Open), Path("data/Websites"));
}

// The target chooser starts in the project's target folder, never in a folder relative to
// wherever the program was started.
TEST_F(Choosers, TargetChooserStartsInTheAbsoluteTargetFolder) {
    EXPECT_EQ(TargetChooserFolder(m_Open), "/data");
    Site().TargetDirectory = "../html";
    EXPECT_EQ(TargetChooserFolder(m_Open), Path("html"));
    Site().TargetDirectory = "/srv/www";
    EXPECT_EQ(TargetChooserFolder(m_Open), "/srv/www");
}

TEST_F(Choosers, DataFoldersWhereTheyExist) {
    for (const char* sub : {"Websites", "Layouts", "Loomwright/HTML_Converter"})
        m_Folder.Write(std::string("data/") + sub + "/file", "");
    m_Open.m_DataDir = Path("data");
    EXPECT_EQ(WebsitesFolder(m_Open), Path("data/Websites"));
    EXPECT_EQ(LayoutsFolder(m_Open), Path("data/Layouts"));
    EXPECT_EQ(ConverterProjectsFolder(m_Open), Path("data/Loomwright/HTML_Converter"));
}

// A chooser told to start in a folder that is not there starts elsewhere and offers the
// folder's name as the file name, so that OK would make a file of that name.
TEST_F(Choosers, WithoutTheDataSubFolderTheProjectFolderElseTheHomeFolder) {
    m_Folder.Write("data/Websites/file", "");
    m_Open.m_DataDir = Path("data");
    EXPECT_EQ(WebsitesFolder(m_Open), Path("data/Websites"));
    EXPECT_EQ(LayoutsFolder(m_Open), Path("project"));
    EXPECT_EQ(ConverterProjectsFolder(m_Open), Path("project"));
    m_Open.m_Project.m_AbsBaseDir.clear(); // a new site, never saved
    EXPECT_EQ(LayoutsFolder(m_Open), "/home/user");
    m_Open.m_Project.m_AbsBaseDir = Path("gone");
    EXPECT_EQ(ConverterProjectsFolder(m_Open), "/home/user");
}

// Each local folder keeps naming the same folder on disk.
TEST_F(Choosers, NewTargetFolderRebasesTheLocalFolders) {
    Site().TargetDirectory = "html";
    CFolderTable& folders = m_Open.m_Project.m_Tables.m_Folders;
    folders.AddFolder("img", "images", "/img");
    folders.AddFolder("css", "../styles", "/css");
    ChangeTargetFolder(m_Open, Path("site"), m_Dialogs);
    EXPECT_EQ(Site().TargetDirectory, "../site");
    EXPECT_EQ(folders.Row(0).LocalFolder, "../project/html/images");
    EXPECT_EQ(folders.Row(1).LocalFolder, "../project/styles");
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
}

TEST_F(Choosers, TargetFolderOfASiteNeverSavedIsAbsolute) {
    m_Open.m_Project.m_AbsBaseDir.clear();
    m_Open.m_Project.m_RelBaseDir.clear();
    ChangeTargetFolder(m_Open, "/srv/www", m_Dialogs);
    EXPECT_EQ(Site().TargetDirectory, "/srv/www");
}

TEST_F(Choosers, LayoutFileIsCreatedAndStoredRelative) {
    m_Folder.Write("layouts/other.tpl", "");
    Site().LayoutFile.clear();
    ASSERT_TRUE(TakeLayoutFile(m_Open, Path("layouts/new.tpl"), m_Dialogs));
    EXPECT_EQ(Site().LayoutFile, "../layouts/new.tpl");
    EXPECT_TRUE(m_Folder.Exists("layouts/new.tpl"));
    EXPECT_TRUE(Modified());
}

// The project holds paths as Windows-1252 text; the file system names them in UTF-8.
TEST_F(Choosers, TextFileWithAnUmlautIsCreatedUnderItsFileSystemName) {
    m_Folder.Write("project/other.txt", "");
    m_Open.Select(&Node("B"));
    ASSERT_TRUE(TakeTextFile(m_Open,
                             Path("project/K\xE4"
                                  "fer.txt"),
                             m_Dialogs));
    EXPECT_EQ(Page("B").TextFile, "K\xE4"
                                  "fer.txt");
    EXPECT_TRUE(m_Folder.Exists("project/K\xC3\xA4"
                                "fer.txt"));
}

TEST_F(Choosers, FileThatCannotBeCreatedIsReported) {
    EXPECT_FALSE(TakeLayoutFile(m_Open, Path("missing/folder/new.tpl"), m_Dialogs));
    EXPECT_EQ(Shown(), "message: Sorry, could not create the file!");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Quillmark");
    EXPECT_EQ(Site().LayoutFile, "layout.tpl");
    EXPECT_FALSE(Modified());
}

// A layout chosen under a name where kPlanter put a link to no file yet, in a shared folder: the
// file is not made through the link, and the link is named. The user's own link there is followed.
TEST_F(Choosers, NoFileIsCreatedThroughALinkAnotherUserPlantedInASharedFolder) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    m_Folder.Write("shared/layout.txt", "");
    m_Folder.Write("home/layout.txt", "");
    ShareFolder(Path("shared"), 0);
    PlantLink("../home/planted.tpl", Path("shared/planted.tpl"), kPlanter);
    PlantLink("../home/own.tpl", Path("shared/own.tpl"), 0);
    EXPECT_FALSE(TakeLayoutFile(m_Open, Path("shared/planted.tpl"), m_Dialogs));
    EXPECT_EQ(Shown(), "message: Could not open file: " + Path("shared/planted.tpl") + "\nThe link " +
                           Path("shared/planted.tpl") +
                           " was not followed, so nothing was written through it: another user made it in a "
                           "shared folder that everyone may write to, where such a link could lead a save to "
                           "any file you may write.");
    EXPECT_FALSE(m_Folder.Exists("home/planted.tpl"));
    EXPECT_EQ(Site().LayoutFile, "layout.tpl");
    EXPECT_TRUE(TakeLayoutFile(m_Open, Path("shared/own.tpl"), m_Dialogs));
    EXPECT_TRUE(m_Folder.Exists("home/own.tpl"));
}

struct TextFileCase {
    const char* Name;
    bool Html;
};

void PrintTo(const TextFileCase& xCase, std::ostream* xOut) {
    PrintQuoted(xCase.Name, xOut);
}

class TextFiles : public Choosers, public testing::WithParamInterface<TextFileCase> {};

TEST_P(TextFiles, HtmlNamesTickIsHtml) {
    Page("B").OWN = true;
    m_Open.Select(&Node("B"));
    m_Folder.Write(GetParam().Name, "text");
    ASSERT_TRUE(TakeTextFile(m_Open, Path(GetParam().Name), m_Dialogs));
    EXPECT_EQ(Page("B").TextFile, std::string("../") + GetParam().Name);
    EXPECT_EQ(Page("B").HTML, GetParam().Html);
    EXPECT_EQ(Page("B").OWN, !GetParam().Html);
    EXPECT_TRUE(Page("B").Modified);
    EXPECT_EQ(m_Folder.Read(GetParam().Name), "text");
}

INSTANTIATE_TEST_SUITE_P(Names, TextFiles,
                         testing::Values(TextFileCase{"index.html", true}, TextFileCase{"index.htm", true},
                                         TextFileCase{"index.HTML", false},
                                         TextFileCase{"index.txt", false}));

TEST_F(Choosers, ConverterProjectMustExist) {
    m_Open.Select(&Node("A"));
    EXPECT_FALSE(TakeConverterProject(m_Open, Path("conv.lwp"), m_Dialogs));
    EXPECT_EQ(Shown(), "message: Sorry, you have to use Loomwright to create a project file");
    EXPECT_FALSE(m_Folder.Exists("conv.lwp"));
    m_Folder.Write("project/conv.lwp", "");
    ASSERT_TRUE(TakeConverterProject(m_Open, Path("project/conv.lwp"), m_Dialogs));
    EXPECT_EQ(Page("A").LoomProject, "conv.lwp");
    EXPECT_TRUE(Modified());
}

} // namespace
