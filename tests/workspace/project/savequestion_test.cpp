/*
 * Tests QuerySaveWebSite, which asks the layout editor, then the text editor, then, for a modified
 * site, whether to save the project, and stops at the first refusal. It also tests
 * CheckWebSiteReady, which reports the first thing a site lacks. Expected Shown() strings list the
 * questions in the order they were shown, separated by " | ".
 */
#include "workspace/project/readiness.h"
#include "workspace/project/savequestion.h"

#include "openprojectfixture.h"
#include "tests/site/ProjectFolder.h"

#include <gtest/gtest.h>

namespace {

// Modified marks the project before the query, Answers feeds the project question, Allowed is the
// expected result and Shown is the expected question trail.
struct QuestionCase {
    const char* Name;
    bool Modified;
    bool SaveLayout, SaveText; ///< what the editors' questions answer
    std::deque<EAnswer> Answers;
    bool Allowed;
    const char* Shown;
};

void PrintTo(const QuestionCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

constexpr const char* kEditors = "layout question | text question";
constexpr const char* kAsked =
    "layout question | text question | yes/no/cancel: Do you want to save the changes of the website?";

// The project is tied to a file in a scratch folder.
class SaveProject : public OpenProjectTest {
protected:
    SaveProject() { m_Open.m_Project.m_ProjectFile = m_Folder.Path("site.wst"); }
    TempFolder m_Folder;
};

class SaveQuestion : public SaveProject, public testing::WithParamInterface<QuestionCase> {};

TEST_P(SaveQuestion, AsksBothEditorsThenTheProject) {
    const QuestionCase& c = GetParam();
    if (c.Modified) m_Open.m_Project.SetModified();
    m_Editors.m_SaveLayout = c.SaveLayout;
    m_Editors.m_SaveText = c.SaveText;
    m_Dialogs.m_Answers = c.Answers;
    EXPECT_EQ(QuerySaveWebSite(m_Open, m_Dialogs, m_Editors), c.Allowed);
    EXPECT_EQ(Shown(), c.Shown);
    // A file is expected only when the site was modified, the first answer is Yes and the query
    // allowed going on.
    const bool saved = c.Modified && !c.Answers.empty() && c.Answers.front() == EAnswer::Yes && c.Allowed;
    EXPECT_EQ(m_Folder.Exists("site.wst"), saved);
    EXPECT_EQ(Modified(), c.Modified && !saved);
}

// A refusal from the layout editor keeps the text editor from being asked. A refusal from the text
// editor keeps the project question from being shown. An unchanged site is never asked about.
INSTANTIATE_TEST_SUITE_P(
    Flows, SaveQuestion,
    testing::Values(QuestionCase{"unchanged", false, true, true, {}, true, kEditors},
                    QuestionCase{"layout editor refuses", true, false, true, {}, false, "layout question"},
                    QuestionCase{"text editor refuses", true, true, false, {}, false, kEditors},
                    QuestionCase{"changed, yes saves", true, true, true, {EAnswer::Yes}, true, kAsked},
                    QuestionCase{"changed, no gives up", true, true, true, {EAnswer::No}, true, kAsked},
                    QuestionCase{
                        "changed, cancel keeps", true, true, true, {EAnswer::Cancel}, false, kAsked}));

// Yes starts a save that opens the save dialog, and the fake cancels it, so the query refuses and
// the project stays modified.
TEST_F(SaveProject, YesWithASaveThatDidNotHappenRefuses) {
    m_Open.m_Project.m_ProjectFile.clear(); // the save dialog of a new site is cancelled
    m_Open.m_Project.SetModified();
    m_Dialogs.m_Answers = {EAnswer::Yes};
    EXPECT_FALSE(QuerySaveWebSite(m_Open, m_Dialogs, m_Editors));
    EXPECT_EQ(Shown(), std::string(kAsked) + " | save dialog");
    EXPECT_TRUE(Modified());
}

// A site that cannot be generated yet still has editor texts and changes to keep.
TEST_F(SaveProject, SiteWithoutPagesOrLayoutIsAskedAboutToo) {
    Site().LayoutFile.clear();
    m_Open.m_Project.m_Pages.RemovePage(Node("A"));
    m_Open.m_Project.m_Pages.RemovePage(Node("B"));
    m_Open.m_Project.SetModified();
    m_Dialogs.m_Answers = {EAnswer::Cancel};
    EXPECT_FALSE(QuerySaveWebSite(m_Open, m_Dialogs, m_Editors));
    EXPECT_EQ(Shown(), kAsked);
}

// With no site there is no project question, and the query allows going on.
TEST_F(SaveProject, WithoutASiteOnlyTheEditorsAreAsked) {
    m_Open.m_Project.ClearWebSite();
    m_Open.SelectRoot();
    EXPECT_TRUE(QuerySaveWebSite(m_Open, m_Dialogs, m_Editors));
    EXPECT_EQ(Shown(), kEditors);
}

struct ReadyCase {
    bool Site, Layout, Pages;
    const char* Shown;
};

void PrintTo(const ReadyCase& xCase, std::ostream* xOut) {
    *xOut << (xCase.Site ? "" : "no ") << "site, " << (xCase.Layout ? "" : "no ") << "layout, "
          << (xCase.Pages ? "" : "no ") << "pages";
}

class Readiness : public OpenProjectTest, public testing::WithParamInterface<ReadyCase> {};

TEST_P(Readiness, NamesWhatIsMissingFirst) {
    const ReadyCase& c = GetParam();
    if (!c.Layout) Site().LayoutFile.clear();
    if (!c.Pages) {
        m_Open.m_Project.m_Pages.RemovePage(Node("A"));
        m_Open.m_Project.m_Pages.RemovePage(Node("B"));
    }
    if (!c.Site) m_Open.m_Project.ClearWebSite();
    // A site is expected to be ready exactly when no message is expected, that is, when Shown is
    // the empty string.
    EXPECT_EQ(CheckWebSiteReady(m_Open.m_Project, m_Dialogs), !*c.Shown);
    EXPECT_EQ(Shown(), c.Shown);
    if (*c.Shown) {
        EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Quillmark");
    }
}

// The cases show the order of the checks: a missing site is named before a missing layout, and a
// missing layout before missing pages.
INSTANTIATE_TEST_SUITE_P(
    Sites, Readiness,
    testing::Values(ReadyCase{true, true, true, ""},
                    ReadyCase{false, false, false,
                              "message: You first have to open an existing website or to create a new one!"},
                    ReadyCase{true, false, false, "message: You first have to select a layout!"},
                    ReadyCase{true, false, true, "message: You first have to select a layout!"},
                    ReadyCase{true, true, false, "message: You first have to insert a page!"}));

} // namespace
