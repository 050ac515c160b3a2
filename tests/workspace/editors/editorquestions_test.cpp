// Loading the layout and text editors, and the questions before their changes are given up.

#include "editorgroupfixture.h"

#include "site/program/programtexts.h"
#include "support/res/stringfactory.h"
#include "tests/common/heldlock.h"
#include "workspace/project/pumpedwait.h"
#include "workspace/project/savequestion.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST_F(EditorGroupTest, LoadingReadsTheFilesOnceAndNothingWithoutAPage) {
    ASSERT_TRUE(m_Group.LoadTextEditor()) << "the root selected: nothing to load";
    EXPECT_EQ(m_Group.TextEditorFile(), "");
    ASSERT_TRUE(m_Group.LoadLayoutEditor());
    EXPECT_EQ(m_Layout.m_Text, kLayout);
    EXPECT_EQ(m_Group.LayoutEditorFile(), "layout.tpl");

    m_Open.Select(&Node("A1"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    EXPECT_EQ(m_Text.m_Text, "A1 text\r\n");
    EXPECT_EQ(m_Group.TextEditorFile(), "A1.txt");
    m_Folder.Write("A1.txt", "changed on disk");
    ASSERT_TRUE(m_Group.LoadTextEditor());
    EXPECT_EQ(m_Text.m_Text, "A1 text\r\n") << "the editor holds the file already";

    Page("B").TextFile.clear();
    m_Open.Select(&Node("B"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    EXPECT_EQ(m_Text.m_Text, "");
    EXPECT_EQ(m_Group.TextEditorFile(), "");
}

// A path with a drive or a server is never resolved against a folder of this system.
TEST_F(EditorGroupTest, AnUnreadableFileRefusesTheLoadByName) {
    ASSERT_EQ(::mkfifo(m_Folder.Path("pipe.txt").c_str(), 0600), 0);
    const struct {
        std::string stored, message;
    } cases[] = {
        {"missing.txt",
         "Could not open file: " + m_Folder.Path("missing.txt") + "\nNo such file or directory"},
        {"pipe.txt", "This is not a regular file: " + m_Folder.Path("pipe.txt")},
        {"C:\\A.txt", "This path cannot be reached on this system, as it names a drive or a server, or is "
                      "relative in a website not yet saved: C:\\A.txt"},
        {"\\\\server\\A.txt", "This path cannot be reached on this system, as it names a drive or a server, "
                              "or is relative in a website not yet saved: \\\\server\\A.txt"},
    };
    m_Open.Select(&Node("A"));
    for (const auto& c : cases) {
        m_Dialogs.m_Shown.clear();
        Page("A").TextFile = c.stored;
        Site().LayoutFile = c.stored;
        EXPECT_FALSE(m_Group.LoadTextEditor()) << c.stored;
        EXPECT_FALSE(m_Group.LoadLayoutEditor()) << c.stored;
        EXPECT_EQ(Shown(), "message: " + c.message + " | message: " + c.message);
        EXPECT_EQ(m_Group.TextEditorFile(), "");
        EXPECT_EQ(m_Group.LayoutEditorFile(), "");
    }
}

struct RQuestionCase {
    const char* name;
    bool layout;    ///< the layout editor, else the text editor
    bool holdsFile; ///< the editor holds its file, else none
    EAnswer answer;
    const char* chosen;       ///< the save-as chooser's answer; empty: cancelled
    bool allowed;             ///< the question's result
    const char* editorText;   ///< the editor's text afterwards
    const char* heldFile;     ///< the file it holds afterwards
    const char* fileContents; ///< the file the editor held (or the one chosen) afterwards
    const char* question;
};

void PrintTo(const RQuestionCase& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

// The editor holds "<file>" text and "+typed" was typed after loading it.
const RQuestionCase kQuestionCases[] = {
    {"TextYes", false, true, EAnswer::Yes, "", true, "A text\r\n+typed", "A.txt", "A text\r\n+typed",
     "Save actual text \"A.txt\"?"},
    {"TextNo", false, true, EAnswer::No, "", true, "", "", "A text\r\n", "Save actual text \"A.txt\"?"},
    {"TextCancel", false, true, EAnswer::Cancel, "", false, "A text\r\n+typed", "A.txt", "A text\r\n",
     "Save actual text \"A.txt\"?"},
    {"TextYesWithoutFileSavesAs", false, false, EAnswer::Yes, "new.txt", true, "+typed", "new.txt", "+typed",
     "Save actual text \"\"?"},
    {"TextYesSaveAsCancelled", false, false, EAnswer::Yes, "", false, "+typed", "", "",
     "Save actual text \"\"?"},
    {"LayoutYes", true, true, EAnswer::Yes, "", true, "LAYOUT+typed", "layout.tpl", "LAYOUT+typed",
     "Save layout \"layout.tpl\"?"},
    {"LayoutNo", true, true, EAnswer::No, "", true, "", "", "LAYOUT", "Save layout \"layout.tpl\"?"},
    {"LayoutCancel", true, true, EAnswer::Cancel, "", false, "LAYOUT+typed", "layout.tpl", "LAYOUT",
     "Save layout \"layout.tpl\"?"},
};

class EditorQuestion : public EditorGroupTest, public testing::WithParamInterface<RQuestionCase> {};

TEST_P(EditorQuestion, AnswerDecidesWhatHappensToTheText) {
    const RQuestionCase& c = GetParam();
    m_Folder.Write("layout.tpl", "LAYOUT");
    m_Open.Select(&Node("A"));
    if (!c.holdsFile) (c.layout ? Site().LayoutFile : Page("A").TextFile).clear();
    ASSERT_TRUE(c.layout ? m_Group.LoadLayoutEditor() : m_Group.LoadTextEditor());
    CFakeBuffer& editor = c.layout ? m_Layout : m_Text;
    editor.Type("+typed");
    m_Dialogs.m_Answers = {c.answer};
    if (*c.chosen) m_Window.m_Chosen = {m_Folder.Path(c.chosen)};

    EXPECT_EQ(c.layout ? m_Group.QuerySaveLayout() : m_Group.QuerySaveText(), c.allowed);
    EXPECT_EQ(Shown(), std::string("yes/no/cancel: ") + c.question);
    EXPECT_EQ(editor.m_Text, c.editorText);
    EXPECT_EQ(c.layout ? m_Group.LayoutEditorFile() : m_Group.TextEditorFile(), c.heldFile);
    const std::string file = *c.chosen ? c.chosen : c.layout ? "layout.tpl" : "A.txt";
    if (c.holdsFile || *c.chosen) {
        EXPECT_EQ(m_Folder.Read(file), c.fileContents);
    }
    EXPECT_EQ(m_Window.m_Choices.size(), c.holdsFile ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, EditorQuestion, testing::ValuesIn(kQuestionCases),
                         [](const auto& xInfo) { return std::string(xInfo.param.name); });

// Asked before a command that empties both editors, a No drops nothing: when a later question is
// cancelled, every text is as it was and a Yes stays saved; the command empties them when it goes on.
TEST_F(EditorGroupTest, TheQuestionsBeforeEmptyingBothEditorsDropNothing) {
    const struct {
        EAnswer Layout, Text;
        bool Allowed;
        const char* LayoutFile; ///< layout.tpl afterwards
    } cases[] = {
        {EAnswer::No, EAnswer::Cancel, false, "LAYOUT"},
        {EAnswer::Yes, EAnswer::Cancel, false, "LAYOUT+typed"},
        {EAnswer::No, EAnswer::No, true, "LAYOUT"},
        {EAnswer::Cancel, EAnswer::Cancel, false, "LAYOUT"},
    };
    for (const auto& c : cases) {
        m_Group.ClearEditors();
        m_Folder.Write("layout.tpl", "LAYOUT");
        m_Open.Select(&Node("A"));
        ASSERT_TRUE(m_Group.LoadLayoutEditor());
        ASSERT_TRUE(m_Group.LoadTextEditor());
        m_Layout.Type("+typed");
        m_Text.Type("+typed");
        m_Dialogs.m_Answers = {c.Layout, c.Text};
        EXPECT_EQ(m_Group.QuerySaveEditors(), c.Allowed);
        EXPECT_EQ(m_Layout.m_Text, "LAYOUT+typed");
        EXPECT_EQ(m_Layout.IsModified(), c.Layout != EAnswer::Yes);
        EXPECT_EQ(m_Text.m_Text, "A text\r\n+typed");
        EXPECT_TRUE(m_Text.IsModified());
        EXPECT_EQ(m_Group.LayoutEditorFile(), "layout.tpl");
        EXPECT_EQ(m_Group.TextEditorFile(), "A.txt");
        EXPECT_EQ(m_Folder.Read("layout.tpl"), c.LayoutFile);
        EXPECT_EQ(m_Folder.Read("A.txt"), "A text\r\n");
    }
}

// A run stopped at its questions by a text the user chose to save that was not saved says that
// it was not done; one stopped by Cancel, as the user chose, says nothing more.
TEST_F(EditorGroupTest, ARunStoppedByATextLeftUnsavedSaysSo) {
    const struct {
        std::deque<EAnswer> Answers;
        bool Told;
    } cases[] = {
        {{EAnswer::Yes, EAnswer::No}, true}, // save the text, but not over the changes on disk
        {{EAnswer::Cancel}, false},
    };
    for (const auto& c : cases) {
        m_Group.ClearEditors();
        m_Folder.Write("A.txt", "A text\r\n");
        m_Open.Select(&Node("A"));
        ASSERT_TRUE(m_Group.LoadTextEditor());
        m_Text.Type("+typed");
        m_Folder.Write("A.txt", "changed elsewhere\r\n");
        m_Dialogs.m_Shown.clear();
        m_Dialogs.m_Answers = c.Answers;
        EXPECT_FALSE(m_Group.CreateWebSite(m_Generator));
        ASSERT_FALSE(m_Dialogs.m_Shown.empty());
        EXPECT_EQ(m_Dialogs.m_Shown.back().text == ProgramText(txtRunNotDone), c.Told);
        EXPECT_EQ(m_Text.m_Text, "A text\r\n+typed");
        EXPECT_TRUE(m_Text.IsModified());
        EXPECT_FALSE(m_Folder.Exists("out/A.html"));
    }
}

TEST_F(EditorGroupTest, AnUnchangedEditorIsNotAskedAbout) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    EXPECT_TRUE(m_Group.QuerySaveText());
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
}

// A Yes saves, and a save that waits for a file another program keeps locked lets typing in: text
// typed then into an editor whose question was passed already is asked about again before anything
// empties it, after the editors' questions and after the website's. Cancel then keeps it all, and
// the Yes given stays saved.
TEST_F(EditorGroupTest, TextTypedWhileAQuestionsSaveWaitsIsAskedAboutAgain) {
    CPumpedLockWait wait(m_Host.m_Pump);
    const CLockWaitScope scope(wait);
    m_Open.SetWaitingQuery([&] { return wait.IsWaiting(); },
                           [](const std::string& xRefusal) { ADD_FAILURE() << xRefusal; });
    m_Folder.Write("site.wst", "");
    m_Open.m_Project.m_ProjectFile = m_Folder.Path("site.wst");
    m_Open.m_Project.m_ProjectStamp = FileStampOf(m_Folder.Path("site.wst"));
    const auto asked = [&] {
        std::vector<std::string> questions;
        for (const CFakeDialogs::RShown& shown : m_Dialogs.m_Shown)
            questions.push_back(shown.text);
        return questions;
    };
    const std::string layout = GetStringWithParams(ProgramText(txtSaveLayout), {"layout.tpl"});
    const std::string text = GetStringWithParams(ProgramText(txtSaveText), {"A.txt"});
    for (const bool website : {false, true}) {
        m_Group.ClearEditors();
        m_Dialogs.m_Shown.clear();
        m_Open.Select(&Node("A"));
        ASSERT_TRUE(m_Group.LoadLayoutEditor() && m_Group.LoadTextEditor());
        if (website)
            m_Open.m_Project.SetModified();
        else
            m_Text.Type("+saved");
        HeldLock holder(website ? m_Folder.Path("site.wst") : m_Folder.Path("A.txt"));
        m_Host.m_Pump.m_OnPump = [&] {
            if (m_Layout.IsModified()) return;
            m_Layout.Type("+meanwhile");
            m_Group.LayoutEdited();
            holder.Release();
        };
        m_Dialogs.m_Answers = {EAnswer::Yes, EAnswer::Cancel};
        EXPECT_FALSE(QuerySaveWebSite(m_Open, m_Dialogs, m_Group)) << website;
        EXPECT_EQ(asked(), (std::vector<std::string>{website ? ProgramText(txtSaveWebSite) : text, layout}));
        EXPECT_EQ(m_Layout.m_Text, std::string(kLayout) + "+meanwhile");
        EXPECT_TRUE(m_Layout.IsModified());
        EXPECT_EQ(m_Folder.Read("A.txt"), "A text\r\n+saved");
        EXPECT_TRUE(!website || !m_Open.m_Project.m_Modified) << "the website's Yes stays saved";
    }
}

// The text file is changed in the page's properties while the editor holds changes of the old
// one: the editor keeps writing into the file it holds.
TEST_F(EditorGroupTest, ChangedTextFileCancelThenSaveWritesTheHeldFile) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    m_Text.Type("+typed");
    m_Folder.Write("other.txt", "other");
    Page("A").TextFile = "other.txt";

    m_Dialogs.m_Answers = {EAnswer::Cancel};
    EXPECT_FALSE(m_Group.LoadTextEditor());
    EXPECT_EQ(m_Text.m_Text, "A text\r\n+typed");
    ASSERT_TRUE(m_Group.SaveText());
    EXPECT_EQ(m_Folder.Read("A.txt"), "A text\r\n+typed");
    EXPECT_EQ(m_Folder.Read("other.txt"), "other");
}

TEST_F(EditorGroupTest, ChangedTextFileYesSavesTheOldFileThenLoadsTheNewOne) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    m_Text.Type("+typed");
    m_Folder.Write("other.txt", "other");
    Page("A").TextFile = "other.txt";

    m_Dialogs.m_Answers = {EAnswer::Yes};
    ASSERT_TRUE(m_Group.LoadTextEditor());
    EXPECT_EQ(Shown(), "yes/no/cancel: Save actual text \"A.txt\"?");
    EXPECT_EQ(m_Folder.Read("A.txt"), "A text\r\n+typed");
    EXPECT_EQ(m_Folder.Read("other.txt"), "other");
    EXPECT_EQ(m_Text.m_Text, "other");
    EXPECT_EQ(m_Group.TextEditorFile(), "other.txt");
}

TEST_F(EditorGroupTest, NoThenSelectingThePageAgainShowsTheStoredText) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    m_Text.Type("+typed");
    m_Open.Select(&Node("B"));
    m_Dialogs.m_Answers = {EAnswer::No};
    ASSERT_TRUE(m_Group.LoadTextEditor());
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    EXPECT_EQ(m_Text.m_Text, "A text\r\n");
}

TEST_F(EditorGroupTest, TypingMarksTheRecordAndTheProject) {
    m_Open.Select(&Node("A"));
    m_Group.TextEdited();
    EXPECT_TRUE(Page("A").Modified);
    EXPECT_FALSE(Page("B").Modified);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Changed());

    m_Open.m_Project.ResetModified();
    Page("A").Modified = false;
    m_Group.LayoutEdited();
    EXPECT_TRUE(Site().Modified);
    EXPECT_FALSE(Page("A").Modified);
    EXPECT_TRUE(Modified());
}

TEST_F(EditorGroupTest, ClearEditorsEmptiesAllFourAndForgetsTheFiles) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.UpdatePageHtml(m_Generator, false));
    ASSERT_TRUE(m_Group.UpdateLayoutHtml(m_Generator, true));
    m_Group.ClearEditors();
    for (const CFakeBuffer* editor : {&m_Layout, &m_LayoutHtml, &m_Text, &m_Html})
        EXPECT_EQ(editor->m_Text, "");
    EXPECT_EQ(m_Group.LayoutEditorFile(), "");
    EXPECT_EQ(m_Group.TextEditorFile(), "");
    EXPECT_EQ(m_Group.LayoutHtml(), "");
}

TEST_F(EditorGroupTest, AParseErrorIsSelectedOnlyWhileTheTextTabIsOnTop) {
    m_Group.SelectTextError(3, 2);
    EXPECT_EQ(m_Text.m_Selection, std::make_pair(3, 2));
    m_Window.m_ShowsPageText = false;
    m_Group.SelectTextError(7, 1);
    EXPECT_EQ(m_Text.m_Selection, std::make_pair(3, 2));
}

} // namespace
