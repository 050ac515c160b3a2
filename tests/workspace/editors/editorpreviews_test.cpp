// The previews in the HTML editors and for the viewer: each is made again exactly when
// something it shows changed since it was made, and from the editors' unsaved texts.

#include "editorgroupfixture.h"

#include "site/model/colortable.h"

#include <gtest/gtest.h>

namespace {

// Returns true when xPart occurs anywhere in xHtml, so a test can check a preview's content
// without matching the rest of the generated page.
bool Holds(const std::string& xHtml, const std::string& xPart) {
    return xHtml.find(xPart) != std::string::npos;
}

// m_SetCount counts how often the preview buffer was filled: two updates with no edit between them
// fill it once. The first preview follows kLayout with title A and an empty content pair "[]".
TEST_F(EditorGroupTest, LayoutPreviewIsRemadeOnlyAfterAChange) {
    ASSERT_TRUE(m_Group.UpdateLayoutHtml(m_Generator, false));
    ASSERT_TRUE(m_Group.UpdateLayoutHtml(m_Generator, false));
    EXPECT_EQ(m_LayoutHtml.m_SetCount, 1);
    EXPECT_TRUE(Holds(m_LayoutHtml.m_Text, "<title>A</title>[]")) << m_LayoutHtml.m_Text;

    // The typing reaches the preview only through the editor's buffer, since layout.tpl on disk is
    // never written here.
    m_Layout.Type("typed");
    m_Group.LayoutEdited();
    ASSERT_TRUE(m_Group.UpdateLayoutHtml(m_Generator, false));
    EXPECT_EQ(m_LayoutHtml.m_SetCount, 2);
    EXPECT_TRUE(Holds(m_LayoutHtml.m_Text, "typed")) << "the unsaved layout text";
}

TEST_F(EditorGroupTest, PagePreviewShowsTheUnsavedTextAndIsRemadeOnlyAfterAChange) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    EXPECT_EQ(m_Html.m_SetCount, 1);
    EXPECT_TRUE(Holds(m_Html.m_Text, "A text"));

    // The editor holds "A text\r\n" from the first preview, and the typed text is appended to it.
    m_Text.Type("typed");
    m_Group.TextEdited();
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    EXPECT_EQ(m_Html.m_SetCount, 2);
    EXPECT_TRUE(Holds(m_Html.m_Text, "typed"));
    EXPECT_EQ(m_Folder.Read("A.txt"), "A text\r\n") << "a preview writes nothing";
}

// A preview made for one target never makes another look current.
TEST_F(EditorGroupTest, PageChangeRemadeForThePageStillRemakesTheLayoutTab) {
    // The layout preview is made first. Page A's rename is then shown by a page preview, which
    // must not leave the layout tab looking current.
    ASSERT_TRUE(m_Group.UpdateLayoutHtml(m_Generator, false));
    CPageNode& a = Node("A");
    a.WebPage()->Title = "Renamed";
    a.WebPage()->Modified = true;
    m_Open.m_Project.SetModified();
    m_Open.Select(&a);
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    m_Open.SelectRoot();
    ASSERT_TRUE(m_Group.UpdateLayoutHtml(m_Generator, false));
    EXPECT_TRUE(Holds(m_LayoutHtml.m_Text, "<title>Renamed</title>")) << m_LayoutHtml.m_Text;
}

TEST_F(EditorGroupTest, LayoutTypingShownInTheViewerStillRemakesTheLayoutTab) {
    ASSERT_TRUE(m_Group.UpdateLayoutHtml(m_Generator, false));
    m_Layout.Type("typed");
    m_Group.LayoutEdited();
    // True makes the preview for the viewer, read back through LayoutHtml(). The later false call
    // must still refill the tab, which has not shown the typing yet.
    ASSERT_TRUE(m_Group.UpdateLayoutHtml(m_Generator, true));
    EXPECT_TRUE(Holds(m_Group.LayoutHtml(), "typed"));
    ASSERT_TRUE(m_Group.UpdateLayoutHtml(m_Generator, false));
    EXPECT_TRUE(Holds(m_LayoutHtml.m_Text, "typed"));
}

TEST_F(EditorGroupTest, PageTypingShownInTheViewerStillRemakesThePageTab) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    m_Text.Type("typed");
    m_Group.TextEdited();
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, true));
    EXPECT_TRUE(Holds(m_Group.PageHtml(), "typed"));
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    EXPECT_TRUE(Holds(m_Html.m_Text, "typed"));
}

// Two pages whose text files have the same name write the same output file name.
TEST_F(EditorGroupTest, PagesWithTheSameOutputNameEachGetTheirOwnPreview) {
    // Both texts are named index.txt, in different folders.
    m_Folder.Write("x/index.txt", "first page\r\n");
    m_Folder.Write("y/index.txt", "second page\r\n");
    Page("A1").TextFile = "x/index.txt";
    Page("A2").TextFile = "y/index.txt";
    m_Open.Select(&Node("A1"));
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    EXPECT_TRUE(Holds(m_Html.m_Text, "first page"));
    // The A2 preview must be made anew rather than reused from A1's under the shared output name.
    m_Open.Select(&Node("A2"));
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    EXPECT_TRUE(Holds(m_Html.m_Text, "second page")) << m_Html.m_Text;
}

TEST_F(EditorGroupTest, AParseErrorInTheUnsavedTextIsSelected) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    // The text becomes "A text\r\n%broken\r\n". "A text" is 6 characters, so the expected
    // selection (6, 2) is the \r\n that ends the first line.
    m_Text.Type("%broken\r\n");
    m_Group.TextEdited();
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    EXPECT_EQ(m_Text.m_Selection, std::make_pair(6, 2)) << "the line end before the incomplete line";
    EXPECT_TRUE(Holds(m_Html.m_Text, "The transformation is incomplete!"));
}

TEST_F(EditorGroupTest, RefusedLoadRefusesThePreview) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    m_Text.Type("typed");
    m_Open.Select(&Node("B"));
    // Leaving A's unsaved typing for B asks once for the page preview and once for the viewer.
    // Each Cancel refuses its load.
    m_Dialogs.m_Answers = {EAnswer::Cancel, EAnswer::Cancel};
    EXPECT_FALSE(m_Group.UpdatePageHtml(m_Generator, false));
    EXPECT_EQ(m_Html.m_SetCount, 0);
    EXPECT_EQ(m_Group.ViewerHtml(m_Generator, false), nullptr) << "nothing for the viewer either";
}

// A layout that uses a colour the table does not define: the page writer adds it after a Yes.
class UndefinedColor : public EditorGroupTest {
protected:
    // darkcolor is absent from the empty colour table, so each conversion asks about it. The
    // default Yes adds it.
    UndefinedColor() {
        m_Folder.Write("layout.tpl",
                       "<body bgcolor=\"<!-- ### darkcolor ### -->\"><!-- ### CONTENT ### -->\r\n");
        m_Dialogs.m_Answers = {EAnswer::Yes};
    }
};

// Adding the colour marks the project, but that mark must not count as a change to what the
// preview shows.
TEST_F(UndefinedColor, APreviewThatAddsColoursMarksTheProject) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    ASSERT_EQ(m_Open.m_Project.m_Tables.m_Colors.Count(), 1u);
    EXPECT_TRUE(Modified());
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    EXPECT_EQ(m_Html.m_SetCount, 1) << "the preview already shows the added colour";
}

// Each conversion asks about the colour, and No leaves the table as it is: the questions
// count the conversions.
TEST_F(UndefinedColor, TheViewersPreviewIsMadeAgainOnlyAfterAChange) {
    // Two No answers keep the table empty, so every conversion asks again and the count of
    // questions shown equals the count of conversions.
    m_Dialogs.m_Answers = {EAnswer::No, EAnswer::No};
    m_Open.Select(&Node("A"));
    const std::string* html = m_Group.ViewerHtml(m_Generator, false);
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(Holds(*html, "A text"));
    // The same pointer and a single question mean the second call converted nothing.
    ASSERT_EQ(m_Group.ViewerHtml(m_Generator, false), html);
    EXPECT_EQ(m_Dialogs.m_Shown.size(), 1u);

    m_Text.Type("typed");
    m_Group.TextEdited();
    html = m_Group.ViewerHtml(m_Generator, false);
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(Holds(*html, "typed"));
    EXPECT_EQ(m_Dialogs.m_Shown.size(), 2u);
}

// The whole run goes through the same page writer: one Yes adds the colour, and the one opened
// view is the finished site.
TEST_F(UndefinedColor, ARunThatAddsColoursMarksTheProject) {
    ASSERT_TRUE(m_Group.CreateWebSite(m_Generator));
    EXPECT_EQ(m_Open.m_Project.m_Tables.m_Colors.Count(), 1u);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(m_Host.m_View.m_Opened.size(), 1u);
}

} // namespace
