/*
 * Tests the find and replace dialogs against the settings record they are built from and the find
 * history kept in QSettings. Each test builds a TFrmFindDlg or TFrmReplDlg over the fixture's
 * m_Settings, works its widgets directly or with key events, and then checks m_Settings, the
 * stored history, the Tab order, the captions in both languages, and the README's list of options.
 */
#include "tests/ui/common/focuschain.h"
#include "tests/ui/common/screenshot.h"
#include "tests/ui/common/testsettings.h"
#include "ui/editors/replacedialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fixture's settings record is handed to every dialog, so a value one dialog writes on OK or
// Replace All is what the next dialog in the same test opens with.
class FindDialogTest : public CSettingsTest {
protected:
    // Reads the history back from the same settings key the dialogs write, so a test can see what
    // OK stored and what Cancel left alone.
    static QStringList StoredHistory() {
        return QSettings("Loomwright", "Quillmark").value("Editor/FindHistory").toStringList();
    }
    TEasySearchSettings m_Settings;
};

// The stored TextToFind is not put in the search box, and building the dialog resets ShowNotFound;
// Direction 1 and Scope 1 check Backward and Selected.
TEST_F(FindDialogTest, OpensWithAnEmptySearchBoxAndTheStoredOptions) {
    m_Settings.TextToFind = "selected";
    m_Settings.CaseSensitive = true;
    m_Settings.RegularExpr = true;
    m_Settings.Direction = 1;
    m_Settings.Scope = 1;
    m_Settings.ShowNotFound = true;
    TFrmFindDlg dialog(m_Settings);
    EXPECT_EQ(dialog.cbTextToFind->currentText(), "");
    EXPECT_TRUE(dialog.cbCaseSensitive->isChecked());
    EXPECT_FALSE(dialog.cbWholeWord->isChecked());
    EXPECT_TRUE(dialog.cbRegularExpr->isChecked());
    EXPECT_FALSE(dialog.cbRegularExpr->isEnabled());
    EXPECT_TRUE(dialog.rbBackward->isChecked());
    EXPECT_TRUE(dialog.rbSelected->isChecked());
    EXPECT_TRUE(dialog.rbFromCursor->isChecked());
    EXPECT_FALSE(m_Settings.ShowNotFound);
}

// Sixty entries exceed what the dialog keeps: after OK the list holds the confirmed text plus the
// first 50 old entries, which makes 51.
TEST_F(FindDialogTest, OkStoresTheSettingsAndTheHistoryCancelStoresNothing) {
    QStringList history;
    for (int i = 0; i < 60; ++i)
        history << QString("item %1").arg(i);
    QSettings("Loomwright", "Quillmark").setValue("Editor/FindHistory", history);
    {
        TFrmFindDlg dialog(m_Settings);
        dialog.cbTextToFind->setEditText("ignored");
        dialog.btCancel->click();
    }
    EXPECT_EQ(m_Settings.TextToFind, "");
    EXPECT_EQ(StoredHistory(), history);

    TFrmFindDlg dialog(m_Settings);
    ASSERT_EQ(dialog.cbTextToFind->count(), 60);
    dialog.cbTextToFind->setEditText("bread");
    dialog.cbWholeWord->setChecked(true);
    dialog.rbEntireScope->setChecked(true);
    dialog.btOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_Settings.TextToFind, "bread");
    EXPECT_TRUE(m_Settings.WholeWordsOnly);
    // Checking Entire scope shows up as Origin 1.
    EXPECT_EQ(m_Settings.Origin, 1);
    const QStringList stored = StoredHistory();
    ASSERT_EQ(stored.size(), 51);
    EXPECT_EQ(stored[0], "bread"); // the text confirmed now stands first
    EXPECT_EQ(stored[1], "item 0");
}

// Only the first exact match of "bread" moves to the front: "a, bread, b, bread, Bread" becomes
// "bread, a, bread, b, Bread". The later "bread" stays, and so does "Bread", which differs in
// case.
TEST_F(FindDialogTest, TheHistoryKeepsTheFirstRepeatOfTheConfirmedTextOnly) {
    QSettings("Loomwright", "Quillmark")
        .setValue("Editor/FindHistory", QStringList{"a", "bread", "b", "bread", "Bread"});
    TFrmFindDlg dialog(m_Settings);
    dialog.cbTextToFind->setEditText("bread");
    dialog.btOK->click();
    EXPECT_EQ(StoredHistory(), (QStringList{"bread", "a", "bread", "b", "Bread"}));
}

// Replace All writes ReplaceWith and adds only the search text to the history; a later OK on a new
// dialog sets ReplaceAll back to false.
TEST_F(FindDialogTest, ReplaceAllSetsReplaceAllAndOkClearsIt) {
    m_Settings.ReplaceWith = "rolls";
    m_Settings.PromptOnReplace = true;
    {
        TFrmReplDlg dialog(m_Settings);
        EXPECT_EQ(dialog.cbReplaceWith->currentText(), "rolls");
        EXPECT_TRUE(dialog.chbPromptOnReplace->isChecked());
        dialog.cbTextToFind->setEditText("bread");
        dialog.cbReplaceWith->setEditText("buns");
        dialog.btReplaceAll->click();
    }
    EXPECT_TRUE(m_Settings.ReplaceAll);
    EXPECT_EQ(m_Settings.ReplaceWith, "buns");
    EXPECT_EQ(StoredHistory(), QStringList{"bread"});

    TFrmReplDlg dialog(m_Settings);
    EXPECT_EQ(dialog.cbReplaceWith->itemText(0), "bread"); // the replacement box shares the history
    dialog.cbTextToFind->setEditText("bread");
    dialog.btOK->click();
    EXPECT_FALSE(m_Settings.ReplaceAll);
}

// Tab walks a dialog as it reads: the texts top to bottom, then the options, then the buttons.
TEST_F(FindDialogTest, TabWalksTheTextsThenTheOptionsThenTheButtons) {
    // Only the checked radio button of each group, and no disabled box such as the regular
    // expression one, takes Tab focus. This is why Forward, Global and From cursor are the only
    // radio buttons in the expected chain.
    TFrmFindDlg find(m_Settings);
    EXPECT_EQ(
        TabChain(find, find.cbTextToFind),
        (std::vector<QWidget*>{find.cbTextToFind, find.cbCaseSensitive, find.cbWholeWord, find.rbForward,
                               find.rbGlobal, find.rbFromCursor, find.btOK, find.btCancel, find.btHelp}));
    find.hide();

    TFrmReplDlg replace(m_Settings);
    EXPECT_EQ(TabChain(replace, replace.cbTextToFind),
              (std::vector<QWidget*>{replace.cbTextToFind, replace.cbReplaceWith, replace.cbCaseSensitive,
                                     replace.cbWholeWord, replace.chbPromptOnReplace, replace.rbForward,
                                     replace.rbGlobal, replace.rbFromCursor, replace.btOK,
                                     replace.btReplaceAll, replace.btCancel, replace.btHelp}));
}

// Typing the search text, Tab and the replacement fills the replacement box, which "Replace All"
// then takes.
TEST_F(FindDialogTest, TabLeadsFromTheSearchTextToTheReplacement) {
    TFrmReplDlg dialog(m_Settings);
    // Twelve widgets in the chain confirm that the Tab after the search text lands on the
    // replacement box.
    ASSERT_EQ(TabChain(dialog, dialog.cbTextToFind).size(), 12u);
    // The key clicks go to whichever widget has focus, so the Tab key itself moves the typing from
    // the search box to the replacement box.
    dialog.cbTextToFind->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "bread");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "loaves");
    dialog.btReplaceAll->click();
    EXPECT_EQ(m_Settings.TextToFind, "bread");
    EXPECT_EQ(m_Settings.ReplaceWith, "loaves");
    EXPECT_TRUE(m_Settings.ReplaceAll);
}

TEST_F(FindDialogTest, TextsComeFromTheFindTextSetInBothLanguages) {
    {
        TFrmReplDlg dialog(m_Settings);
        EXPECT_EQ(dialog.windowTitle(), "Replace With");
        EXPECT_EQ(dialog.rbSelected->text(), "&Selected text");
        EXPECT_EQ(dialog.rbEntireScope->text(), "&Entire scope");
        EXPECT_EQ(dialog.btReplaceAll->text(), "Replace &All");
        EXPECT_EQ(dialog.gbDirection->title(), "Direction");
        EXPECT_FALSE(SaveScreenshot(dialog, "replace-dialog").isEmpty());
    }
    // Switching the language before the next dialog is built gives that dialog the German texts.
    g_eLanguage = eGerman;
    TFrmFindDlg dialog(m_Settings);
    EXPECT_EQ(dialog.windowTitle(), "Textsuche");
    EXPECT_EQ(dialog.rbGlobal->text(), "&Gesamter Text");
    EXPECT_EQ(dialog.btCancel->text(), "Abbrechen");
    EXPECT_EQ(dialog.btOK->text(), "OK");
}

// The README's row of the find and replace dialogs names each option that they offer, and none
// that they hide.
TEST_F(FindDialogTest, TheReadmeNamesTheOptionsTheDialogsOfferAndNoOther) {
    QFile readme(QUILL_TEST_DATA "/../../README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    QString row;
    // If the README has several lines starting this way, the last one wins.
    for (const QString& line : QString::fromUtf8(readme.readAll()).split('\n'))
        if (line.startsWith("| find, replace |")) row = line;
    ASSERT_FALSE(row.isEmpty());
    // The dialog is never shown, so isHidden is true only for options the dialog hid explicitly.
    // isVisible would be false for every option.
    TFrmReplDlg dialog(m_Settings);
    const struct {
        const QWidget* Option;
        const char* Named;
    } options[] = {
        {dialog.cbCaseSensitive, "case"},
        {dialog.cbWholeWord, "whole words"},
        {dialog.cbRegularExpr, "regular expression"},
        {dialog.rbSelected, "selection"},
        {dialog.rbEntireScope, "entire scope"},
        {dialog.rbBackward, "backward"},
        {dialog.chbPromptOnReplace, "asking before each change"},
        {dialog.btReplaceAll, "all at once"},
    };
    for (const auto& o : options)
        EXPECT_EQ(row.contains(o.Named, Qt::CaseInsensitive), !o.Option->isHidden()) << o.Named;
}

} // namespace
