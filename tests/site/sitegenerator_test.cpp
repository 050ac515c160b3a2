#include "site/generation/sitegenerator.h"

#include "FolderCase.h"
#include "GenerationHost.h"
#include "ProjectFolder.h"
#include "site/program/programtexts.h"
#include "support/files/read.h"
#include "support/files/replace.h"
#include "support/res/texts.h"
#include "tests/common/bindmount.h"
#include "tests/common/countingwait.h"
#include "tests/common/endedprocess.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/heldlease.h"
#include "tests/common/heldlock.h"
#include "tests/common/pidnamespace.h"
#include "tests/common/sharedfolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kUnreachable = "This path cannot be reached on this system, as it names a drive or a "
                                 "server, or is relative in a website not yet saved: ";
const std::string kInUse = "Another program is using the file, so it was left as it was. Try again once that "
                           "program is done with it.";

const char* const kLayout =
    "<html><title><!-- ### PAGE TITLE ### --></title>\n<!-- ### CONTENT ### -->\n</html>\n";

// A site of HTML pages (their bodies are cut, no converter needed): Home; About with the
// sub-pages Team and History; Contact. Pages go to the folder "out".
class SiteGenerator : public testing::Test {
protected:
    SiteGenerator()
        : m_Weaver(m_Host.m_Pump, m_Host.m_Notifier),
          m_Generator(m_Project, m_Host.Host(), m_Weaver, m_FolderCase) {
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
    /// The refusal of a page whose output, xName in the project folder, is a file the project is made of.
    std::string RefusedAsSource(const std::string& xName) const {
        return "Quillmark: " + m_Folder.Path(xName) + " could not be created, as it's the source file!";
    }
    /// The refusal of a page whose output, xName in the project folder, another page was written to.
    std::string RefusedAsWritten(const std::string& xName) const {
        return "Quillmark: " + m_Folder.Path(xName) +
               " could not be created, as another page was already written to it!";
    }
    /// The naming of the first page, xName in the project folder, that no program on the desktop shows.
    std::string FirstPageNamed(const std::string& xName) const {
        return "Quillmark: The website was created, but no program was found to show it. Its first page "
               "is: " +
               m_Folder.Path(xName);
    }
    static std::string Count(const RRunCount& xCount) {
        return std::to_string(xCount.Written) + " " + std::to_string(xCount.Failed) + " " +
               std::to_string(xCount.NotAttempted);
    }
    /// The report of the page whose output, xName in the project folder, is not written as the link
    /// xLink on its way is not followed.
    std::string LinkRefused(const std::string& xName, const std::string& xLink) const {
        return Error("Could not open file: " + m_Folder.Path(xName) + "\nThe link " + m_Folder.Path(xLink) +
                     " was not followed, so nothing was written through it: another user made it in a shared "
                     "folder that everyone may write to, where such a link could lead a save to any file you "
                     "may write.");
    }
    static std::string Summary(int xWritten, int xFailed, int xNotAttempted) {
        return "Quillmark: Not every page was written. Pages written: " + std::to_string(xWritten) +
               ", failed: " + std::to_string(xFailed) +
               ", not attempted because the run stopped: " + std::to_string(xNotAttempted);
    }

    TempFolder m_Folder;
    CProjectState m_Project;
    FakeHost m_Host;
    TStringWeaver m_Weaver;
    FakeFolderCase m_FolderCase;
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
    // Once when the run starts, answer discarded; then before each main page and before About's sub-pages.
    EXPECT_EQ(m_Host.m_Pump.m_Queries, 5);
    EXPECT_TRUE(m_Host.m_Dialogs.m_Shown.empty());
    EXPECT_EQ(Count(m_Generator.LastRun()), "5 0 0");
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
    EXPECT_EQ(Count(m_Generator.LastRun()), "2 3 0");
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{RefusedAsSource("out/about.html"), Summary(2, 3, 0)}));
    EXPECT_EQ(m_Folder.Read("out/about.html"), "<body>mine</body>");
    EXPECT_FALSE(m_Folder.Exists("out/team.html"));
    EXPECT_FALSE(Page("contact").empty());
}

TEST_F(SiteGenerator, PageNeverOverwritesAnotherPagesText) {
    m_Folder.Write("out/contact.html", "<body>contact source</body>");
    m_Team->WebPage()->TextFile = "out/contact.html"; // Contact's output is Team's text
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Folder.Read("out/contact.html"), "<body>contact source</body>");
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown.size(), 3u); // Team, Contact and the summary
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown.back(), Summary(3, 2, 0));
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
    ASSERT_EQ(m_Host.m_Dialogs.m_Shown.size(), 2u);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown[0].substr(0, 7), "Error: ");
    EXPECT_NE(m_Host.m_Dialogs.m_Shown[0].find("} expected"), std::string::npos);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown[1], Summary(0, 1, 4)) << "the page cut off counts as failed";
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

TEST_F(SiteGenerator, EscapeAtTheCheckBeforeSubPagesKeepsWhatIsWrittenAndSaysSo) {
    m_Project.m_Pages.SetCurrentPageNode(m_Contact);
    m_Host.m_Pump.m_EscapeAtQuery = 4; // the start, Home, About, then before About's sub-pages
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_TRUE(m_Folder.Exists("out/index.html") && m_Folder.Exists("out/about.html"));
    EXPECT_EQ(PagesWritten(), 2);
    EXPECT_EQ(Count(m_Generator.LastRun()), "2 0 3");
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{
                  "Quillmark: The creation of the website was stopped by Escape. Pages written: 2"});
    EXPECT_TRUE(m_Host.m_View.m_Opened.empty());
    EXPECT_EQ(m_Project.m_Pages.GetCurrentPageNode(), m_About);
}

TEST_F(SiteGenerator, TheStopIsToldInGermanToo) {
    m_Host.m_Pump.m_EscapeAtQuery = 2; // before Home
    const ELanguage kept = std::exchange(g_eLanguage, eGerman);
    EXPECT_FALSE(m_Generator.CreateWebSite());
    g_eLanguage = kept;
    EXPECT_EQ(
        m_Host.m_Dialogs.m_Shown,
        std::vector<std::string>{
            "Quillmark: Die Erstellung der Homepage wurde mit Escape abgebrochen. Geschriebene Seiten: 0"});
}

// An Escape that closed a dialog or cancelled a drag before the run is still pending when it starts.
TEST_F(SiteGenerator, EscapePressedBeforeTheRunDoesNotStopIt) {
    m_Host.m_Pump.m_EscapeAtQuery = 1;
    EXPECT_TRUE(m_Generator.CreateWebSite());
    EXPECT_EQ(PagesWritten(), 5);
    EXPECT_TRUE(m_Host.m_Dialogs.m_Shown.empty());
    EXPECT_EQ(m_Host.m_View.m_Opened.size(), 1u);
}

TEST_F(SiteGenerator, FirstPageThatTheDesktopCannotOpenIsNamed) {
    m_Host.m_View.m_CanOpen = false;
    m_Project.m_Pages.GetWebSite()->TargetDirectory = "./out/.";
    EXPECT_TRUE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown, std::vector<std::string>{FirstPageNamed("out/index.html")});
}

// A run that left a page unwritten gives its summary first, then opens the first page, or names it
// where the desktop cannot show it, as a whole run does.
TEST_F(SiteGenerator, PartlyWrittenSiteIsSummedUpBeforeItsFirstPageIsShownOrNamed) {
    m_Contact->WebPage()->TextFile = "texts/missing.htm";
    for (const bool canOpen : {true, false}) {
        SCOPED_TRACE(canOpen ? "the desktop shows it" : "no program shows it");
        m_Host.m_View.m_CanOpen = canOpen;
        m_Host.m_View.m_Opened.clear();
        m_Host.m_Dialogs.m_Shown.clear();
        std::size_t shownAtOpen = 0;
        m_Host.m_View.m_OnOpen = [&] { shownAtOpen = m_Host.m_Dialogs.m_Shown.size(); };
        EXPECT_FALSE(m_Generator.CreateWebSite());
        std::vector<std::string> shown{Error("Could not open file: " + m_Folder.Path("texts/missing.htm") +
                                             "\nNo such file or directory"),
                                       Summary(4, 1, 0)};
        if (!canOpen) shown.push_back(FirstPageNamed("out/index.html"));
        EXPECT_EQ(m_Host.m_Dialogs.m_Shown, shown);
        EXPECT_EQ(m_Host.m_View.m_Opened, std::vector<std::string>{m_Folder.Path("out/index.html")});
        EXPECT_EQ(shownAtOpen, 2u) << "the summary comes before the page";
    }
}

// In an absolute path a link before a ".." leads where the plain path does not: the desktop is given
// the page the kernel wrote. (A relative path is written plainly when it is made absolute.)
TEST_F(SiteGenerator, FirstPageIsOpenedWhereTheKernelWroteIt) {
    boost::filesystem::create_directories(m_Folder.Path("elsewhere/deep"));
    boost::filesystem::create_directory(m_Folder.Path("elsewhere/out"));
    boost::filesystem::create_directory_symlink(m_Folder.Path("elsewhere/deep"), m_Folder.Path("link"));
    m_Project.m_Pages.GetWebSite()->TargetDirectory = m_Folder.Path("link/../out");
    EXPECT_TRUE(m_Generator.CreateWebSite());
    EXPECT_TRUE(m_Folder.Exists("elsewhere/out/index.html"));
    EXPECT_EQ(m_Host.m_View.m_Opened, std::vector<std::string>{m_Folder.Path("elsewhere/out/index.html")});
}

// Links that kPlanter put in the target folder in the place of Home's and Contact's pages, one to
// a file of the user's, one to none yet. Where the folder is shared (sticky, writable by everyone)
// they are not followed: the two pages are reported, naming the link, and count as failed, the
// others are written. In a folder that is not sticky they are followed, and so is the user's own.
TEST_F(SiteGenerator, ALinkAnotherUserPlantedInASharedTargetFolderIsNotFollowed) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    for (const RLinkCase& c : kLinkCases) {
        boost::filesystem::remove_all(m_Folder.Path("out"));
        boost::filesystem::remove_all(m_Folder.Path("home"));
        boost::filesystem::create_directory(m_Folder.Path("out"));
        m_Folder.Write("home/notes.txt", "notes");
        ShareFolder(m_Folder.Path("out"), 0, c.FolderMode);
        PlantLink("../home/notes.txt", m_Folder.Path("out/index.html"), c.LinkOwner);
        PlantLink("../home/made.txt", m_Folder.Path("out/contact.html"), c.LinkOwner);
        m_Host.m_Dialogs.m_Shown.clear();
        m_Host.m_View.m_Opened.clear();
        EXPECT_EQ(m_Generator.CreateWebSite(), c.Followed) << c.FolderMode << " " << c.LinkOwner;
        if (c.Followed) {
            EXPECT_TRUE(m_Host.m_Dialogs.m_Shown.empty());
            EXPECT_NE(m_Folder.Read("home/notes.txt").find("<title>Home</title>"), std::string::npos);
            EXPECT_NE(m_Folder.Read("home/made.txt").find("<title>Contact</title>"), std::string::npos);
            continue;
        }
        EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
                  (std::vector<std::string>{LinkRefused("out/index.html", "out/index.html"),
                                            LinkRefused("out/contact.html", "out/contact.html"),
                                            Summary(3, 2, 0)}));
        EXPECT_EQ(Count(m_Generator.LastRun()), "3 2 0");
        EXPECT_EQ(m_Folder.Read("home/notes.txt"), "notes");
        EXPECT_FALSE(m_Folder.Exists("home/made.txt"));
        EXPECT_NE(Page("about").find("<title>About</title>"), std::string::npos);
        EXPECT_TRUE(m_Host.m_View.m_Opened.empty()) << "the first page is not opened";
    }
}

// A target folder reached through another user's link in a shared folder: no page is written
// there, and nothing is cleared from it.
TEST_F(SiteGenerator, ALinkAnotherUserPlantedOnTheTargetFoldersWayIsNotFollowed) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    boost::filesystem::create_directories(m_Folder.Path("shared"));
    boost::filesystem::create_directories(m_Folder.Path("home/site"));
    ShareFolder(m_Folder.Path("shared"), 0);
    PlantLink("../home/site", m_Folder.Path("shared/out"), kPlanter);
    m_Folder.Write("home/site/.quill-1-1.locked.tmp", "what a killed save would leave");
    m_Project.m_Pages.GetWebSite()->TargetDirectory = "shared/out";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    std::vector<std::string> shown;
    for (const char* name : {"index", "about", "team", "history", "contact"})
        shown.push_back(LinkRefused(std::string("shared/out/") + name + ".html", "shared/out"));
    shown.push_back(Summary(0, 5, 0));
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown, shown);
    EXPECT_EQ(std::distance(boost::filesystem::directory_iterator(m_Folder.Path("home/site")),
                            boost::filesystem::directory_iterator()),
              1);
}

// A link planted after the run decided where its pages go is judged by the write itself.
TEST_F(SiteGenerator, ALinkPlantedWhileTheRunGoesOnIsNotFollowed) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    m_Folder.Write("home/notes.txt", "notes");
    ShareFolder(m_Folder.Path("out"), 0);
    m_Host.m_Pump.m_OnPump = [&] {
        if (!boost::filesystem::is_symlink(m_Folder.Path("out/index.html")))
            PlantLink("../home/notes.txt", m_Folder.Path("out/index.html"), kPlanter);
    };
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{LinkRefused("out/index.html", "out/index.html"), Summary(0, 1, 4)}));
    EXPECT_EQ(m_Folder.Read("home/notes.txt"), "notes");
}

// A page's text reached through another user's link in a shared folder (/tmp, say) is never read,
// whatever fs.protected_symlinks says, so that no private file of the user is published where that
// user reads it: the page fails, naming the link, and the others are written.
TEST_F(SiteGenerator, ATextBehindALinkAnotherUserPlantedIsNotRead) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    boost::filesystem::create_directories(m_Folder.Path("shared"));
    ShareFolder(m_Folder.Path("shared"), 0);
    m_Folder.Write("home/private.htm", "<body>private</body>");
    PlantLink("../home/private.htm", m_Folder.Path("shared/contact.htm"), kPlanter);
    m_Contact->WebPage()->TextFile = "shared/contact.htm";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{
                  Error("Could not open file: " + m_Folder.Path("shared/contact.htm") + "\nThe link " +
                        m_Folder.Path("shared/contact.htm") +
                        " was not followed, so nothing was read through it: another user made it in a shared "
                        "folder that everyone may write to, where such a link could lead to any file you may "
                        "read, and what is read could be shown to others."),
                  Summary(4, 1, 0)}));
    EXPECT_FALSE(m_Folder.Exists("out/contact.html"));
    EXPECT_EQ(PagesWritten(), 4);
}

// Second names (hard links) that another user gave the user's files in shared folders, whatever
// fs.protected_hardlinks says: Contact's text is a private file of the user's, and About's page in
// the shared target folder a file the user keeps. Neither is read nor written through that name: each
// page fails, saying why, the others are written, and both files hold what they held.
TEST_F(SiteGenerator, SecondNamesInSharedFoldersAreNeitherReadNorWritten) {
    boost::filesystem::create_directories(m_Folder.Path("shared"));
    boost::filesystem::create_directories(m_Folder.Path("out"));
    for (const char* folder : {"shared", "out"})
        ASSERT_EQ(::chmod(m_Folder.Path(folder).c_str(), 01777), 0) << folder;
    m_Folder.Write("home/private.htm", "<body>private</body>");
    m_Folder.Write("home/keep.txt", "kept");
    boost::filesystem::create_hard_link(m_Folder.Path("home/private.htm"),
                                        m_Folder.Path("shared/contact.htm"));
    boost::filesystem::create_hard_link(m_Folder.Path("home/keep.txt"), m_Folder.Path("out/about.html"));
    m_Contact->WebPage()->TextFile = "shared/contact.htm";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{Error("Could not open file: " + m_Folder.Path("out/about.html") +
                                              "\n" + ProgramText(txtSecondNameNotWritten)),
                                        Error("Could not open file: " + m_Folder.Path("shared/contact.htm") +
                                              "\n" + ProgramText(txtSecondNameNotRead)),
                                        Summary(3, 2, 0)}));
    EXPECT_EQ(m_Folder.Read("home/keep.txt"), "kept");
    EXPECT_EQ(m_Folder.Read("home/private.htm"), "<body>private</body>");
    EXPECT_FALSE(m_Folder.Exists("out/contact.html"));
    for (const char* name : {"index", "team", "history"})
        EXPECT_NE(Page(name).find("<title>"), std::string::npos) << name;
}

// A folder the run reads from or writes to, swapped for a link between two of its pages (the user's
// own link here, which the rule of links would let a new walk follow): the run keeps to the folder it
// judged when it began, and neither writes a page nor reads a text through the link.
TEST_F(SiteGenerator, AFolderSwappedForALinkDuringTheRunIsNotFollowed) {
    for (const char* folder : {"out", "texts"}) {
        SCOPED_TRACE(folder);
        const std::string moved = std::string(folder) + "-moved";
        boost::filesystem::remove_all(m_Folder.Path("elsewhere"));
        boost::filesystem::create_directory(m_Folder.Path("elsewhere"));
        for (const char* name : {"index", "about", "team", "history", "contact"})
            m_Folder.Write(std::string("elsewhere/") + name + ".htm", "<body>planted</body>");
        int pumps = 0;
        m_Host.m_Pump.m_OnPump = [&] {
            if (++pumps != 2) return;
            boost::filesystem::rename(m_Folder.Path(folder), m_Folder.Path(moved));
            boost::filesystem::create_directory_symlink(m_Folder.Path("elsewhere"), m_Folder.Path(folder));
        };
        EXPECT_TRUE(m_Generator.CreateWebSite());
        EXPECT_EQ(std::distance(boost::filesystem::directory_iterator(m_Folder.Path("elsewhere")),
                                boost::filesystem::directory_iterator()),
                  5)
            << "nothing is written through the link";
        const std::string out = folder == std::string("out") ? moved : "out";
        for (const char* name : {"index", "about", "team", "history", "contact"}) {
            const std::string page = m_Folder.Read(out + "/" + name + ".html");
            EXPECT_NE(page.find(std::string(name) + "\r\nbody"), std::string::npos) << name << ": " << page;
            EXPECT_EQ(page.find("planted"), std::string::npos) << name;
        }
        boost::filesystem::remove(m_Folder.Path(folder));
        boost::filesystem::rename(m_Folder.Path(moved), m_Folder.Path(folder));
    }
}

TEST_F(SiteGenerator, MissingTargetFolderIsReported) {
    m_Project.m_Pages.GetWebSite()->TargetDirectory = "missing";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{Error("Could not open file: " + m_Folder.Path("missing/index.html") +
                                              "\nNo such file or directory"),
                                        Summary(0, 1, 4)}));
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
              (std::vector<std::string>{
                  Error("Could not write file: " + m_Folder.Path("out/index.html") + "\nFile too large"),
                  Summary(0, 1, 4)}));
    EXPECT_EQ(m_Folder.Read("out/index.html"), "previous page");
    EXPECT_EQ(std::distance(boost::filesystem::directory_iterator(m_Folder.Path("out")),
                            boost::filesystem::directory_iterator()),
              1)
        << "no unfinished file stays behind";
    EXPECT_TRUE(m_Host.m_View.m_Opened.empty());
}

// A disk that fills up at the second page: the pages after it are not attempted and keep what the
// previous run wrote, and the summary says so.
TEST_F(SiteGenerator, FullDiskEndsTheRunAndTheSummaryCountsThePagesNotAttempted) {
    for (const char* name : {"about", "team", "history", "contact"})
        m_Folder.Write(std::string("out/") + name + ".html", "previous page");
    m_Folder.Write("texts/about.htm", std::string(100000, 'x'));
    {
        const FileSizeLimit limit(50000);
        EXPECT_FALSE(m_Generator.CreateWebSite());
    }
    EXPECT_EQ(Count(m_Generator.LastRun()), "1 1 3");
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{
                  Error("Could not write file: " + m_Folder.Path("out/about.html") + "\nFile too large"),
                  Summary(1, 1, 3)}));
    EXPECT_NE(Page("index").find("<title>Home</title>"), std::string::npos);
    EXPECT_EQ(Page("contact"), "previous page");
}

// Another program keeps a page locked that has a second name, so that it is written in place: the
// run waits for it only as long as the wait lets it, then counts the page as failed, says why, and
// leaves it as it was.
TEST_F(SiteGenerator, APageAnotherProgramKeepsLockedFailsWithTheReason) {
    m_Folder.Write("out/about.html", "deployed");
    boost::filesystem::create_hard_link(m_Folder.Path("out/about.html"), m_Folder.Path("deployed.html"));
    const HeldLock holder(m_Folder.Path("out/about.html"));
    CountingWait wait;
    wait.m_GiveUpAt = 2;
    const CLockWaitScope scope(wait);
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(Count(m_Generator.LastRun()), "1 1 3");
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{
                  Error("Could not write file: " + m_Folder.Path("out/about.html") + "\n" + kInUse),
                  Summary(1, 1, 3)}));
    EXPECT_EQ(m_Folder.Read("deployed.html"), "deployed");
}

// A page's text another program keeps locked, half-way through writing it, is not read: that page
// is not written, and the run goes on.
TEST_F(SiteGenerator, ATextAnotherProgramKeepsLockedIsNotRead) {
    m_Folder.Write("out/about.html", "previous page");
    const HeldLock holder(m_Folder.Path("texts/about.htm"));
    CountingWait wait;
    wait.m_GiveUpAt = 2;
    const CLockWaitScope scope(wait);
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(Count(m_Generator.LastRun()), "4 1 0");
    ASSERT_FALSE(m_Host.m_Dialogs.m_Shown.empty());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown[0],
              Error("Could not open file: " + m_Folder.Path("texts/about.htm") + "\n" + kInUse));
    EXPECT_EQ(Page("about"), "previous page");
}

// Other programs hold six texts of the run (a lock, or a lease never answered) and, for a while, the
// layout: all the run's waits together take one bound, so that each text held once it is spent is
// refused at once, named as any held text is, and the pages after them are written.
TEST_F(SiteGenerator, TheWaitsOfARunForHeldFilesShareOneBound) {
    constexpr int kHeld = 6;
    for (int i = 1; i <= kHeld; ++i) {
        const std::string name = "texts/held" + std::to_string(i) + ".htm";
        AddPage(m_Project, *m_About, "Held " + std::to_string(i), name, true);
        m_Folder.Write(name, "<body>held</body>");
    }
    const int layoutReleasedAt = 20;
    for (const bool lease : {false, true}) {
        // Made in order and let go of in reverse: each holder keeps the ends of the pipes of those
        // made before it.
        std::optional<HeldLock> locks[kHeld];
        std::optional<HeldLease> leases[kHeld];
        std::vector<std::string> expected;
        for (int i = 0; i < kHeld; ++i) {
            const std::string text = m_Folder.Path("texts/held" + std::to_string(i + 1) + ".htm");
            if (!lease)
                locks[i].emplace(text);
            else if (!leases[i].emplace(text, F_WRLCK, false).Reason().empty())
                GTEST_SKIP() << leases[i]->Reason();
            expected.push_back(Error("Could not open file: " + text + "\n" + kInUse));
        }
        expected.push_back(Summary(5, kHeld, 0));
        HeldLock layout(m_Folder.Path("layout.tpl"));
        CountingWait wait;
        // A run that waited the whole bound for each held file would not end before it gives up.
        wait.m_GiveUpAt = 2 * static_cast<int>(kLockLimit / kLockRetry);
        wait.m_AtPause = [&](int xPause) {
            if (xPause == layoutReleasedAt) layout.Release();
        };
        const CLockWaitScope scope(wait);
        m_Host.m_Dialogs.m_Shown.clear();
        EXPECT_FALSE(m_Generator.CreateWebSite()) << lease;
        EXPECT_EQ(m_Host.m_Dialogs.m_Shown, expected) << lease;
        EXPECT_EQ(PagesWritten(), 5) << lease;
        std::chrono::milliseconds asked{0};
        for (const std::chrono::milliseconds pause : wait.m_Pauses)
            asked += pause;
        EXPECT_LE(asked, kLockLimit) << lease << ": " << wait.m_Pauses.size() << " pauses";
        EXPECT_EQ(wait.m_Begun, 2) << lease << ": the layout's wait and the first held text's";
        EXPECT_EQ(wait.m_Ended, 2) << lease;
        boost::filesystem::remove_all(m_Folder.Path("out"));
        boost::filesystem::create_directory(m_Folder.Path("out"));
    }
}

TEST_F(SiteGenerator, ProjectFileIsNeverOverwritten) {
    m_Project.m_ProjectFile = m_Folder.Path("out/contact.html");
    m_Folder.Write("out/contact.html", "the project");
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{RefusedAsSource("out/contact.html"), Summary(4, 1, 0)}));
    EXPECT_EQ(m_Folder.Read("out/contact.html"), "the project");
    EXPECT_EQ(PagesWritten(), 5) << "the others are written";
}

TEST_F(SiteGenerator, SecondPageOfTheSameOutputNameIsNotWrittenOverTheFirst) {
    m_Folder.Write("texts/other/index.htm", "<body>other</body>");
    m_Contact->WebPage()->TextFile = "texts/other/index.htm";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{RefusedAsWritten("out/index.html"), Summary(4, 1, 0)}));
    EXPECT_NE(Page("index").find("<title>Home</title>"), std::string::npos);
    EXPECT_EQ(m_Host.m_View.m_Opened.size(), 1u) << "the first page was written";
}

TEST_F(SiteGenerator, PageThatFailedToConvertKeepsItsPreviousFileAndFailsTheRun) {
    m_Folder.Write("out/about.html", "previous page");
    m_Folder.Write("texts/about.txt", "Intro.\n\nFirst.\n%second\n");
    m_About->WebPage()->TextFile = "texts/about.txt";
    m_About->WebPage()->HTML = false;
    EXPECT_FALSE(m_Generator.CreateWebSite());
    ASSERT_EQ(m_Host.m_Dialogs.m_Shown.size(), 2u);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown[0].rfind(
                  Error("Error on conversion to HTML for file:\n  texts/about.txt"), 0),
              0u);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown[1], Summary(4, 1, 0));
    EXPECT_EQ(m_Folder.Read("out/about.html"), "previous page");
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
              (std::vector<std::string>{Error("Error on creating the website:\nbad thing"), Summary(0, 1, 4),
                                        Error("Error on creating the preview:\nbad thing")}));
}

// Paths made on Windows: a drive or a server is nothing this system can reach, and never a name in
// the current folder.
TEST_F(SiteGenerator, PathWithADriveOrAServerRefusesTheRunAndThePreviews) {
    CWebSite& site = *m_Project.m_Pages.GetWebSite();
    CWebPage& team = *m_Team->WebPage();
    team.OWN = true; // its converter project is read, too
    const std::vector<std::pair<std::string*, std::string>> cases{
        {&site.TargetDirectory, "C:\\site"},     {&site.TargetDirectory, "\\\\server\\share"},
        {&site.TargetDirectory, "D:"},           {&site.TargetDirectory, "\\\\"},
        {&site.TargetDirectory, "//"},           {&site.LayoutFile, "C:\\layouts\\site.tpl"},
        {&team.TextFile, "D:\\texts\\team.htm"}, {&team.LoomProject, "\\\\server\\lw\\team.lwp"}};
    for (const auto& [field, path] : cases) {
        const std::string kept = std::exchange(*field, path);
        m_Host.m_Dialogs.m_Shown.clear();
        EXPECT_FALSE(m_Generator.CreateWebSite()) << path;
        m_Generator.PreviewPage(m_Team, true);
        EXPECT_EQ(m_Host.m_Dialogs.m_Shown, std::vector<std::string>(2, Error(kUnreachable + path)));
        *field = kept;
    }
    EXPECT_EQ(PagesWritten(), 0);
    EXPECT_EQ(m_Host.m_Editors.m_Cleared, 0);
    EXPECT_TRUE(m_Host.m_Editors.m_ViewerPage.empty());
    for (const char* name : {"C:\\site\\index.html", "\\\\index.html"})
        EXPECT_FALSE(boost::filesystem::exists(name)) << "nothing in the current folder: " << name;
    site.LayoutFile = "C:\\layouts\\site.tpl";
    m_Generator.PreviewLayout(false);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown.back(), Error(kUnreachable + site.LayoutFile));
    EXPECT_TRUE(m_Host.m_Editors.m_LayoutHtml.empty());
}

// A new project has no folder until it is saved: its relative paths name nothing yet.
TEST_F(SiteGenerator, RelativePathsOfAProjectWithoutAFolderAreRefused) {
    m_Project.m_AbsBaseDir.clear();
    EXPECT_FALSE(m_Generator.CreateWebSite());
    m_Generator.PreviewLayout(false);
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown, std::vector<std::string>(2, Error(kUnreachable + "out")));
    m_Project.m_Pages.GetWebSite()->TargetDirectory = m_Folder.Path("out");
    m_Project.m_Pages.GetWebSite()->LayoutFile = m_Folder.Path("layout.tpl");
    for (CPageNode* node : m_Project.m_Pages.TreeOrder())
        if (CWebPage* page = node->WebPage()) page->TextFile = m_Folder.Path(page->TextFile);
    EXPECT_TRUE(m_Generator.CreateWebSite()) << "absolute paths need no folder";
    EXPECT_EQ(PagesWritten(), 5);
}

// Another run of the same project replaces the pages this one wrote, and the files it writes may
// take over the numbers of the files it replaced: pages are told apart by their paths alone.
TEST_F(SiteGenerator, AnotherRunReplacingPagesMeanwhileMakesNoPageRefused) {
    m_Host.m_Pump.m_OnPump = [&] {
        if (!m_Folder.Exists("out/index.html") || m_Folder.Exists("out/about.html")) return;
        // The file this run wrote as index.html now stands as about.html, a new one as index.html.
        boost::filesystem::rename(m_Folder.Path("out/index.html"), m_Folder.Path("out/about.html"));
        m_Folder.Write("out/index.html", "the other run's page");
    };
    EXPECT_TRUE(m_Generator.CreateWebSite());
    EXPECT_TRUE(m_Host.m_Dialogs.m_Shown.empty());
    EXPECT_EQ(Page("about"), "<html><title>About</title>\r\nabout\r\nbody\r\n</html>\r\n");
    EXPECT_EQ(Count(m_Generator.LastRun()), "5 0 0");
}

// A page replaces the file a link in its place leads to: links are followed to find sources.
TEST_F(SiteGenerator, LinksToSourceFilesAreSeenThrough) {
    boost::filesystem::create_directory_symlink(m_Folder.Path("out"), m_Folder.Path("texts/linked"));
    m_Folder.Write("out/about.html", "<body>about</body>");
    m_About->WebPage()->TextFile = "texts/linked/about.html"; // its own output, through a linked folder
    boost::filesystem::create_symlink(m_Folder.Path("texts/contact.htm"), m_Folder.Path("out/contact.html"));
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{RefusedAsSource("out/about.html"),
                                        RefusedAsSource("out/contact.html"), Summary(1, 4, 0)}));
    EXPECT_EQ(m_Folder.Read("texts/contact.htm"), "<body>contact\nbody</body>");
    EXPECT_EQ(m_Folder.Read("out/about.html"), "<body>about</body>");
}

// On a USB stick or a share that ignores case, a name in another case is the same file.
TEST_F(SiteGenerator, InAFolderThatIgnoresCaseNamesInAnotherCaseAreOneFile) {
    m_Folder.Write("out/About.HTML", "<body>about by hand</body>");
    m_About->WebPage()->TextFile = "out/About.HTML"; // its output is out/About.html
    m_Folder.Write("archive/INDEX.htm", "<body>old news</body>");
    m_Contact->WebPage()->TextFile = "archive/INDEX.htm"; // writes out/INDEX.html, Home out/index.html
    const std::vector<std::string> refused{RefusedAsSource("out/About.html"),
                                           RefusedAsWritten("out/INDEX.html"), Summary(1, 4, 0)};
    for (const bool ignores : {false, true}) {
        m_FolderCase.m_Ignores = ignores;
        m_FolderCase.m_Asked.clear();
        m_Host.m_Dialogs.m_Shown.clear();
        boost::filesystem::remove(m_Folder.Path("out/INDEX.html"));
        EXPECT_EQ(m_Generator.CreateWebSite(), !ignores);
        EXPECT_EQ(m_Host.m_Dialogs.m_Shown, ignores ? refused : std::vector<std::string>{});
        EXPECT_EQ(m_Folder.Read("out/About.HTML"), "<body>about by hand</body>");
        EXPECT_EQ(m_Folder.Exists("out/INDEX.html"), !ignores);
        EXPECT_EQ(m_FolderCase.m_Asked, std::vector<std::string>{m_Folder.Path("out")})
            << "once, for the target folder";
    }
}

// There, a folder spelled in another case is the same folder: a text kept in it is an output.
TEST_F(SiteGenerator, InAFolderThatIgnoresCaseAFolderInAnotherCaseIsOneFolder) {
    m_Folder.Write("OUT/about.html", "<body>about by hand</body>");
    m_About->WebPage()->TextFile = "OUT/about.html"; // its output is out/about.html
    for (const bool ignores : {true, false}) {
        m_FolderCase.m_Ignores = ignores;
        m_FolderCase.m_Asked.clear();
        m_Host.m_Dialogs.m_Shown.clear();
        EXPECT_EQ(m_Generator.CreateWebSite(), !ignores);
        const std::vector<std::string> refused{RefusedAsSource("out/about.html"), Summary(2, 3, 0)};
        EXPECT_EQ(m_Host.m_Dialogs.m_Shown, ignores ? refused : std::vector<std::string>{});
        EXPECT_EQ(m_Folder.Exists("out/about.html"), !ignores);
        EXPECT_EQ(m_FolderCase.m_Asked, std::vector<std::string>{m_Folder.Path()})
            << "once, for the folder that holds both spellings";
    }
}

// A page's output that is a hard link of a source is that source, whatever its name.
TEST_F(SiteGenerator, OutputThatIsAHardLinkOfASourceIsTheSource) {
    boost::filesystem::create_hard_link(m_Folder.Path("texts/contact.htm"), m_Folder.Path("out/team.html"));
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{RefusedAsSource("out/team.html"), Summary(4, 1, 0)}));
    EXPECT_EQ(m_Folder.Read("texts/contact.htm"), "<body>contact\nbody</body>");
    EXPECT_TRUE(m_FolderCase.m_Asked.empty()) << "no names met that differ in case only";
}

// The refusals name the output as a person reads it, however the target folder is spelled.
TEST_F(SiteGenerator, RefusalsNameTheOutputPlainly) {
    m_Project.m_Pages.GetWebSite()->TargetDirectory = "./texts/../out/.";
    m_Folder.Write("out/about.html", "<body>about by hand</body>");
    m_About->WebPage()->TextFile = "out/about.html";
    m_Folder.Write("archive/index.htm", "<body>old</body>");
    m_Contact->WebPage()->TextFile = "archive/index.htm";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{RefusedAsSource("out/about.html"), RefusedAsWritten("out/index.html"),
                                        Summary(1, 4, 0)}));
}

TEST_F(SiteGenerator, MissingLayoutIsReported) {
    m_Project.m_Pages.GetWebSite()->LayoutFile = "none.tpl";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{Error("Could not open file: " + m_Folder.Path("none.tpl") +
                                             "\nNo such file or directory")});
}

// A sparse file claims its size without taking room on the disk; holding it would take that size.
TEST_F(SiteGenerator, FileTooLargeToHoldIsRefusedUnreadByItsSize) {
    const std::string huge = m_Folder.Sparse("texts/huge.htm", kMaxReadSize + 1);
    const std::string refused =
        Error("This file is too large to be read (268435457 bytes, at most 268435456): " + huge);
    m_About->WebPage()->TextFile = "texts/huge.htm";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown, (std::vector<std::string>{refused, Summary(4, 1, 0)}));
    EXPECT_FALSE(m_Folder.Exists("out/huge.html"));
    m_Host.m_Dialogs.m_Shown.clear();
    m_About->WebPage()->TextFile = "texts/about.htm";
    m_Project.m_Pages.GetWebSite()->LayoutFile = "texts/huge.htm";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown, std::vector<std::string>{refused});
}

// A device or a FIFO would be read for ever or waited on for ever.
TEST_F(SiteGenerator, LayoutOrTextThatIsNoRegularFileIsRefusedByName) {
    const std::string fifo = m_Folder.Path("texts/pipe.htm");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    m_Project.m_Pages.GetWebSite()->LayoutFile = "/dev/null";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    m_Project.m_Pages.GetWebSite()->LayoutFile = "layout.tpl";
    m_About->WebPage()->TextFile = "texts/pipe.htm";
    EXPECT_FALSE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{Error("This is not a regular file: /dev/null"),
                                        Error("This is not a regular file: " + fifo), Summary(4, 1, 0)}));
    EXPECT_FALSE(m_Folder.Exists("out/pipe.html"));
}

// A run killed while writing a page leaves the new file in the target folder.
TEST_F(SiteGenerator, RunRemovesWhatKilledRunsLeftInTheTargetFolder) {
    const std::string leftover = ".quill-" + std::to_string(EndedProcessId()) + "-1.locked.tmp";
    m_Folder.Write("out/" + leftover, "left");
    m_Folder.Write(leftover, "left");
    ASSERT_TRUE(m_Generator.CreateWebSite());
    EXPECT_FALSE(m_Folder.Exists("out/" + leftover));
    EXPECT_TRUE(m_Folder.Exists(leftover)) << "only the folder written is cleared";
}

// Two projects write into one target folder, one of them from a container, where the other's
// process has no number: neither takes the other's page in progress for a leftover.
TEST_F(SiteGenerator, APageInProgressSurvivesARunInAnotherPidNamespace) {
    CReplacementFile page(m_Folder.Path("out/other.html"), EFileSync::Regenerable);
    ASSERT_TRUE(page.Write("other", 5));
    const std::optional<bool> run = RunInOwnPidNamespace([&] { return m_Generator.CreateWebSite(); });
    if (!run) GTEST_SKIP() << kNoPidNamespace;
    EXPECT_TRUE(*run);
    EXPECT_EQ(PagesWritten(), 5);
    EXPECT_TRUE(page.Commit()) << page.FailureReason();
    EXPECT_EQ(m_Folder.Read("out/other.html"), "other");
}

// Two pages whose last write in place was cut short by a kill: their copies would go up with the
// site. The run names them in one message before its end, and the next run names them no more;
// a copy a living writer holds, and a copy of a page not written, are not named.
TEST_F(SiteGenerator, CopiesThatInterruptedWritesLeftOfItsPagesAreNamedOnceInOneMessage) {
    const std::string ended = std::to_string(EndedProcessId());
    for (const char* name : {"index.html", "team.html", "gone.html"})
        m_Folder.Write(std::string("out/") + name + ".quill-old-" + ended + "-1", "old");
    m_Folder.Write("out/contact.html", "torn");
    m_Folder.Write("out/contact.html.quill-old-" + ended + "-2", "old");
    const std::string held = m_Folder.Path("out/contact.html.quill-old-" + ended + "-2");
    const int writer = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    ASSERT_TRUE(m_Generator.CreateWebSite());
    ASSERT_TRUE(m_Generator.CreateWebSite());
    ::close(writer);
    const auto named = [&](const char* xName) {
        const std::string page = m_Folder.Path(std::string("out/") + xName);
        return "A write of the file " + page +
               " was interrupted, which may have left it incomplete. The text it " +
               "had before is kept whole in: " + page + ".quill-old-" + ended + "-1";
    };
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              (std::vector<std::string>{"Quillmark: " + named("index.html") + "\n\n" + named("team.html")}));
    EXPECT_EQ(m_Folder.Read("out/index.html.quill-old-" + ended + "-1"), "old") << "never removed";
}

// A page whose output is a link is written where the link leads, as a save follows it, and so is
// what an interrupted write of it left: a copy of its old text is named there, and the new file
// of a killed run goes, as in the target folder.
TEST_F(SiteGenerator, WhatInterruptedWritesLeftBesideTheFileALinkedPageLeadsToIsFound) {
    const std::string ended = std::to_string(EndedProcessId());
    m_Folder.Write("public/index.html", "torn");
    boost::filesystem::create_symlink("../public/index.html", m_Folder.Path("out/index.html"));
    m_Folder.Write("public/index.html.quill-old-" + ended + "-1", "old");
    const std::string leftover = "public/.quill-" + ended + "-1.locked.tmp";
    m_Folder.Write(leftover, "left");
    ASSERT_TRUE(m_Generator.CreateWebSite());
    const std::string file = m_Folder.Path("public/index.html");
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{"Quillmark: A write of the file " + file +
                                       " was interrupted, which may have left it incomplete. The text it had "
                                       "before is kept whole in: " +
                                       file + ".quill-old-" + ended + "-1"});
    EXPECT_FALSE(m_Folder.Exists(leftover));
    EXPECT_EQ(m_Folder.Read("public/index.html"),
              "<html><title>Home</title>\r\nindex\r\nbody\r\n</html>\r\n");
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

// A page mounted over its name from elsewhere, as a container's volume of one file is, is written
// into the file mounted there.
TEST_F(SiteGenerator, APageMountedOverItsNameIsWritten) {
    m_Folder.Write("host/team.html", "old page");
    const BindMount mount(m_Folder.Path("host/team.html"), m_Folder.Path("out/team.html"));
    if (!mount.Reason().empty()) GTEST_SKIP() << mount.Reason();
    ASSERT_TRUE(m_Generator.CreateWebSite());
    EXPECT_EQ(m_Folder.Read("host/team.html"), "<html><title>Team</title>\r\nteam\r\nbody\r\n</html>\r\n");
    EXPECT_EQ(Count(m_Generator.LastRun()), "5 0 0");
}
