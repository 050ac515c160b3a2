// The dialogs of the site-wide tables over the example project, shown offscreen; modal
// dialogs are answered from the event loop they run.

#include "site/projectfile/projectloader.h"
#include "support/res/texts.h"
#include "tests/ui/common/screenshot.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/dialogs/colortablemodel.h"
#include "ui/dialogs/fonttablemodel.h"
#include "ui/dialogs/sitetabledialogs.h"
#include "ui/platform/encoding.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Every test starts from this example website as SetUp loads it, and the counts below rest on its
// tables: three colour rows, two replacement rows, and font rows down to index 8 at least.
const std::string kExample = std::string(QUILL_EXAMPLES) + "/website/example.wst";
// The message the folder selection shows for a name with a blank, compared character for character
// with the dialog's text, so both must read exactly alike.
const char* const kNameRule =
    "The names for constants may contain alphanumic characters or the underscore only";

/// Runs xStep once the next modal dialog runs its event loop.
void WhenShown(std::function<void()> xStep) {
    // A zero timer fires only once an event loop handles events. When the call that follows opens
    // a modal dialog, that dialog's own loop runs xStep while it is shown. So WhenShown must come
    // before that call, and a step nested inside another step waits for the next dialog that step
    // opens.
    QTimer::singleShot(0, std::move(xStep));
}

// Each test gets a freshly loaded project, scripted dialogs that record every call and give queued
// answers, and the site's table dialogs built on both.
class TableDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test before its body when the example cannot be loaded, so no
        // test runs on an empty project.
        ASSERT_TRUE(LoadWebSite(m_Project, m_Dialogs, kExample));
        // Built after loading, so the dialogs start from the loaded tables. Tests that change the
        // tables first build them again.
        m_Tables = std::make_unique<CSiteTableDialogs>(m_Project, m_Dialogs, nullptr);
    }
    // Some tests switch the global language to German. Resetting it keeps later tests, and the
    // English hints that Tool looks for, in English.
    void TearDown() override { g_eLanguage = eEnglish; }

    /// Saves a picture of the dialog into the build's screens folder.
    static void Screenshot(QDialog& xDialog, const QString& xName) {
        xDialog.show();
        // Lets the dialog lay out and paint before it is grabbed. Hiding it afterwards leaves the
        // next screenshot's dialog alone on screen.
        QApplication::processEvents();
        EXPECT_FALSE(SaveScreenshot(xDialog, xName).isEmpty()) << xName.toStdString();
        xDialog.hide();
    }

    /// The tool bar's action with hint xHint.
    static QAction* Tool(QDialog& xDialog, const char* xHint) {
        // Looks the action up by its tool tip, which follows the language, so callers pass the
        // English hint. When no action matches, it records a failure naming the hint and gives
        // nullptr.
        for (QAction* action : xDialog.findChild<QToolBar*>()->actions())
            if (action->toolTip() == xHint) return action;
        ADD_FAILURE() << "no tool " << xHint;
        return nullptr;
    }

    /// The texts of the dialogs shown, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // Takes every recorded call, messages and choosers alike. A folder chooser's text is the
        // folder it starts in, so in the first folder test the list reads "/srv/site", then
        // kNameRule.
        for (const CDialogCall& call : m_Dialogs.Calls())
            texts.push_back(call.m_Text);
        return texts;
    }

    CProjectState m_Project;
    CScriptedDialogs m_Dialogs;
    // Declared after the project and the scripted dialogs, so it is destroyed before the two
    // objects it was built on.
    std::unique_ptr<CSiteTableDialogs> m_Tables;
};

} // namespace

// The chooser's folder is taken as it gives it, relative to the target folder.
TEST_F(TableDialogsTest, FolderDialogAddsARowForAChosenFolder) {
    CFolderDialog& dialog = m_Tables->Folders();
    CFolderTable& folders = m_Project.m_Tables.m_Folders;
    // A fixed target folder, so the chosen folder below can be turned into a relative one.
    folders.m_TargetDir = "/srv/site";
    const std::size_t rows = folders.Count();

    // Queued before SelectFolder runs, which takes this answer instead of showing a chooser.
    m_Dialogs.AnswerFolder("/srv/site/files/docs");
    WhenShown([&] {
        CFolderSelectDialog* select = dialog.FolderSelect();
        select->findChildren<QLineEdit*>()[0]->setText("my docs");
        select->SelectFolder();
        // The accept is refused and the name rule is shown, so the dialog stays visible and the
        // next name can be tried.
        select->accept(); // refused: the name has a blank
        EXPECT_TRUE(select->isVisible());
        select->findChildren<QLineEdit*>()[0]->setText("docs");
        select->accept();
        // Rejecting a dialog that is still open lets AddFolder return even if the expectations
        // above fail, so the test cannot hang.
        if (select->isVisible()) select->reject();
    });
    dialog.AddFolder();
    ASSERT_EQ(folders.Count(), rows + 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"/srv/site", kNameRule}));
    EXPECT_EQ(folders.Row(rows).Name, "docs");
    // "/srv/site/files/docs" taken relative to the target "/srv/site" gives "files/docs". The web
    // folder, left empty, gets the same value.
    EXPECT_EQ(folders.Row(rows).LocalFolder, "files/docs");
    EXPECT_EQ(folders.Row(rows).WebFolder, "files/docs");
    // The added row becomes the current row.
    EXPECT_EQ(dialog.View()->currentIndex().row(), static_cast<int>(rows));
}

// A folder typed instead of chosen, or over the chosen one, is taken as typed when it exists;
// one that cannot be taken keeps the dialog open, and the user is told why.
TEST_F(TableDialogsTest, FolderDialogTakesATypedFolderThatExists) {
    QTemporaryDir scratch;
    ASSERT_TRUE(QDir(scratch.path()).mkpath("site/files/docs"));
    // The target is built in the project's encoding. value() gives the converted path.
    const std::string target = ToCp1252(scratch.path() + "/site").value();
    CFolderDialog& dialog = m_Tables->Folders();
    CFolderTable& folders = m_Project.m_Tables.m_Folders;
    folders.m_TargetDir = target;
    const std::size_t rows = folders.Count();
    // Records, after each accept, whether the selection dialog stayed open.
    std::vector<bool> open;
    WhenShown([&] {
        CFolderSelectDialog* select = dialog.FolderSelect();
        const QList<QLineEdit*> edits = select->findChildren<QLineEdit*>(); // name, local, web
        // The chooser starts from the target folder, which is why target is the first text that
        // Shown lists.
        m_Dialogs.AnswerFolder(target + "/files");
        select->SelectFolder();
        edits[0]->setText("docs");
        edits[2]->setText("web/docs");
        // Each of the three local folders is tried in turn. "" is refused and the user is asked to
        // type or choose one. "files/missing" does not exist below the target and is refused with
        // its full path. "files/docs" exists, so the dialog closes.
        for (const char* typed : {"", "files/missing", "files/docs"}) {
            edits[1]->setText(typed);
            select->accept();
            open.push_back(select->isVisible());
        }
        if (select->isVisible()) select->reject();
    });
    dialog.AddFolder();
    // Open after the first two attempts, closed after the third.
    EXPECT_EQ(open, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           target, "Please type a folder on the computer, or choose one with \"...\".",
                           "There is no folder of this name on the computer: " + target + "/files/missing"}));
    ASSERT_EQ(folders.Count(), rows + 1);
    EXPECT_EQ(folders.Row(rows).Name, "docs");
    EXPECT_EQ(folders.Row(rows).LocalFolder, "files/docs");
    EXPECT_EQ(folders.Row(rows).WebFolder, "web/docs");
}

TEST_F(TableDialogsTest, FolderDialogTakesItsTargetFolderFromTheSiteAndSelectsLocalFolders) {
    CFolderDialog& dialog = m_Tables->Folders();
    CFolderTable& folders = m_Project.m_Tables.m_Folders;
    WhenShown([&] {
        // No row is current yet, so this only asks for a row. That is the first text in Shown.
        dialog.SelectFolder();
        // Read inside the step, because ShowFolders sets the target from the site's target
        // directory before the dialog opens.
        const std::string target = folders.m_TargetDir;
        // A folder beside the target is stored as "../pictures".
        m_Dialogs.AnswerFolder(target + "/../pictures");
        // Makes a cell of row 0 current, so the tool has a row to fill.
        dialog.View()->setCurrentIndex(dialog.View()->model()->index(0, 1));
        Tool(dialog, "Select a folder on your computer")->trigger();
        dialog.accept();
    });
    m_Tables->ShowFolders();
    EXPECT_EQ(folders.m_TargetDir, m_Project.ToAbsolutePath(m_Project.m_Pages.GetWebSite()->TargetDirectory));
    EXPECT_EQ(folders.Row(0).LocalFolder, "../pictures");
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0], "Please select a row!");
    EXPECT_EQ(Shown()[1], folders.m_TargetDir);
    EXPECT_TRUE(m_Project.m_Modified);
}

TEST_F(TableDialogsTest, RemoveAndClearAskFirst) {
    CColorDialog& dialog = m_Tables->Colors();
    CColorTable& colors = m_Project.m_Tables.m_Colors;
    ASSERT_EQ(colors.Count(), 3u);
    WhenShown([&] {
        // With no current row nothing is asked, so no call is recorded for this trigger.
        Tool(dialog, "Remove actual row")->trigger(); // no current row: nothing asked
        dialog.View()->setCurrentIndex(dialog.View()->model()->index(1, 0));
        // The four answers are used in order: the first remove is declined, the second removes,
        // the first clear is declined, the second clears.
        for (bool yes : {false, true, false, true})
            m_Dialogs.AnswerYesNo(yes);
        Tool(dialog, "Remove actual row")->trigger();
        EXPECT_EQ(colors.Count(), 3u);
        Tool(dialog, "Remove actual row")->trigger();
        EXPECT_EQ(colors.Count(), 2u);
        // Removing row 1 moves the former row 2, "link_color", up to index 1.
        EXPECT_EQ(colors.Row(1).Constant, "link_color");
        Tool(dialog, "Clear whole table")->trigger();
        EXPECT_EQ(colors.Count(), 2u);
        Tool(dialog, "Clear whole table")->trigger();
        EXPECT_EQ(dialog.View()->model()->rowCount(), 0);
        dialog.accept();
    });
    m_Tables->ShowColors();
    EXPECT_EQ(colors.Count(), 0u);
    const std::string remove = "Do you really want to remove the actual row?";
    const std::string clear = "Do you really want to clear the whole table?";
    EXPECT_EQ(Shown(), (std::vector<std::string>{remove, remove, clear, clear}));
    // The third call is the first question about clearing the table.
    EXPECT_EQ(m_Dialogs.Calls()[2].m_Caption, "Quillmark");
    EXPECT_EQ(m_Dialogs.Calls()[2].m_Kind, EDialogKind::YesNo);
    EXPECT_EQ(m_Dialogs.Calls()[2].m_Default, EDefaultButton::Yes) << "as the question has always had it";
}

TEST_F(TableDialogsTest, ColourDialogAddsAndPicksColours) {
    CColorDialog& dialog = m_Tables->Colors();
    CColorTable& colors = m_Project.m_Tables.m_Colors;
    WhenShown([&] {
        Tool(dialog, "Add a new row")->trigger();
        QTableView& view = *dialog.View();
        // Clicking column 0, the explanation, opens no chooser, so no colour answer is used here.
        emit view.clicked(view.model()->index(0, 0)); // the explanation opens no chooser
        m_Dialogs.AnswerColor(0x000000FF);
        // A click on the colour column of row 0 uses the queued answer. As traced below,
        // 0x000000FF becomes the name "red" and the row's sample colour. The current index does
        // not move.
        emit view.clicked(view.model()->index(0, 2));
        EXPECT_EQ(view.currentIndex(), view.model()->index(0, 0));
        // A cancelled chooser, opened from the Color Picker tool for the current row 0, leaves
        // that row unchanged.
        m_Dialogs.AnswerColor(std::nullopt);
        Tool(dialog, "Color Picker")->trigger();
        dialog.accept();
    });
    EXPECT_TRUE(m_Tables->ShowColors());
    ASSERT_EQ(colors.Count(), 4u);
    EXPECT_EQ(colors.Row(3).Explanation, "new constant");
    EXPECT_EQ(colors.Row(3).Constant, "constant");
    EXPECT_EQ(colors.Row(3).Color, "white");
    EXPECT_EQ(colors.Row(0).Color, "red");
    EXPECT_EQ(colors.Row(0).SampleColor, 0x000000FFu);
    // Two calls in all: the chooser opened by the click and the cancelled one. The first click
    // opened nothing.
    EXPECT_EQ(m_Dialogs.Calls().size(), 2u);
}

TEST_F(TableDialogsTest, FontDialogChoosesTheCurrentRowsFontAndRowsFollowTheSize) {
    CFontDialog& dialog = m_Tables->Fonts();
    CFontTable& fonts = m_Project.m_Tables.m_Fonts;
    CFont chosen;
    chosen.Name = "Verdana";
    chosen.Size = 30;
    chosen.Italic = true;
    chosen.Color = 0x00FF0000;
    WhenShown([&] {
        // With no current row the picker does not choose a font. It makes the first of the two
        // recorded calls.
        Tool(dialog, "Font Picker")->trigger();
        dialog.View()->setCurrentIndex(dialog.View()->model()->index(6, 2));
        m_Dialogs.AnswerFont(chosen);
        Tool(dialog, "Font Picker")->trigger();
        // Row 6 takes the chosen size 30, and a row is twice its font's size high: 60.
        EXPECT_EQ(dialog.View()->rowHeight(6), 60);
        EXPECT_GE(dialog.View()->rowHeight(0), 40); // h1 at 20 points, or its sample's lines (below)
        // A 10-point font asks for 20, below the least row height of 32, so the row is 32 high.
        EXPECT_EQ(dialog.View()->rowHeight(7), 32); // li at 10 points
        // The default font is not changed while the dialog is still open. It follows the row only
        // after the dialog closes.
        EXPECT_NE(fonts.m_DefaultFont.Name, "Verdana");
        dialog.close(); // the title bar's close box
    });
    EXPECT_TRUE(m_Tables->ShowFonts());
    ASSERT_EQ(m_Dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Caption, "RU_VezIzed");
    EXPECT_EQ(fonts.Row(6).FontName, "Verdana");
    EXPECT_EQ(fonts.Row(6).Size, 30);
    EXPECT_TRUE(fonts.Row(6).Italic);
    // The chosen colour 0x00FF0000 is stored for the row as "blue".
    EXPECT_EQ(fonts.Row(6).Color, "blue");
    EXPECT_EQ(fonts.m_DefaultFont.Name, "Verdana");
    EXPECT_EQ(fonts.m_DefaultFont.Size, 30);
    EXPECT_TRUE(m_Project.m_Modified && m_Project.m_Changed);
}

// Each row is as high as its font asks (twice its size, 32 at the least), and higher where its sample
// or its example needs more: no cell of HTML is cut at its top or bottom, h1's sample of three lines
// among them.
TEST_F(TableDialogsTest, FontDialogRowsFitTheirSamplesAndExamples) {
    CFontDialog& dialog = m_Tables->Fonts();
    const CFontTable& fonts = m_Project.m_Tables.m_Fonts;
    WhenShown([&] {
        const QTableView& view = *dialog.View();
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            // A row may be higher than its font asks for, never lower.
            EXPECT_GE(view.rowHeight(row), fonts.Row(static_cast<std::size_t>(row)).RowHeight()) << row;
            for (const int column : {CFontTableModel::colSample, CFontTableModel::colExample})
                EXPECT_LE(view.sizeHintForIndex(view.model()->index(row, column)).height(),
                          view.rowHeight(row))
                    << "row " << row << ", column " << column;
        }
        EXPECT_FALSE(SaveScreenshot(dialog, "font-dialog-rows").isEmpty());
        dialog.accept();
    });
    EXPECT_TRUE(m_Tables->ShowFonts());
}

TEST_F(TableDialogsTest, ClosingADialogHandsItsFlagsToTheProject) {
    CColorDialog& dialog = m_Tables->Colors();
    // Cleared first, so a close with no change has nothing to hand over.
    m_Project.m_Tables.m_Colors.m_Changed = false;
    WhenShown([&] { dialog.close(); });
    // ShowColors gives false when the table was not changed, and the project's flags stay clear.
    EXPECT_FALSE(m_Tables->ShowColors());
    EXPECT_FALSE(m_Project.m_Modified || m_Project.m_Changed);

    WhenShown([&] {
        dialog.AddColor();
        dialog.accept();
    });
    EXPECT_TRUE(m_Tables->ShowColors());
    EXPECT_TRUE(m_Project.m_Modified && m_Project.m_Changed);
    // Once handed to the project, the table's own flag is cleared.
    EXPECT_FALSE(m_Project.m_Tables.m_Colors.m_Changed);
}

TEST_F(TableDialogsTest, ADialogShowsRowsAddedWhileItWasHidden) {
    CColorDialog& dialog = m_Tables->Colors();
    // Shown and hidden once, so the dialog and its grid exist before the table changes behind it.
    dialog.show();
    dialog.hide();
    m_Project.m_Tables.m_Colors.AddColor("// undefined", "darkcolor", "white"); // as the page writer does
    WhenShown([&] {
        // Three example rows and the one added directly to the table while the dialog was hidden.
        EXPECT_EQ(dialog.View()->verticalHeader()->count(), 4); // the rows the grid shows
        dialog.accept();
    });
    m_Tables->ShowColors();
}

TEST_F(TableDialogsTest, ReplacementDialogBuildsRowsWithItsInputDialogs) {
    CReplacementDialog& dialog = m_Tables->Replacements();
    CReplacementTable& replacements = m_Project.m_Tables.m_Replacements;
    const CFont base = m_Project.m_Tables.m_Fonts.m_DefaultFont;
    CFont chosen = base;
    chosen.Size += 2;
    chosen.Bold = true;
    WhenShown([&] {
        // Registered inside the replacement dialog's loop, just before AddLink, so it runs in the
        // link dialog's loop. The same pattern repeats for each Add call below.
        WhenShown([&] {
            // The selected text passed to ShowReplacements is preset into the link dialog.
            EXPECT_EQ(dialog.Link()->SecondEdit()->text(), "Sourdough");
            dialog.Link()->UrlEdit()->setText("https://example.org/bread");
            // Target index 1 gives target="_blank" in the built link.
            dialog.Link()->TargetBox()->setCurrentIndex(1);
            dialog.Link()->accept();
        });
        dialog.AddLink();
        WhenShown([&] {
            dialog.Image()->SearchEdit()->setText("[oven]");
            // The width is taken as typed, even a negative one.
            dialog.Image()->NumberEdit(0)->setText("-5");
            dialog.Image()->accept();
        });
        dialog.AddImage();
        WhenShown([&] {
            dialog.Formatting()->SearchEdit()->setText("Sale");
            m_Dialogs.AnswerFont(chosen);
            // Uses the queued font. The size two points above the base and the bold choice appear
            // below as size="+2" and <b>.
            dialog.Formatting()->ChooseFont();
            dialog.Formatting()->accept();
        });
        dialog.AddFormatting();
        WhenShown([&] {
            dialog.Substitution()->SearchEdit()->setText("willow creek");
            dialog.Substitution()->accept();
        });
        dialog.AddSubstitution(); // a search text taken apart from case adds nothing
        dialog.accept();
    });
    // The selection "Sourdough" is what presets the link dialog.
    EXPECT_TRUE(m_Tables->ShowReplacements("Sourdough"));

    // The two example rows plus the link, the image and the formatting. The substitution added
    // none.
    ASSERT_EQ(replacements.Count(), 5u);
    EXPECT_EQ(replacements.Row(2).Search, "Sourdough");
    EXPECT_EQ(replacements.Row(2).Replacement,
              "<a href=\"https://example.org/bread\" target=\"_blank\">Sourdough</a>");
    EXPECT_EQ(replacements.Row(3).Search, "[oven]");
    EXPECT_EQ(replacements.Row(3).Replacement, "<img src=\"{img}\" alt=\"[oven]\" width=\"-5\"/>");
    EXPECT_EQ(replacements.Row(4).Search, "Sale");
    EXPECT_EQ(replacements.Row(4).Replacement, "<b><font face=\"" + base.Name + "\" size=\"+2\" color=\"" +
                                                   Color2HTML(base.Color) + "\">Sale</font></b>");
    // Only the font chooser was a scripted call. The four input dialogs ran as real modal dialogs.
    EXPECT_EQ(m_Dialogs.Calls().size(), 1u); // the font chooser
    EXPECT_TRUE(m_Project.m_Modified);
}

TEST_F(TableDialogsTest, ASelectionOverLinesPresetsNothing) {
    CReplacementDialog& dialog = m_Tables->Replacements();
    WhenShown([&] {
        WhenShown([&] {
            EXPECT_EQ(dialog.Substitution()->SearchEdit()->text(), "");
            dialog.Substitution()->reject();
        });
        dialog.AddSubstitution();
        dialog.accept();
    });
    // The selection spans a line break, so the substitution dialog opens with an empty search
    // text.
    m_Tables->ShowReplacements("two\r\nlines");
    // The rejected dialog added no row, so only the two example rows remain.
    EXPECT_EQ(m_Project.m_Tables.m_Replacements.Count(), 2u);
}

TEST_F(TableDialogsTest, AnInputDialogRefusesACharacterTheProjectCannotStore) {
    CReplacementDialog& dialog = m_Tables->Replacements();
    WhenShown([&] {
        // U+0151 cannot be stored in the project's text, so the accept below is refused and the
        // dialog stays open.
        dialog.Substitution()->SearchEdit()->setText(QString::fromUtf8("\u0151"));
        dialog.Substitution()->accept();
        EXPECT_TRUE(dialog.Substitution()->isVisible());
        dialog.Substitution()->reject();
    });
    // Not wrapped in WhenShown: the step above was scheduled for the loop of this substitution
    // dialog.
    dialog.AddSubstitution();
    EXPECT_EQ(m_Project.m_Tables.m_Replacements.Count(), 2u);
    // The refusal is told to the user in one message.
    ASSERT_EQ(m_Dialogs.Messages().size(), 1u);
}

TEST_F(TableDialogsTest, TitlesAsLinksTwiceSaysOnceThatRowsExist) {
    CReplacementDialog& dialog = m_Tables->Replacements();
    WhenShown([&] {
        Tool(dialog, "Titles as links")->trigger();
        // The first run adds rows up to eight. The second run finds them already there and adds
        // nothing.
        EXPECT_EQ(dialog.View()->model()->rowCount(), 8);
        Tool(dialog, "Titles as links")->trigger();
        dialog.accept();
    });
    m_Tables->ShowReplacements("");
    EXPECT_EQ(m_Project.m_Tables.m_Replacements.Count(), 8u);
    // The second run reports the existing rows once, not once per row.
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"At least one record could not be insertet, as it already exists!"});
}

TEST_F(TableDialogsTest, CaptionsAndHintsInEnglishAndGerman) {
    struct Case {
        ELanguage language;
        QString colors, fonts, replacements, addHint;
    };
    for (const Case& c : {Case{eEnglish, "Color settings", "Font settings", "Replacements", "Add a new row"},
                          Case{eGerman, "Farbeinstellungen", "Schrifteinstellungen", "Ersetzungen",
                               QString::fromUtf8("Neue Zeile hinzuf\u00fcgen")}}) {
        g_eLanguage = c.language;
        // Built after the language is set, because the titles and hints are read when the dialogs
        // are constructed.
        CSiteTableDialogs dialogs(m_Project, m_Dialogs, nullptr);
        // The folder dialog's title is "Folders" in both languages.
        EXPECT_EQ(dialogs.Folders().windowTitle(), "Folders");
        EXPECT_EQ(dialogs.Colors().windowTitle(), c.colors);
        EXPECT_EQ(dialogs.Fonts().windowTitle(), c.fonts);
        EXPECT_EQ(dialogs.Replacements().windowTitle(), c.replacements);
        // The first tool bar action is "Add a new row", checked here in the folder dialog.
        EXPECT_EQ(dialogs.Folders().findChild<QToolBar*>()->actions().at(0)->toolTip(), c.addHint);
    }
}

// Every header and cell shows whole, without scrolling; the font table with all its rows.
TEST_F(TableDialogsTest, EveryTableDialogShowsItsColumnsWhole) {
    for (CTableDialog* dialog :
         {static_cast<CTableDialog*>(&m_Tables->Folders()), static_cast<CTableDialog*>(&m_Tables->Colors()),
          static_cast<CTableDialog*>(&m_Tables->Fonts()),
          static_cast<CTableDialog*>(&m_Tables->Replacements())}) {
        dialog->show();
        QApplication::processEvents();
        // Seen through its base class, the public sizeHintForColumn of QAbstractItemView can be
        // called. The virtual call still gives the table view's own result.
        const QAbstractItemView& cells = *dialog->View();
        const QTableView& view = *dialog->View();
        const std::string name = dialog->windowTitle().toStdString();
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            // A column must fit both its widest cell and its header's text.
            const int needed =
                std::max(cells.sizeHintForColumn(column), view.horizontalHeader()->sectionSizeHint(column));
            EXPECT_GE(view.columnWidth(column), needed) << name << ", column " << column;
        }
        // No scroll range in either direction means every cell and row is shown without scrolling.
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << name;
        EXPECT_EQ(view.verticalScrollBar()->maximum(), 0) << name;
        dialog->hide();
    }
}

// A cell made longer by an edit in place or by a chooser is shown whole, as on opening, and
// a change that needs no more room leaves the dialog as it is.
TEST_F(TableDialogsTest, EveryChangeRefitsTheColumns) {
    // An explanation longer than the example's, so its column has to widen.
    const QString explanation = QString::fromUtf8("Hintergrund der Seite, der Tabellen und des Men\u00FCs");
    const QString fontName = "DejaVu Serif Condensed";
    CFont font;
    font.Name = fontName.toStdString();
    font.Size = 10;
    const struct {
        CTableDialog* Dialog;
        int Column;
        QString Text;
        std::function<void(QTableView&)> Edit;
    } cases[] = {
        {&m_Tables->Colors(), CColorTableModel::colExplanation, explanation,
         [&](QTableView& xView) {
             xView.model()->setData(xView.model()->index(1, CColorTableModel::colExplanation), explanation);
         }},
        {&m_Tables->Fonts(), CFontTableModel::colName, fontName,
         [&](QTableView& xView) {
             xView.model()->setData(xView.model()->index(7, CFontTableModel::colName), fontName);
         }},
        {&m_Tables->Fonts(), CFontTableModel::colName, fontName,
         [&](QTableView& xView) {
             // Row 8 is made current so the Font Picker writes its chosen name there.
             xView.setCurrentIndex(xView.model()->index(8, 0));
             m_Dialogs.AnswerFont(font);
             Tool(m_Tables->Fonts(), "Font Picker")->trigger();
         }},
    };
    for (const auto& change : cases) {
        QTableView& view = *change.Dialog->View();
        const std::string name = change.Dialog->windowTitle().toStdString();
        change.Dialog->show();
        QApplication::processEvents();
        change.Edit(view);
        QApplication::processEvents();
        // The column must show at least the new text's width, and also the widest cell's hint.
        EXPECT_GE(view.columnWidth(change.Column), view.fontMetrics().horizontalAdvance(change.Text)) << name;
        EXPECT_GE(view.columnWidth(change.Column),
                  static_cast<const QAbstractItemView&>(view).sizeHintForColumn(change.Column))
            << name;
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << name;
        // The size after the first fit. Making the same change again needs no more room, so the
        // size must not change.
        const QSize fitted = change.Dialog->size();
        change.Edit(view);
        QApplication::processEvents();
        EXPECT_EQ(change.Dialog->size(), fitted) << name;
        change.Dialog->hide();
    }
}

// Picking a colour changes the colour of the row's sample, not its font.
TEST_F(TableDialogsTest, APickedColoursSampleKeepsTheFontOfTheOthers) {
    CColorDialog& dialog = m_Tables->Colors();
    QTableView& view = *dialog.View();
    const auto sample = [&] { return view.model()->index(2, CColorTableModel::colSample); };
    dialog.show();
    // The sample's size before the pick, to show that a new colour does not change its font.
    const QSize before = view.sizeHintForIndex(sample());
    // Traced through the check below, 0x00327D2E gives red 0x2E, green 0x7D and blue 0x32: the
    // lowest byte is red.
    m_Dialogs.AnswerColor(0x00327D2E);
    emit view.clicked(view.model()->index(2, CColorTableModel::colColor));
    EXPECT_EQ(sample().data(Qt::BackgroundRole).value<QColor>(), QColor(0x2E, 0x7D, 0x32));
    EXPECT_EQ(view.sizeHintForIndex(sample()), before);
    dialog.hide();
}

// Rows added one by one grow the dialog down to the screen's edge, never beyond it; from there
// the rows scroll, and the add button stays where it was clicked.
TEST_F(TableDialogsTest, AddedRowsGrowTheDialogOnlyToTheScreensEdge) {
    CColorDialog& dialog = m_Tables->Colors();
    dialog.show();
    QApplication::processEvents();
    const QRect area = dialog.screen()->availableGeometry();
    QWidget* add = dialog.findChild<QToolBar*>()->widgetForAction(Tool(dialog, "Add a new row"));
    // The add button's position on screen, which must not move as the dialog grows.
    const QPoint addButton = add->mapToGlobal(QPoint());
    for (int row = 0; row < 60; ++row) {
        Tool(dialog, "Add a new row")->trigger();
        QApplication::processEvents();
    }
    const QTableView& view = *dialog.View();
    EXPECT_TRUE(area.contains(dialog.frameGeometry()));
    // The dialog reaches down to the bottom of the screen's available area and stops there.
    EXPECT_EQ(dialog.frameGeometry().bottom(), area.bottom());
    EXPECT_EQ(add->mapToGlobal(QPoint()), addButton);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
    const int added = view.currentIndex().row(); // the last row added is in view
    // 3 example rows plus 60 added, so the last row has index 62.
    EXPECT_EQ(added, 62);
    // The last added row lies wholly inside the viewport.
    EXPECT_GE(view.rowViewportPosition(added), 0);
    EXPECT_LE(view.rowViewportPosition(added) + view.rowHeight(added), view.viewport()->height());
    dialog.hide();
}

// A table too long for the screen opens on it, scrolling.
TEST_F(TableDialogsTest, ALongTableOpensOnTheScreen) {
    for (int row = 0; row < 60; ++row)
        m_Project.m_Tables.m_Colors.AddColor("colour", "c" + std::to_string(row), "white");
    // The rows were added before the dialogs were built, so they are built again to open on the
    // long table.
    m_Tables = std::make_unique<CSiteTableDialogs>(m_Project, m_Dialogs, nullptr);
    CColorDialog& dialog = m_Tables->Colors();
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    EXPECT_GT(dialog.View()->verticalScrollBar()->maximum(), 0);
    dialog.hide();
}

TEST_F(TableDialogsTest, ScreenshotsWithTheExamplesTables) {
    // Picked before the dialogs are built again, so the screenshot shows row 2's picked colour.
    m_Project.m_Tables.m_Colors.PickColor(2, 0x00134B8B);
    m_Tables = std::make_unique<CSiteTableDialogs>(m_Project, m_Dialogs, nullptr);
    CTableDialog* dialogs[] = {&m_Tables->Folders(), &m_Tables->Colors(), &m_Tables->Fonts(),
                               &m_Tables->Replacements()};
    for (CTableDialog* dialog : dialogs)
        dialog->View()->setCurrentIndex(dialog->View()->model()->index(0, 0));
    Screenshot(m_Tables->Folders(), "folder-dialog");
    Screenshot(m_Tables->Colors(), "colour-dialog");
    Screenshot(m_Tables->Fonts(), "font-dialog");
    Screenshot(m_Tables->Replacements(), "replacement-dialog");
    CFolderSelectDialog& select = *m_Tables->Folders().FolderSelect();
    // Fills the folder selection dialog's captions and start folder, since only AddFolder would
    // otherwise prepare it.
    select.Prepare("Folders", "Name", "Folder on the computer", "Folder on the web-server", "/srv");
    Screenshot(select, "folder-select-dialog");
    Screenshot(*m_Tables->Replacements().Link(), "link-dialog");
    Screenshot(*m_Tables->Replacements().Image(), "image-dialog");
}
