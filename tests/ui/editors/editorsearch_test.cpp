/*
 * Tests the search and replace that one CEditorSearch object runs on code editors from its shared
 * settings. Each test writes TextToFind and the other options into Settings(), then calls Search,
 * FindNext or ReplaceMatches on an editor and checks the selection or the resulting bytes.
 * FindNext keeps the last search's settings and works on whatever editor it is given. Replacing
 * can ask before each match through the dialogs, whose queued answers the test sets up in advance.
 */
#include "tests/ui/common/scripteddialogs.h"
#include "ui/editors/editorsearch.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class EditorSearchTest : public ::testing::Test {
protected:
    // m_Dialogs is declared before m_Search, so it is built first and the reference m_Search
    // receives is valid.
    EditorSearchTest()
        : m_Editor(EEditorKind::Text), m_Other(EEditorKind::Html), m_Search(m_Dialogs, nullptr) {
        // Matches of "bread" in any case are at (0,0), (0,10), (1,0) inside "breadcrumbs", and
        // (1,13).
        m_Editor.SetBytes("Bread and bread\r\nbreadcrumbs, Bread.\r\n");
    }
    /// The selected text's start as (line, index).
    std::pair<int, int> Selection(CCodeEditor& xEditor) {
        int line = -1, index = -1, toLine = -1, toIndex = -1;
        xEditor.getSelection(&line, &index, &toLine, &toIndex);
        return {line, index};
    }
    void Settings(const QString& xFind, bool xCase = false, bool xWhole = false) {
        m_Search.Settings().TextToFind = xFind;
        m_Search.Settings().CaseSensitive = xCase;
        m_Search.Settings().WholeWordsOnly = xWhole;
    }

    CScriptedDialogs m_Dialogs;
    CCodeEditor m_Editor;
    CCodeEditor m_Other;
    CEditorSearch m_Search;
};

TEST_F(EditorSearchTest, FindsFromTheCursorWithTheOptionsAndFindNextGoesOn) {
    // Case-sensitive from the caret at the start: (0,10), then (1,0), then a miss, since the
    // search does not wrap.
    Settings("bread", true);
    ASSERT_TRUE(m_Search.Search(m_Editor));
    EXPECT_EQ(Selection(m_Editor), std::make_pair(0, 10));
    ASSERT_TRUE(m_Search.FindNext(&m_Editor));
    EXPECT_EQ(Selection(m_Editor), std::make_pair(1, 0));
    EXPECT_FALSE(m_Search.FindNext(&m_Editor)); // the end: no wrapping

    Settings("bread", false, true);
    // With the caret at (0,1) the "Bread" at (0,0) lies behind it and is skipped.
    m_Editor.setCursorPosition(0, 1);
    ASSERT_TRUE(m_Search.Search(m_Editor));
    EXPECT_EQ(Selection(m_Editor), std::make_pair(0, 10));
    ASSERT_TRUE(m_Search.FindNext(&m_Editor));
    EXPECT_EQ(Selection(m_Editor), std::make_pair(1, 13)); // "breadcrumbs" is no whole word
}

TEST_F(EditorSearchTest, TheEntireScopeStartsAtTheTopOrBackwardsAtTheEnd) {
    Settings("Bread", true);
    // Origin 1 searches the whole text from the top, whatever the caret position (1,5).
    m_Search.Settings().Origin = 1;
    m_Editor.setCursorPosition(1, 5);
    ASSERT_TRUE(m_Search.Search(m_Editor));
    EXPECT_EQ(Selection(m_Editor), std::make_pair(0, 0));
    // Direction 1 searches backwards from the end, so the last match (1,13) comes first.
    m_Search.Settings().Direction = 1;
    ASSERT_TRUE(m_Search.Search(m_Editor));
    EXPECT_EQ(Selection(m_Editor), std::make_pair(1, 13));
}

// F3 searches from the caret with the last search's text and options each time: a miss at the
// end does not end it.
TEST_F(EditorSearchTest, FindNextSearchesOnFromTheCaretAfterAMissToo) {
    Settings("bread", true);
    ASSERT_TRUE(m_Search.Search(m_Editor));
    ASSERT_TRUE(m_Search.FindNext(&m_Editor));
    EXPECT_FALSE(m_Search.FindNext(&m_Editor));
    // Moving the caret to the start lets the next F3 find (0,10) again after the miss.
    QTest::keyClick(&m_Editor, Qt::Key_Home, Qt::ControlModifier);
    ASSERT_TRUE(m_Search.FindNext(&m_Editor));
    EXPECT_EQ(Selection(m_Editor), std::make_pair(0, 10));

    m_Search.Settings().Direction = 1;
    QTest::keyClick(&m_Editor, Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(m_Search.FindNext(&m_Editor));
    EXPECT_EQ(Selection(m_Editor), std::make_pair(1, 0));
    ASSERT_TRUE(m_Search.FindNext(&m_Editor));
    EXPECT_EQ(Selection(m_Editor), std::make_pair(0, 10));
    // Backwards and case-sensitive, the "Bread" at (0,0) does not match, so the search ends.
    EXPECT_FALSE(m_Search.FindNext(&m_Editor));
}

TEST_F(EditorSearchTest, FindNextInAnotherEditorSearchesItAfreshAndNeedsAnEditor) {
    m_Other.SetBytes("<p>bread</p>");
    Settings("bread");
    ASSERT_TRUE(m_Search.Search(m_Editor));
    ASSERT_TRUE(m_Search.FindNext(&m_Other));
    EXPECT_EQ(Selection(m_Other), std::make_pair(0, 3));
    // With no editor there is nothing to search, and it returns false.
    EXPECT_FALSE(m_Search.FindNext(nullptr));
}

TEST_F(EditorSearchTest, ReplaceAllReplacesEveryMatchInOneUndoStep) {
    Settings("bread");
    m_Search.Settings().ReplaceWith = "roll";
    m_Search.Settings().ReplaceAll = true;
    m_Search.Settings().Origin = 1;
    // Not limited to whole words, so "breadcrumbs" counts: four matches replaced in all.
    EXPECT_EQ(m_Search.ReplaceMatches(m_Editor), 4);
    EXPECT_EQ(m_Editor.Bytes(), "roll and roll\r\nrollcrumbs, roll.\r\n");
    EXPECT_TRUE(m_Editor.isModified());
    m_Editor.undo();
    EXPECT_EQ(m_Editor.Bytes(), "Bread and bread\r\nbreadcrumbs, Bread.\r\n");
}

TEST_F(EditorSearchTest, OkReplacesOnlyTheNextMatch) {
    Settings("bread", true);
    m_Search.Settings().ReplaceWith = "bread rolls";
    // Without ReplaceAll only the first case-sensitive match after the caret, at (0,10), is
    // replaced.
    EXPECT_EQ(m_Search.ReplaceMatches(m_Editor), 1);
    EXPECT_EQ(m_Editor.Bytes(), "Bread and bread rolls\r\nbreadcrumbs, Bread.\r\n");
}

TEST_F(EditorSearchTest, ThePromptAsksBeforeEachMatch) {
    Settings("bread");
    m_Search.Settings().ReplaceWith = "x";
    m_Search.Settings().ReplaceAll = true;
    m_Search.Settings().PromptOnReplace = true;
    m_Search.Settings().Origin = 1;
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);
    m_Dialogs.AnswerYesNoCancel(EAnswer::No);
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);
    m_Dialogs.AnswerYesNoCancel(EAnswer::Cancel);
    // Yes, No, Yes, Cancel: (0,0) and (1,0) are replaced, (0,10) is kept, and Cancel stops before
    // (1,13).
    EXPECT_EQ(m_Search.ReplaceMatches(m_Editor), 2);
    EXPECT_EQ(m_Editor.Bytes(), "x and bread\r\nxcrumbs, Bread.\r\n");
    ASSERT_EQ(m_Dialogs.Calls().size(), 4u);
    // The match as the text has it, and what it becomes.
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Text, "Replace \"Bread\" with \"x\"?");
    EXPECT_EQ(m_Dialogs.Calls()[1].m_Text, "Replace \"bread\" with \"x\"?");
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Caption, "Quillmark");
}

} // namespace
