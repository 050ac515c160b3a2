/*
 * Checks MakePageLink, which makes a link to a page's output file, and InsertTitleLinks, which
 * adds one replacement row per titled page, from its title to that link. InsertTitleLinks walks
 * the page tree and skips untitled pages and titles already in the table. It shows one message
 * when it skipped any and returns whether all went in.
 */
#include "workspace/builders/titlelinks.h"

#include "tests/site/fakedialogs.h"

#include <gtest/gtest.h>

namespace {

const char* const kExists = "At least one record could not be insertet, as it already exists!";

// A site with main pages Home (sub-page Team) and an untitled page, then Contact.
class TitleLinksTest : public testing::Test {
protected:
    void SetUp() override {
        CPageNode& root = m_Pages.SetSite(std::make_unique<CWebSite>("Site"));
        CPageNode* home = Add(root, "Home", "texts/index.txt");
        // A backslash path, so the link shows that either separator cuts the folder off.
        Add(*home, "Team", "texts\\team.txt");
        Add(root, "", "texts/empty.txt");
        // No text file, so its link becomes ".html".
        Add(root, "Contact", "");
    }

    CPageNode* Add(CPageNode& xParent, const char* xTitle, const char* xTextFile) {
        auto page = std::make_unique<CWebPage>(xTitle);
        page->TextFile = xTextFile;
        return m_Pages.AddPage(xParent, std::move(page));
    }

    /// The rows as "search -> replacement" lines.
    std::string Rows() const {
        std::string rows;
        for (std::size_t i = 0; i < m_Replacements.Count(); ++i)
            rows += m_Replacements.Row(i).Search + " -> " + m_Replacements.Row(i).Replacement + "\n";
        return rows;
    }

    CPageTree m_Pages;
    CReplacementTable m_Replacements;
    CFakeDialogs m_Dialogs;
};

} // namespace

TEST(MakePageLink, LinksTheOutputFileByTheTitle) {
    CWebPage page("About us");
    page.TextFile = "texts/about.txt";
    // The output name is the text file's base name with .html, and the link text is the title. A
    // null page gives an empty string.
    EXPECT_EQ(MakePageLink(&page), "<a href=\"about.html\">About us</a>");
    page.TextFile.clear();
    EXPECT_EQ(MakePageLink(&page), "<a href=\".html\">About us</a>");
    EXPECT_EQ(MakePageLink(nullptr), "");
}

TEST_F(TitleLinksTest, AddsOneRowPerTitledPageInTreeOrder) {
    EXPECT_TRUE(InsertTitleLinks(m_Pages, m_Replacements, m_Dialogs));
    // Tree order puts Team right after its parent Home, and the untitled page gets no row.
    EXPECT_EQ(Rows(), "Home -> <a href=\"index.html\">Home</a>\n"
                      "Team -> <a href=\"team.html\">Team</a>\n"
                      "Contact -> <a href=\".html\">Contact</a>\n");
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
    EXPECT_TRUE(m_Replacements.m_Modified);
}

TEST_F(TitleLinksTest, ASecondRunAddsNothingAndSaysSoOnce) {
    InsertTitleLinks(m_Pages, m_Replacements, m_Dialogs);
    const std::string first = Rows();
    EXPECT_FALSE(InsertTitleLinks(m_Pages, m_Replacements, m_Dialogs));
    EXPECT_EQ(Rows(), first);
    ASSERT_EQ(m_Dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Shown[0].kind, "message");
    EXPECT_EQ(m_Dialogs.m_Shown[0].text, kExists);
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Quillmark");
}

// The title check ignores case, so the existing TEAM row blocks Team. New rows go after the
// existing ones, and the result is false though two rows went in.
TEST_F(TitleLinksTest, ATitleTakenIgnoringCaseStillLetsTheOthersIn) {
    m_Replacements.AddReplacement("TEAM", "team");
    EXPECT_FALSE(InsertTitleLinks(m_Pages, m_Replacements, m_Dialogs));
    EXPECT_EQ(Rows(), "TEAM -> team\n"
                      "Home -> <a href=\"index.html\">Home</a>\n"
                      "Contact -> <a href=\".html\">Contact</a>\n");
    EXPECT_EQ(m_Dialogs.m_Shown.size(), 1u);
}

TEST(InsertTitleLinks, WithoutASiteDoesNothing) {
    CPageTree pages;
    CReplacementTable replacements;
    CFakeDialogs dialogs;
    EXPECT_TRUE(InsertTitleLinks(pages, replacements, dialogs));
    EXPECT_EQ(replacements.Count(), 0u);
    EXPECT_TRUE(dialogs.m_Shown.empty());
}
