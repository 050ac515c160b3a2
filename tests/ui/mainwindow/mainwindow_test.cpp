/*
 * Drives the website editor's main window through a fixture that opens the example project from a
 * scratch folder, scripts dialog answers in m_Dialogs and finds widgets and actions by object
 * name. Most tests follow one order: OpenProject(Example()), act on the tree, a field or an
 * action, then check Shape(), field texts, Modified() and the dialog calls recorded. UpdateActions
 * is called before actions are checked or triggered, since their enabled and checked states follow
 * the loaded project. The last test builds its own window under a German language setting and
 * switches the application back to English at the end.
 */
#include "windowfixture.h"

#include "support/res/texts.h"
#include "tests/ui/common/screenshot.h"
#include "tests/ui/common/testsettings.h"
#include "ui/platform/commandline.h"
#include "ui/platform/settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Each node reads as its tree depth digit, its title and a space, in tree order: the root at 0,
// Home, About us, Products and Contact at 1, and Our team and History at 2, under About us.
const char* const kExampleShape =
    "0Willow Creek Bakery 1Home 1About us 2Our team 2History 1Products 1Contact ";

TEST_F(MainWindowTest, ExampleShowsItsTreeExpandedWithTheRootSelected) {
    m_Window->OpenProject(Example());
    EXPECT_EQ(Shape(), kExampleShape);
    EXPECT_TRUE(Tree()->isExpanded(IndexOf("About us")));
    EXPECT_EQ(Tree()->currentIndex(), IndexOf("Willow Creek Bakery"));
    EXPECT_EQ(FieldText("edt_WebSiteTitle"), "Willow Creek Bakery");
    EXPECT_EQ(FieldText("edt_Layout"), "layout.tpl");
    EXPECT_EQ(FieldText("edt_TargetDir"), "site");
    EXPECT_EQ(Find<QTabWidget>("pc_Main")->currentWidget()->objectName(), "ts_Website");
    EXPECT_FALSE(Modified());
    EXPECT_TRUE(m_Dialogs.Calls().empty());

    // The window is shown and its actions updated first so the screenshot shows the window as a
    // user would see it; the check only needs a non-empty result from SaveScreenshot.
    m_Window->show();
    m_Window->UpdateActions();
    EXPECT_FALSE(SaveScreenshot(*m_Window, "main-window").isEmpty());
}

TEST_F(MainWindowTest, SelectingNodesShowsTheirFieldsAndChangesNothing) {
    m_Window->OpenProject(Example());
    // Picking a page switches the editor to the ts_Page tab and fills its fields; going back to
    // the root brings back ts_Website.
    Tree()->setCurrentIndex(IndexOf("Our team"));
    EXPECT_EQ(FieldText("edt_PageTitle"), "Our team");
    EXPECT_EQ(Find<QTabWidget>("pc_Main")->currentWidget()->objectName(), "ts_Page");
    EXPECT_TRUE(Find<QCheckBox>("cb_ShowInMenu")->isChecked());
    Tree()->setCurrentIndex(IndexOf("Home"));
    EXPECT_EQ(FieldText("edt_PageTitle"), "Home");
    Tree()->setCurrentIndex(IndexOf("Willow Creek Bakery"));
    EXPECT_EQ(Find<QTabWidget>("pc_Main")->currentWidget()->objectName(), "ts_Website");
    // Moving the selection only loads fields into the editors, so the project must stay
    // unmodified.
    EXPECT_FALSE(Modified());
}

TEST_F(MainWindowTest, EditingATitleRenamesItsNodeAndMarksTheProject) {
    m_Window->OpenProject(Example());
    Tree()->setCurrentIndex(IndexOf("Products"));
    QLineEdit* title = Find<QLineEdit>("edt_PageTitle");
    // Selecting all first makes the typed text replace the title; without it the title would
    // become "ProductsBread" and IndexOf("Bread") would find nothing.
    title->selectAll();
    QTest::keyClicks(title, "Bread");
    // The tree node is renamed while typing and stays selected.
    EXPECT_TRUE(IndexOf("Bread").isValid());
    EXPECT_EQ(Tree()->currentIndex(), IndexOf("Bread"));
    EXPECT_TRUE(Modified());
}

TEST_F(MainWindowTest, ClosingWithChangesAsksAndCancelKeepsEverything) {
    m_Window->OpenProject(Example());
    m_Window->show();
    Find<QCheckBox>("cb_ShowMenu")->isChecked(); // the window is shown with the site's tab
    Tree()->setCurrentIndex(IndexOf("Home"));
    Find<QCheckBox>("cb_ShowMenu")->click();
    ASSERT_TRUE(Modified());
    // Cancel must abort the close: close() returns false, the window stays visible and the change
    // is kept.
    m_Dialogs.AnswerYesNoCancel(EAnswer::Cancel);
    EXPECT_FALSE(m_Window->close());
    EXPECT_TRUE(m_Window->isVisible());
    EXPECT_TRUE(Modified());
    // Exactly one Yes/No/Cancel prompt, with the program name as its caption.
    ASSERT_EQ(m_Dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Text, "Do you want to save the changes of the website?");
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Caption, "Quillmark");

    // No closes without saving, so the project still counts as modified afterwards.
    m_Dialogs.AnswerYesNoCancel(EAnswer::No);
    EXPECT_TRUE(m_Window->close());
    EXPECT_TRUE(Modified());
}

TEST_F(MainWindowTest, ClosingWithChangesAnsweredYesSavesTheProject) {
    m_Window->OpenProject(Example());
    Tree()->setCurrentIndex(IndexOf("Home"));
    Find<QCheckBox>("cb_IsHtml")->click();
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);
    EXPECT_TRUE(m_Window->close());
    EXPECT_FALSE(Modified());
    // Saving keeps the previous file as example.bak beside the project.
    EXPECT_TRUE(QFile::exists(m_Scratch.path() + "/with blanks/example.bak"));
}

// An unchanged project must be written back byte for byte as the example file it came from; the
// save goes to the scratch copy and also leaves a backup.
TEST_F(MainWindowTest, OpeningAndSavingUnchangedGivesTheSameFile) {
    QFile original(QUILL_EXAMPLES "/website/example.wst");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    m_Window->OpenProject(Example());
    Find<QAction>("ac_SaveWebSite")->trigger();
    QFile saved(m_Scratch.path() + "/with blanks/example.wst");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), original.readAll());
    EXPECT_TRUE(QFile::exists(m_Scratch.path() + "/with blanks/example.bak"));
}

// Another program changed the project file since it was opened: Save asks first, and No leaves
// the file as that program wrote it, without a backup.
TEST_F(MainWindowTest, SavingOverAProjectFileChangedOnDiskAsksFirst) {
    m_Window->OpenProject(Example());
    QFile project(m_Scratch.path() + "/with blanks/example.wst");
    // Appending a CRLF changes the file on disk after it was loaded, and the bytes are read back
    // so the end check can tell whether Save touched them.
    ASSERT_TRUE(project.open(QIODevice::Append));
    project.write("\r\n");
    project.close();
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    const QByteArray changed = project.readAll();
    project.close();

    // The scripted answer to the Yes/No prompt is No.
    m_Dialogs.AnswerYesNo(false);
    Find<QAction>("ac_SaveWebSite")->trigger();
    ASSERT_EQ(m_Dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Kind, EDialogKind::YesNo);
    // The question names the project path in quotes, followed by "has been changed".
    EXPECT_NE(m_Dialogs.Calls()[0].m_Text.find(Example() + "\" has been changed"), std::string::npos);
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Default, EDefaultButton::No)
        << "Return keeps the other program's change";
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    EXPECT_EQ(project.readAll(), changed);
    // Declining leaves no backup, so nothing was written at all.
    EXPECT_FALSE(QFile::exists(m_Scratch.path() + "/with blanks/example.bak"));
}

// The paths re-based onto a folder that cannot take the file would stay, and the next save
// would go to the failed name.
TEST_F(MainWindowTest, FailedSaveAsLeavesTheProjectWhereItWas) {
    m_Window->OpenProject(Example());
    Find<QLineEdit>("edt_Description")->setText("changed");
    // setText alone does not emit textEdited, so the signal is emitted by hand to make the window
    // react as to typing and mark the project.
    Find<QLineEdit>("edt_Description")->textEdited("changed");
    // The "missing" folder is never created, so writing there must fail.
    const std::string failed = ToCp1252(m_Scratch.path() + "/missing/example.wst").value();
    m_Dialogs.AnswerProjectFile(failed);
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);
    Find<QAction>("ac_SaveWebSiteAs")->trigger();
    // Exactly one message, giving the failed path and the system's error text.
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"Could not open file: " + failed + "\nNo such file or directory"});
    // Layout and target folder still show their relative values, so the paths were not re-based
    // onto the failed folder.
    EXPECT_EQ(FieldText("edt_Layout"), "layout.tpl");
    EXPECT_EQ(FieldText("edt_TargetDir"), "site");
    EXPECT_TRUE(Modified());

    Find<QAction>("ac_SaveWebSite")->trigger();
    // The message count stays at one, so the second save raised no error.
    EXPECT_EQ(m_Dialogs.Messages().size(), 1u) << "the save goes to the project's own file";
    QFile saved(m_Scratch.path() + "/with blanks/example.wst");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The project file holds "KEY = value" lines ending in CRLF; the edited description is written
    // and the layout keeps its relative name.
    EXPECT_TRUE(text.contains("DESCRIPTION = changed\r\n"));
    EXPECT_TRUE(text.contains("LAYOUT_FILE = layout.tpl\r\n"));
    EXPECT_FALSE(Modified());
}

TEST_F(MainWindowTest, CommandLineWithQuotesOpensAndAMissingFileOpensNothing) {
    const QString quoted = "\"" + FromCp1252(Example()) + "\"";
    // The surrounding quotes are stripped and the example path comes back; a path to a file that
    // does not exist gives an empty string.
    const QString project = ProjectFromArguments({quoted});
    ASSERT_FALSE(project.isEmpty());
    m_Window->OpenProject(ToCp1252(project).value());
    EXPECT_EQ(Shape(), kExampleShape);
    EXPECT_TRUE(ProjectFromArguments({m_Scratch.path() + "/missing.wst"}).isEmpty());
}

TEST_F(MainWindowTest, NewWebSiteAddPageAndRemovePage) {
    m_Window->OpenProject(Example());
    m_Window->UpdateActions();
    // A new site replaces the loaded tree with a single root titled "new website".
    Find<QAction>("ac_NewWebSite")->trigger();
    EXPECT_EQ(Shape(), "0new website ");
    EXPECT_EQ(FieldText("edt_WebSiteTitle"), "new website");
    m_Window->UpdateActions();
    EXPECT_FALSE(Find<QAction>("ac_AddPage")->isEnabled()); // no layout yet
    // The next file chooser returns the scratch layout, as if the user picked it through the
    // sb_Layout button.
    m_Dialogs.AnswerOpenFile(ToCp1252(m_Scratch.path() + "/with blanks/layout.tpl").value());
    Find<QToolButton>("sb_Layout")->click();
    // The field shows the chosen path after its round trip through Cp1252.
    EXPECT_EQ(FieldText("edt_Layout"),
              FromCp1252(ToCp1252(m_Scratch.path() + "/with blanks/layout.tpl").value()));
    m_Window->UpdateActions();
    Find<QAction>("ac_AddPage")->trigger();
    // A new page goes in at depth 1 under the root, is selected and shown in the menu.
    EXPECT_EQ(Shape(), "0new website 1new page ");
    EXPECT_EQ(FieldText("edt_PageTitle"), "new page");
    EXPECT_TRUE(Find<QCheckBox>("cb_ShowInMenu")->isChecked());
    m_Window->UpdateActions();
    // The removal is confirmed with Yes; the last prompt carries the caption "Warning".
    m_Dialogs.AnswerYesNo(true);
    Find<QAction>("ac_RemovePage")->trigger();
    EXPECT_EQ(Shape(), "0new website ");
    EXPECT_EQ(m_Dialogs.Calls().back().m_Caption, "Warning");
}

// A name typed on a site never saved lies where the data folder keeps the sites, and the
// chooser starts there, not in the home folder.
TEST_F(MainWindowTest, TextFileChooserOfANewSiteStartsInTheWebsitesFolder) {
    // The fixture's data folder lies in the scratch folder; its Websites subfolder must exist for
    // the chooser to start there.
    const QString websites = m_Scratch.path() + "/data/Websites";
    QDir().mkpath(websites);
    Find<QAction>("ac_NewWebSite")->trigger();
    m_Dialogs.AnswerOpenFile(ToCp1252(m_Scratch.path() + "/with blanks/layout.tpl").value());
    Find<QToolButton>("sb_Layout")->click();
    m_Window->UpdateActions();
    Find<QAction>("ac_AddPage")->trigger();
    // A bare file name with no folder, on a site that has no project file yet.
    QTest::keyClicks(Find<QLineEdit>("edt_TextFile"), "team.txt");
    m_Window->UpdateActions();
    m_Dialogs.AnswerOpenFile("");
    Find<QToolButton>("sb_TextFile")->click();
    // The start folder recorded for the chooser is the Websites folder with a trailing slash.
    EXPECT_EQ(m_Dialogs.Calls().back().m_Choice.m_StartFolder, ToCp1252(websites + "/").value());
}

TEST_F(MainWindowTest, ActionsFollowTheRules) {
    m_Window->UpdateActions();
    EXPECT_TRUE(Find<QAction>("ac_NewWebSite")->isEnabled());
    // With nothing open, Save and the target folder field are disabled while New stays enabled.
    EXPECT_FALSE(Find<QAction>("ac_SaveWebSite")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("edt_TargetDir")->isEnabled());
    m_Window->OpenProject(Example());
    m_Window->UpdateActions();
    EXPECT_TRUE(Find<QAction>("ac_SaveWebSite")->isEnabled());
    EXPECT_TRUE(Find<QAction>("ac_AddPage")->isEnabled());
    // With the root selected after opening, Add Page is enabled but Add Sub Page is not.
    EXPECT_FALSE(Find<QAction>("ac_AddSubPage")->isEnabled());
    EXPECT_TRUE(Find<QAction>("ac_CreateWebSite")->isEnabled());
    EXPECT_TRUE(Find<QAction>("ac_View")->isEnabled());
    Find<QLineEdit>("edt_TargetDir")->clear();
    m_Window->UpdateActions();
    // Once the target folder is cleared, its field is enabled again after UpdateActions.
    EXPECT_TRUE(Find<QLineEdit>("edt_TargetDir")->isEnabled());
    EXPECT_EQ(Find<QAction>("ac_SearchContinue")->shortcut(), QKeySequence(Qt::Key_F3));
}

// The switch is saved with the project and changes every page.
TEST_F(MainWindowTest, StyleSwitchesMarkTheProject) {
    m_Window->OpenProject(Example());
    m_Window->UpdateActions();
    // tb_FontsExt and tb_Fonts set the same project flag in opposite directions: the first sets
    // m_UseExternalCss, checks itself and marks the project, the second clears the flag.
    Find<QAction>("tb_FontsExt")->trigger();
    EXPECT_TRUE(m_Window->Project().m_Project.m_Tables.m_Fonts.m_UseExternalCss);
    EXPECT_TRUE(Find<QAction>("tb_FontsExt")->isChecked());
    EXPECT_TRUE(Modified());
    Find<QAction>("tb_Fonts")->trigger();
    EXPECT_FALSE(m_Window->Project().m_Project.m_Tables.m_Fonts.m_UseExternalCss);
}

TEST_F(MainWindowTest, AboutShowsTheProgramAndItsVersion) {
    QString shown;
    // The zero-delay timer is queued before the action, so it runs inside the About box's modal
    // loop, collects its label texts and closes the box so trigger() can return.
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        for (const QLabel* label : about->findChildren<QLabel*>())
            shown += label->text() + "|";
        about->close();
    });
    m_Window->UpdateActions();
    Find<QAction>("mni_About")->trigger();
    EXPECT_TRUE(shown.contains("|Quillmark: 1.1.2|")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Loomwright")) << shown.toStdString();
}

// A plain test with no fixture: the language is written to the program settings and applied to the
// application before the window is built with its own scripted dialogs.
TEST(MainWindowGerman, CaptionsFollowTheLanguageSetting) {
    WriteProgramSetting("Language", "de");
    ApplyLanguageSetting(ReadProgramSettings().m_Language, *qApp);
    CScriptedDialogs dialogs;
    Tfrm_WebSite window(dialogs, "/data");
    EXPECT_EQ(window.findChild<QAction*>("ac_NewWebSite")->text(), "Neue Homepage");
    // The expected caption is given as Cp1252 bytes and converted to a QString for comparison.
    EXPECT_EQ(window.findChild<QAction*>("ac_OpenWebSite")->text(), FromCp1252("Homepage \xF6&ffnen"));
    auto* tabs = window.findChild<QTabWidget*>("pc_Main");
    EXPECT_EQ(tabs->tabText(1), "Aktuelle Seite");
    EXPECT_EQ(window.findChild<QCheckBox*>("cb_IsHtml")->text(), "ist bereits HTML");
    EXPECT_EQ(window.menuBar()->actions().at(0)->text(), "Datei");
    // The application is switched back to English, so windows built later in the same run get
    // English captions.
    ApplyLanguageSetting(eEnglish, *qApp);
}

} // namespace
