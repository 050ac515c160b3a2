#include "site/generation/sitegenerator.h"

#include "GenerationHost.h"
#include "ProjectFolder.h"
#include "tests/common/filesizelimit.h"

#include <gtest/gtest.h>

namespace {

const char* const kLayout =
    "<html><title><!-- ### PAGE TITLE ### --></title>\n<!-- ### CONTENT ### -->\n</html>\n";

// A site of HTML pages (their bodies are cut, no converter needed): Home; About with the
// sub-pages Team and History; Contact. Pages go to the folder "out".
class SiteGenerator : public testing::Test {
protected:
    SiteGenerator()
        : m_Weaver(m_Host.m_Pump, m_Host.m_Notifier), m_Generator(m_Project, m_Host.Host(), m_Weaver) {
        m_Project.m_AbsBaseDir = m_Folder.Path();
        auto site = std::make_unique<CWebSite>("Site");
        site->LayoutFile = "layout.tpl";
        site->TargetDirectory = "out";
        CPageNode& root = m_Project.m_Pages.SetSite(std::move(site));
        m_Home = AddPage(m_Project, root, "Home", "texts/index.htm", true);
        m_About = AddPage(m_Project, root, "About", "texts/about.htm", true);
        m_Team = AddPage(m_Project, *m_About, "Team", "texts/team.htm", true);
        AddPage(m_Project, *m_About, "History", "texts/history.htm", true);
        m_Contact = AddPage(m_Project, root, "Contact", "texts/contact.htm", true);
        m_Folder.Write("layout.tpl", kLayout);
        for (const char* name : {"index", "about", "team", "history", "contact"})
            m_Folder.Write(std::string("texts/") + name + ".htm",
                           std::string("<body>") + name + "\nbody</body>");
        boost::filesystem::create_directory(m_Folder.Path("out"));
    }

    std::string Page(const char* xName) const { return m_Folder.Read(std::string("out/") + xName + ".html"); }
    int PagesWritten() const {
        int count = 0;
        for (const char* name : {"index", "about", "team", "history", "contact"})
            count += m_Folder.Exists(std::string("out/") + name + ".html");
        return count;
    }
    std::string Error(const std::string& xText) const { return "Error: " + xText; }

    TempFolder m_Folder;
    CProjectState m_Project;
    FakeHost m_Host;
    TStringWeaver m_Weaver;
    CSiteGenerator m_Generator;
    CPageNode* m_Home;
    CPageNode* m_About;
    CPageNode* m_Team;
    CPageNode* m_Contact;
};

TEST_F(SiteGenerator, WritesEveryPageWithCrLfAndOpensTheFirst) {
    m_Project.m_Pages.SetCurrentPageNode(m_Contact);
    ASSERT_TRUE(m_Generator.CreateWebSite());
    EXPECT_EQ(Page("index"), "<html><title>Home</title>\r\nindex\r\nbody\r\n</html>\r\n");
    EXPECT_EQ(Page("history"), "<html><title>History</title>\r\nhistory\r\nbody\r\n</html>\r\n");
    EXPECT_EQ(PagesWritten(), 5);
    EXPECT_EQ(m_Host.m_View.m_Opened, std::vector<std::string>{m_Folder.Path("out/index.html")});
    EXPECT_EQ(m_Host.m_View.m_Selected.back(), m_Project.m_Pages.Root());
    EXPECT_EQ(m_Project.m_Pages.GetCurrentPageNode(), m_Contact);
    EXPECT_EQ(m_Host.m_Editors.m_Cleared, 1);
    EXPECT_EQ(m_Host.m_Pump.m_Queries, 4); // before each main page, and before About's sub-pages
    EXPECT_TRUE(m_Host.m_Dialogs.m_Shown.empty());
}

TEST_F(SiteGenerator, ValidationStopsBeforeAnything) {
    m_Project.m_Pages.GetWebSite()->TargetDirectory.clear();
    EXPECT_FALSE(m_Generator.CreateWebSite());
    m_Project.m_Pages.GetWebSite()->TargetDirectory = "out";
    m_Team->WebPage()->TextFile.clear();
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{
                  "Quillmark: The website must have a title a layout file and a target directory!",
                  "Quillmark: All pages must have a title and a text file!"}));
    EXPECT_EQ(m_Host.m_Editors.m_Cleared, 0);
    EXPECT_EQ(PagesWritten(), 0);
}

TEST_F(SiteGenerator, TheFirstIncompletePageIsSelectedWithItsProperties) {
    m_Contact->WebPage()->Title.clear();
    EXPECT_FALSE(m_Generator.CreateWebSite());
    m_Team->WebPage()->TextFile.clear();
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_View.m_Selected, (std::vector<const CPageNode*>{m_Contact, m_Team}));
    EXPECT_EQ(m_Host.m_View.m_PropertiesShown, 2);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown.size(), 2u);
}

TEST_F(SiteGenerator, UnsavedEditsCanceledEndTheRun) {
    m_Host.m_Editors.m_SaveLayout = false;
    EXPECT_FALSE(m_Generator.CreateWebSite());
    m_Host.m_Editors.m_SaveLayout = true;
    m_Host.m_Editors.m_SaveText = false;
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Editors.m_Cleared, 0);
    EXPECT_EQ(PagesWritten(), 0);
}

TEST_F(SiteGenerator, PageThatWouldOverwriteItsTextIsSkippedWithItsSubPages) {
    m_Folder.Write("out/about.html", "<body>mine</body>");
    m_About->WebPage()->TextFile = "out/../out/./about.html"; // another spelling of its output
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Generator.PagesNotWritten(), 3);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{"Quillmark: " + m_Folder.Path("out/about.html") +
                                       " could not be created, as it's the source file!"});
    EXPECT_EQ(m_Folder.Read("out/about.html"), "<body>mine</body>");
    EXPECT_FALSE(m_Folder.Exists("out/team.html"));
    EXPECT_FALSE(Page("contact").empty());
}

TEST_F(SiteGenerator, PageNeverOverwritesAnotherPagesText) {
    m_Folder.Write("out/contact.html", "<body>contact source</body>");
    m_Team->WebPage()->TextFile = "out/contact.html"; // Contact's output is Team's text
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Folder.Read("out/contact.html"), "<body>contact source</body>");
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown.size(), 2u); // Team and Contact
}

TEST_F(SiteGenerator, FirstPageNotWrittenIsNotOpened) {
    m_Folder.Write("out/index.html", "<body>own</body>");
    m_Home->WebPage()->TextFile = "out/index.html";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_TRUE(m_Host.m_View.m_Opened.empty());
}

TEST_F(SiteGenerator, LayoutErrorEndsTheRunWithItsMessage) {
    m_Folder.Write("layout.tpl", "<!-- ### PAGE TITLE ### --> {img");
    m_Project.m_Tables.m_Folders.AddFolder("img", "img", "img");
    m_Project.m_Pages.SetCurrentPageNode(m_Contact);
    EXPECT_FALSE(m_Generator.CreateWebSite());
    ASSERT_EQ(m_Host.m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown[0].substr(0, 7), "Error: ");
    EXPECT_NE(m_Host.m_Dialogs.m_Shown[0].find("} expected"), std::string::npos);
    EXPECT_EQ(PagesWritten(), 0) << "the page cut off by the error is not left behind";
    EXPECT_TRUE(m_Host.m_View.m_Opened.empty());
    EXPECT_EQ(m_Project.m_Pages.GetCurrentPageNode(), m_Contact);
}

TEST_F(SiteGenerator, ColourAddedDuringTheRunFillsTheLaterPages) {
    m_Folder.Write("layout.tpl", "<!-- ### PAGE TITLE ### -->:<!-- ### bgcolor ### -->");
    m_Host.m_Dialogs.m_Yes = true;
    ASSERT_TRUE(m_Generator.CreateWebSite());
    EXPECT_EQ(Page("index"), "Home:");
    EXPECT_EQ(Page("about"), "About:white");
    EXPECT_EQ(Page("contact"), "Contact:white");
    EXPECT_EQ(m_Host.m_Dialogs.m_Asked.size(), 1u);
}

TEST_F(SiteGenerator, EscapeAtTheCheckBeforeSubPagesKeepsWhatIsWritten) {
    m_Project.m_Pages.SetCurrentPageNode(m_Contact);
    m_Host.m_Pump.m_EscapeAtQuery = 3; // Home, About, then before About's sub-pages
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_TRUE(m_Folder.Exists("out/index.html") && m_Folder.Exists("out/about.html"));
    EXPECT_EQ(PagesWritten(), 2);
    EXPECT_TRUE(m_Host.m_View.m_Opened.empty());
    EXPECT_EQ(m_Project.m_Pages.GetCurrentPageNode(), m_About);
}

TEST_F(SiteGenerator, MissingTargetFolderIsReported) {
    m_Project.m_Pages.GetWebSite()->TargetDirectory = "missing";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{Error("Could not open file: " + m_Folder.Path("missing/index.html") +
                                             "\nNo such file or directory")});
    EXPECT_TRUE(m_Host.m_View.m_Opened.empty());
}

// A file-size limit makes the write fail as a full disk does.
TEST_F(SiteGenerator, FailedWriteIsReportedAndLeavesThePreviousPageWhole) {
    m_Folder.Write("out/index.html", "previous page");
    m_Folder.Write("texts/index.htm", std::string(100000, 'x'));
    {
        const FileSizeLimit limit(50000);
        EXPECT_FALSE(m_Generator.CreateWebSite());
    }
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{
                  Error("Could not write file: " + m_Folder.Path("out/index.html") + "\nFile too large")});
    EXPECT_EQ(m_Folder.Read("out/index.html"), "previous page");
    EXPECT_EQ(std::distance(boost::filesystem::directory_iterator(m_Folder.Path("out")),
                            boost::filesystem::directory_iterator()),
              1)
        << "no unfinished file stays behind";
    EXPECT_TRUE(m_Host.m_View.m_Opened.empty());
}

TEST_F(SiteGenerator, ProjectFileIsNeverOverwritten) {
    m_Project.m_ProjectFile = m_Folder.Path("out/contact.html");
    m_Folder.Write("out/contact.html", "the project");
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{"Quillmark: " + m_Folder.Path("out/contact.html") +
                                       " could not be created, as it's the source file!"});
    EXPECT_EQ(m_Folder.Read("out/contact.html"), "the project");
    EXPECT_EQ(PagesWritten(), 5) << "the others are written";
}

TEST_F(SiteGenerator, SecondPageOfTheSameOutputNameIsNotWrittenOverTheFirst) {
    m_Folder.Write("texts/other/index.htm", "<body>other</body>");
    m_Contact->WebPage()->TextFile = "texts/other/index.htm";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{"Quillmark: " + m_Folder.Path("out/index.html") +
                                       " could not be created, as another page was already written to it!"});
    EXPECT_NE(Page("index").find("<title>Home</title>"), std::string::npos);
    EXPECT_EQ(m_Generator.PagesNotWritten(), 1);
    EXPECT_EQ(m_Host.m_View.m_Opened.size(), 1u) << "the first page was written";
}

TEST_F(SiteGenerator, PageThatFailedToConvertKeepsItsPreviousFileAndFailsTheRun) {
    m_Folder.Write("out/about.html", "previous page");
    m_Folder.Write("texts/about.txt", "Intro.\n\nFirst.\n%second\n");
    m_About->WebPage()->TextFile = "texts/about.txt";
    m_About->WebPage()->HTML = false;
    EXPECT_FALSE(m_Generator.CreateWebSite());
    ASSERT_EQ(m_Host.m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown[0].rfind(
                  Error("Error on conversion to HTML for file:\n  texts/about.txt"), 0),
              0u);
    EXPECT_EQ(m_Folder.Read("out/about.html"), "previous page");
    EXPECT_EQ(m_Generator.PagesNotWritten(), 1);
    EXPECT_FALSE(Page("team").empty()) << "the run goes on";
}

TEST_F(SiteGenerator, ForeignErrorsAreReportedInTheProgramsWords) {
    m_Folder.Write("layout.tpl",
                   "<body bgcolor=\"<!-- ### undefined_color ### -->\"><!-- ### CONTENT ### -->");
    m_Host.m_Dialogs.m_ThrowOnQuestion = "bad thing";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(PagesWritten(), 0) << "the page cut off by the error is not left behind";
    m_Generator.PreviewPage(m_Home, false);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{Error("Error on creating the website:\nbad thing"),
                                        Error("Error on creating the preview:\nbad thing")}));
}

TEST_F(SiteGenerator, MissingLayoutIsReported) {
    m_Project.m_Pages.GetWebSite()->LayoutFile = "none.tpl";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{Error("Could not open file: " + m_Folder.Path("none.tpl"))});
}

TEST_F(SiteGenerator, NoSecondRunWhileEventsArePumped) {
    int nested = 0;
    m_Host.m_Pump.m_OnPump = [&] {
        nested += m_Generator.CreateWebSite();
        m_Generator.PreviewPage(m_Home, false);
    };
    EXPECT_TRUE(m_Generator.CreateWebSite());
    EXPECT_EQ(nested, 0);
    EXPECT_TRUE(m_Host.m_Editors.m_PageHtml.empty());
    EXPECT_FALSE(m_Generator.IsRunning());
}

TEST_F(SiteGenerator, PreviewsWriteNothingToDisk) {
    m_Host.m_Editors.m_LayoutFile = "layout.tpl";
    m_Host.m_Editors.m_LayoutText = "[<!-- ### PAGE TITLE ### -->|<!-- ### CONTENT ### -->]";
    m_Generator.PreviewPage(m_Team, false);
    m_Generator.PreviewLayout(true);
    EXPECT_EQ(m_Host.m_Editors.m_PageHtml, "[Team|team\nbody]");
    EXPECT_EQ(m_Host.m_Editors.m_ViewerLayout, "[Home|]");
    m_Generator.PreviewPage(m_Project.m_Pages.Root(), true);
    EXPECT_TRUE(m_Host.m_Editors.m_ViewerPage.empty());
    EXPECT_TRUE(boost::filesystem::is_empty(m_Folder.Path("out")));
}

} // namespace
