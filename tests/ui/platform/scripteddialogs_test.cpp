/*
 * Checks CScriptedDialogs, the test double that answers dialog calls from answers queued
 * beforehand and records each call it receives. Answers are matched to questions by kind and
 * handed out in the order given; a question whose kind has no queued answer raises a nonfatal test
 * failure and returns the cancelled value, and an answer never asked for fails the test when the
 * object is destroyed. Messages need no answer but are recorded among the calls.
 */
#include "tests/ui/common/scripteddialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedDialogsTest, AnswersComeInTheOrderScriptedAndEveryCallIsRecorded) {
    CScriptedDialogs dialogs;
    dialogs.AnswerYesNoCancel(EAnswer::No);
    dialogs.AnswerYesNo(true);
    dialogs.AnswerOpenFile("/data/Layouts/a.tpl");
    dialogs.AnswerColor(0x0000FF);
    dialogs.AnswerText(std::nullopt);

    // Five answers serve six calls: ShowMessage takes none but is still recorded.
    EXPECT_EQ(dialogs.AskYesNoCancel("Save?", "Quillmark"), EAnswer::No);
    dialogs.ShowMessage("Done", "Quillmark");
    EXPECT_TRUE(dialogs.AskYesNo("Remove?", "Warning", EDefaultButton::Yes));
    CFileChoice choice;
    choice.m_DefaultExt = "tpl";
    EXPECT_EQ(dialogs.ChooseFileToOpen(choice), "/data/Layouts/a.tpl");
    EXPECT_EQ(dialogs.ChooseColor(), TColor{0x0000FF});
    EXPECT_EQ(dialogs.AskText("New Folder", "Name:", ""), std::nullopt);

    // Indexes follow call order: 0 yes/no/cancel, 1 message, 2 yes/no, 3 open file, 4 colour, 5
    // text.
    ASSERT_EQ(dialogs.Calls().size(), 6u);
    EXPECT_EQ(dialogs.Calls()[0].m_Kind, EDialogKind::YesNoCancel);
    EXPECT_EQ(dialogs.Calls()[0].m_Text, "Save?");
    EXPECT_EQ(dialogs.Calls()[2].m_Caption, "Warning");
    EXPECT_EQ(dialogs.Calls()[3].m_Choice.m_DefaultExt, "tpl");
    EXPECT_EQ(dialogs.Calls()[5].m_Caption, "New Folder");
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Done"});
}

// std::nullopt scripts a cancel: ChooseFont then returns false and leaves the font as the previous
// answer set it.
TEST(ScriptedDialogsTest, AFontAnswerReplacesTheFontACancelKeepsIt) {
    CScriptedDialogs dialogs;
    CFont chosen;
    chosen.Name = "Arial";
    chosen.Size = 30;
    dialogs.AnswerFont(chosen);
    dialogs.AnswerFont(std::nullopt);
    CFont font;
    EXPECT_TRUE(dialogs.ChooseFont(font));
    EXPECT_EQ(font, chosen);
    EXPECT_FALSE(dialogs.ChooseFont(font));
    EXPECT_EQ(font, chosen);
}

TEST(ScriptedDialogsTest, AQuestionWithoutItsAnswerFailsTheTestAndCountsAsCancelled) {
    // EXPECT_NONFATAL_FAILURE needs exactly one nonfatal failure whose message contains the given
    // words.
    EXPECT_NONFATAL_FAILURE(
        {
            CScriptedDialogs dialogs;
            EXPECT_EQ(dialogs.AskYesNoCancel("Save?", "Quillmark"), EAnswer::Cancel);
        },
        "without a scripted answer");
    // The yes/no answer cannot serve ChooseFolder, which fails and returns "", and it stays queued
    // for the AskYesNo that follows.
    EXPECT_NONFATAL_FAILURE(
        {
            CScriptedDialogs dialogs;
            dialogs.AnswerYesNo(true);
            EXPECT_EQ(dialogs.ChooseFolder("/tmp"), "");
            EXPECT_TRUE(dialogs.AskYesNo("Remove?", "Warning",
                                         EDefaultButton::Yes)); // the answer waits for its question
        },
        "without a scripted answer");
    // The failure comes from the temporary's destructor, which finds the answer unused.
    EXPECT_NONFATAL_FAILURE({ CScriptedDialogs().AnswerYesNo(true); }, "never asked for");
}

} // namespace
