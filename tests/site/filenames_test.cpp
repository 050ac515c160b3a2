// A project whose stored paths hold letters beyond ASCII: the program keeps them as Windows-1252
// text, the file system here names the files in UTF-8.

#include "site/generation/sitegenerator.h"
#include "site/projectfile/projectloader.h"
#include "site/projectfile/projectwriter.h"

#include "GenerationHost.h"
#include "ProjectFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Windows-1252 names as the project file stores them, and the file system's UTF-8 names.
const std::string kFolder = "Projekt \xDC", kFolderOnDisk = "Projekt \xC3\x9C";
const std::string kText = "texts\\\xE9t\xE9.txt", kTextOnDisk = "texts/\xC3\xA9t\xC3\xA9.txt";
const std::string kPageOnDisk = "\xC3\x9C"
                                "bersicht/\xC3\xA9t\xC3\xA9.html";

// The project file's text for a site with the layout "Vorlage \xDC.tpl", the target folder
// "\xDCbersicht" and one page whose text is kText.
std::string ProjectText() {
    CProjectState project;
    auto site = std::make_unique<CWebSite>("Caf\xE9");
    site->LayoutFile = "Vorlage \xDC.tpl";
    site->TargetDirectory = "\xDC"
                            "bersicht";
    AddPage(project, project.m_Pages.SetSite(std::move(site)), "\xC4pfel", kText);
    std::ostringstream text;
    WriteProject(project, text);
    return text.str();
}

TEST(NonAsciiFileNames, ProjectOpensItsFilesAndGeneratesItsPagesThere) {
    TempFolder folder;
    const std::string projectText = ProjectText();
    ASSERT_NE(projectText.find("TEXT_FILE = " + kText + "\r\n"), std::string::npos);
    folder.Write(kFolderOnDisk + "/Caf\xC3\xA9.wst", projectText);
    folder.Write(kFolderOnDisk + "/Vorlage \xC3\x9C.tpl", "<h1><!-- ### PAGE TITLE ### --></h1>\n"
                                                          "<!-- ### CONTENT ### -->\n");
    folder.Write(kFolderOnDisk + "/" + kTextOnDisk, "Die \xC4pfel reifen.\n");
    boost::filesystem::create_directory(folder.Path(kFolderOnDisk + "/\xC3\x9C"
                                                                    "bersicht"));

    CProjectState project;
    FakeHost host;
    const std::string projectFile = folder.Path(kFolder + "/Caf\xE9.wst");
    ASSERT_TRUE(LoadWebSite(project, host.m_Dialogs, projectFile));
    ASSERT_EQ(project.m_Pages.Root()->ChildCount(), 1u);
    TStringWeaver weaver(host.m_Pump, host.m_Notifier);
    CSiteGenerator generator(project, host.Host(), weaver);
    ASSERT_TRUE(generator.CreateWebSite())
        << (host.m_Dialogs.m_Shown.empty() ? "" : host.m_Dialogs.m_Shown[0]);
    EXPECT_EQ(folder.Read(kFolderOnDisk + "/" + kPageOnDisk),
              "<h1>\xC4pfel</h1>\r\n<p>\r\nDie &Auml;pfel reifen.<br />\r\n\r\n</p>\r\n\r\n");
    EXPECT_EQ(host.m_View.m_Opened,
              std::vector<std::string>{folder.Path(kFolder + "/\xDC"
                                                             "bersicht/\xE9t\xE9.html")});

    // Saving keeps the previous file as the backup beside it.
    ASSERT_TRUE(WriteWebSite(project, host.m_Dialogs, projectFile));
    EXPECT_EQ(folder.Read(kFolderOnDisk + "/Caf\xC3\xA9.bak"), projectText);
    EXPECT_NE(folder.Read(kFolderOnDisk + "/Caf\xC3\xA9.wst").find("TEXT_FILE = " + kText + "\r\n"),
              std::string::npos);
    EXPECT_TRUE(host.m_Dialogs.m_Shown.empty());
}

} // namespace
