/*
 * Tests WriteLayoutPage, which fills a layout's placeholders for one page of a project and writes
 * the result to a stream. The fixture builds a project based at "/home/u/site" with a site whose
 * target folder is "out" and one page read from page.txt. Write passes fixed "BODY" and "FONTS"
 * texts, so only where each placeholder's text goes is checked. FakeDialogs records each question
 * and message, and its m_Yes answer decides whether undefined colours get added.
 */
#include "site/pages/pagewriter.h"

#include "GenerationHost.h"
#include "ProjectFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const char* const kHead =
    "<!-- ### SITE TITLE ### -->|<!-- ### DESCRIPTION ### -->|<!-- ### KEYWORDS ### -->";

class PageWriter : public testing::Test {
protected:
    PageWriter() {
        m_Project.m_AbsBaseDir = "/home/u/site";
        auto site = std::make_unique<CWebSite>("Site");
        site->TargetDirectory = "out";
        site->Description = "site text";
        CPageNode& root = m_Project.m_Pages.SetSite(std::move(site));
        m_Page = AddPage(m_Project, root, "Page", "page.txt");
    }

    std::string Write(const std::string& xLayout, bool xForViewer = false) {
        std::ostringstream out;
        // Checked inside the helper so that a failed write is flagged while its output is still
        // returned for comparison.
        EXPECT_TRUE(
            WriteLayoutPage(m_Project, m_Dialogs, *m_Page, xLayout, xForViewer, out, "BODY", "FONTS"));
        return out.str();
    }

    CProjectState m_Project;
    FakeDialogs m_Dialogs;
    CPageNode* m_Page;
};

TEST_F(PageWriter, MetaTextsFallBackToTheSite) {
    // Without the page's own texts the site's description is used, and the keywords tag is left
    // out entirely.
    EXPECT_EQ(Write(kHead), "Site|<meta name=\"description\" content=\"site text\" />|");
    m_Page->WebPage()->Description = "own";
    m_Page->WebPage()->Keywords = "k1, k2";
    EXPECT_EQ(Write(kHead), "Site|<meta name=\"description\" content=\"own\" />|"
                            "<meta name=\"keywords\" content=\"k1, k2\" />");
}

TEST_F(PageWriter, FillsBodyFontsAndMenu) {
    m_Project.m_Tables.m_Menu.m_UseExternalCss = true;
    // The one page is marked active and links to page.html, the name derived from page.txt.
    EXPECT_EQ(
        Write("<!-- ### FONTS ### -->/<!-- ### CONTENT ### -->/<!-- ### LEFT MENU ### -->"),
        "FONTS/BODY/<ul id=\"submenu\">\n<li id=\"active\">\n<a href=\"page.html\">Page</a></li>\n</ul>\n");
}

TEST_F(PageWriter, FolderVariablesForServerAndViewer) {
    m_Project.m_Tables.m_Folders.AddFolder("img", "pictures", "images");
    m_Project.m_Tables.m_Colors.AddColor("", "back_color", "#102030");
    // The server page uses the folder's web path "images". The viewer page uses base, target and
    // local folder "pictures" as an absolute path. A colour in comment or brace form is replaced
    // either way.
    EXPECT_EQ(Write("{img}a.gif <!-- ### back_color ### -->"), "images/a.gif #102030");
    EXPECT_EQ(Write("{img}a.gif {back_color}", true), "/home/u/site/out/pictures/a.gif #102030");
}

TEST_F(PageWriter, UndefinedColoursAreOfferedForTheColourTable) {
    // bgcolor appears twice and a_color once, yet a single question is asked per write, not per
    // placeholder.
    const std::string layout = "<!-- ### bgcolor ### --><!-- ### bgcolor ### --><!-- ### a_color ### -->";
    Write(layout);
    EXPECT_EQ(m_Dialogs.m_Asked.size(), 1u);
    EXPECT_EQ(m_Project.m_Tables.m_Colors.Count(), 0u);
    m_Dialogs.m_Yes = true;
    Write(layout);
    // After a yes both names are added once each, a_color first, with colour "white" and
    // explanation "// undefined".
    ASSERT_EQ(m_Project.m_Tables.m_Colors.Count(), 2u);
    EXPECT_EQ(m_Project.m_Tables.m_Colors.Row(0).Constant, "a_color");
    EXPECT_EQ(m_Project.m_Tables.m_Colors.Row(1).Explanation, "// undefined");
    EXPECT_EQ(m_Project.m_Tables.m_Colors.Row(1).Color, "white");
    // Now every colour is defined, so this write asks nothing and the question count stays at 2.
    EXPECT_EQ(Write(layout), "whitewhitewhite");
    EXPECT_EQ(m_Dialogs.m_Asked.size(), 2u);
    EXPECT_EQ(m_Dialogs.m_Asked[0], "Quillmark: There are undefined color constants in the layout file!\n"
                                    "Shall they be added into the color table?");
}

TEST_F(PageWriter, NodeWithoutPageIsAnInternalError) {
    std::ostringstream out;
    // The root carries no WebPage, so the write fails, shows an internal error and emits nothing.
    EXPECT_FALSE(WriteLayoutPage(m_Project, m_Dialogs, *m_Project.m_Pages.Root(), kHead, false, out, "", ""));
    EXPECT_EQ(m_Dialogs.m_Shown, std::vector<std::string>{"Quillmark: internal error"});
    EXPECT_TRUE(out.str().empty());
}

} // namespace
