#include "windowfixture.h"

#include "support/res/texts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

TEST_F(MainWindowTest, ACharacterTheProjectCannotHoldIsRefused) {
    m_Window->OpenProject(Example());
    Tree()->setCurrentIndex(IndexOf("Home"));
    QLineEdit* keywords = Find<QLineEdit>("edt_PageKeywords");
    const QString before = keywords->text();
    keywords->setFocus();
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xC5\x91"));
    QApplication::sendEvent(keywords, &typed);
    ASSERT_EQ(m_Dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Caption, "Error");
    EXPECT_EQ(keywords->text(), before);
    EXPECT_EQ(FromCp1252(m_Window->Project().m_Project.m_Pages.Root()->Child(0)->WebPage()->Keywords),
              before);
    EXPECT_FALSE(Modified());
}

// A title pasted with characters the project cannot hold is refused whole: while the message
// names each of them, the field already shows the title that the tree and the record keep.
TEST_F(MainWindowTest, ARefusedTitleShowsWhatIsKeptWhileItsRefusalIsSaid) {
    m_Window->OpenProject(Example());
    Tree()->setCurrentIndex(IndexOf("Home"));
    QLineEdit* title = Find<QLineEdit>("edt_PageTitle");
    QString shownWhileSaid;
    m_Dialogs.WhileMessageShown([&] { shownWhileSaid = title->text(); });
    title->selectAll();
    title->insert(QString::fromUtf8("Home \U0001F600\u4E2D\u0141"));
    EXPECT_EQ(shownWhileSaid, "Home");
    EXPECT_EQ(title->text(), "Home");
    EXPECT_EQ(Tree()->currentIndex().data().toString(), "Home");
    EXPECT_EQ(m_Window->Project().Selected()->Text(), "Home");
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"The text holds characters that Quillmark cannot store: "
                                       "\U0001F600\u00A0(U+1F600), \u4E2D\u00A0(U+4E2D), "
                                       "\u0141\u00A0(U+0141)."});
}

// The refusal shows each character beside its code, in a sentence of its own language.
TEST_F(MainWindowTest, TheRefusalShowsEachCharacterWithItsCode) {
    const struct {
        ELanguage Language;
        const char* Message;
    } cases[] = {
        {eEnglish,
         "The text holds characters that Quillmark cannot store: \u65E5\u00A0(U+65E5), \u672C\u00A0(U+672C), "
         "\u8A9E\u00A0(U+8A9E), \u2713\u00A0(U+2713), \u03A9\u00A0(U+03A9) and 2 more."},
        {eGerman, "Der Text enth\u00E4lt Zeichen, die Quillmark nicht speichern kann: \u65E5\u00A0(U+65E5), "
                  "\u672C\u00A0(U+672C), \u8A9E\u00A0(U+8A9E), \u2713\u00A0(U+2713), \u03A9\u00A0(U+03A9) "
                  "und 2 weitere."},
    };
    m_Window->OpenProject(Example());
    QLineEdit* keywords = Find<QLineEdit>("edt_Keywords");
    for (const auto& c : cases) {
        g_eLanguage = c.Language;
        keywords->setFocus();
        keywords->insert(QString::fromUtf8("\u65E5\u672C\u8A9E\u2713\u03A9\u0100\u0101"));
        EXPECT_EQ(m_Dialogs.Messages().back(), c.Message);
    }
    g_eLanguage = eEnglish;
}

TEST_F(MainWindowTest, AValueTheReaderWouldNotGiveBackIsPointedOutOnce) {
    m_Window->OpenProject(Example());
    QLineEdit* description = Find<QLineEdit>("edt_Description");
    description->selectAll();
    QTest::keyClicks(description, "// note");
    EXPECT_TRUE(m_Dialogs.Calls().empty());
    emit description->editingFinished();
    emit description->editingFinished();
    ASSERT_EQ(m_Dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Text,
              "A text that begins with a blank, a tab or \"//\" is not read back from the project file.");
    EXPECT_EQ(m_Window->Project().m_Project.m_Pages.GetWebSite()->Description, "// note");
}

// The user cannot reach an editor tab of a site that cannot be shown there; the tab stays.
TEST_F(MainWindowTest, EditorTabsNeedACompleteSite) {
    Find<QAction>("ac_NewWebSite")->trigger();
    auto* tabs = Find<QTabWidget>("pc_Website");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    ASSERT_EQ(m_Dialogs.Messages().size(), 1u);
    EXPECT_EQ(m_Dialogs.Messages()[0], "You first have to select a layout!");
}

TEST_F(MainWindowTest, SaveAsIntoAnotherFolderAsksAndRebasesThePaths) {
    m_Window->OpenProject(Example());
    QDir().mkpath(m_Scratch.path() + "/other");
    m_Dialogs.AnswerProjectFile(ToCp1252(m_Scratch.path() + "/other/copy.wst").value());
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);
    m_Window->UpdateActions();
    Find<QAction>("ac_SaveWebSiteAs")->trigger();
    EXPECT_EQ(m_Dialogs.Calls().at(1).m_Text, "Recalculate relative paths (recommended yes)?");
    EXPECT_EQ(FieldText("edt_Layout"), "../with blanks/layout.tpl");
    EXPECT_TRUE(QFile::exists(m_Scratch.path() + "/other/copy.wst"));
    EXPECT_FALSE(Modified());
}

// A relative path typed into a new site stays as typed while it is edited, so that Home and
// Delete take its first character and Ctrl+Z gives it back. It is made absolute when its editing
// ends, or first in a command that reads it while the field keeps the focus (Ctrl+S); Ctrl+Z then
// gives back the text as typed.
TEST_F(MainWindowTest, ATypedPathStaysAsTypedUntilItsEditingEnds) {
    QDir().mkpath(m_Scratch.path() + "/data/Layouts");
    const std::string absolute = ToCp1252(m_Scratch.path() + "/data/Layouts/rel/pasted.tpl").value();
    Find<QAction>("ac_NewWebSite")->trigger();
    QLineEdit* layout = Find<QLineEdit>("edt_Layout");
    // What the field shows and what the site stores.
    const auto shownAndStored = [&] {
        return std::pair{ToCp1252(layout->text()).value(),
                         m_Window->Project().m_Project.m_Pages.GetWebSite()->LayoutFile};
    };
    const auto both = [](const std::string& xText) { return std::pair{xText, xText}; };
    layout->setFocus();
    layout->insert("rel/pasted.tpl"); // pasted
    EXPECT_EQ(shownAndStored(), both("rel/pasted.tpl"));
    QTest::keyClick(layout, Qt::Key_Home);
    QTest::keyClick(layout, Qt::Key_Delete);
    EXPECT_EQ(shownAndStored(), both("el/pasted.tpl"));
    QTest::keySequence(layout, QKeySequence::Undo);
    EXPECT_EQ(shownAndStored(), both("rel/pasted.tpl"));

    emit layout->editingFinished();
    EXPECT_EQ(shownAndStored(), both(absolute));
    QTest::keySequence(layout, QKeySequence::Undo);
    EXPECT_EQ(shownAndStored(), both("rel/pasted.tpl"));

    m_Dialogs.AnswerProjectFile(""); // a new site's Save asks for its file
    m_Window->UpdateActions();
    Find<QAction>("ac_SaveWebSite")->trigger();
    EXPECT_EQ(shownAndStored(), both(absolute));
    EXPECT_TRUE(m_Dialogs.Messages().empty());
}

// The target folder's chooser starts in the folder the field names: a folder typed, made absolute
// when its editing ends, then given back by Ctrl+Z and ended again, is the same folder, not one
// inside it.
TEST_F(MainWindowTest, AnUndoneTypedFolderNamesTheSameFolderAgain) {
    const std::string out = ToCp1252(m_Scratch.path() + "/data/out").value();
    Find<QAction>("ac_NewWebSite")->trigger();
    QLineEdit* target = Find<QLineEdit>("edt_TargetDir");
    target->setFocus();
    QTest::keyClicks(target, "out");
    emit target->editingFinished();
    EXPECT_EQ(ToCp1252(target->text()).value(), out);
    QTest::keySequence(target, QKeySequence::Undo);
    EXPECT_EQ(target->text(), "out");
    emit target->editingFinished();
    EXPECT_EQ(ToCp1252(target->text()).value(), out);
    EXPECT_EQ(m_Window->Project().m_Project.m_Pages.GetWebSite()->TargetDirectory, out);
}

// A name typed into a new site names a file in the folder the text file's chooser starts in,
// never one in the folder the program was started in; Save as into another folder, run while the
// field keeps the focus, re-bases it as it re-bases a chosen one.
TEST_F(MainWindowTest, ATextFileTypedIntoANewSiteKeepsNamingItsFileAfterSaveAs) {
    const QString websites = m_Scratch.path() + "/data/Websites";
    QDir().mkpath(websites);
    QDir().mkpath(m_Scratch.path() + "/other");
    Find<QAction>("ac_NewWebSite")->trigger();
    m_Dialogs.AnswerOpenFile(ToCp1252(m_Scratch.path() + "/with blanks/layout.tpl").value());
    Find<QToolButton>("sb_Layout")->click();
    m_Window->UpdateActions();
    Find<QAction>("ac_AddPage")->trigger();
    m_Window->UpdateActions();
    QLineEdit* textFile = Find<QLineEdit>("edt_TextFile");
    QTest::keyClicks(textFile, "cwdtest.txt");
    const std::string named = ToCp1252(websites + "/cwdtest.txt").value();
    EXPECT_EQ(textFile->text().toStdString(), "cwdtest.txt");

    m_Dialogs.AnswerProjectFile(ToCp1252(m_Scratch.path() + "/other/site.wst").value());
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);
    m_Window->UpdateActions();
    Find<QAction>("ac_SaveWebSiteAs")->trigger();
    EXPECT_TRUE(m_Dialogs.Messages().empty());
    const CProjectState& project = m_Window->Project().m_Project;
    const std::string& stored = project.m_Pages.Root()->Child(0)->WebPage()->TextFile;
    EXPECT_EQ(stored, "../data/Websites/cwdtest.txt");
    EXPECT_EQ(project.ToAbsolutePath(stored), named);
    EXPECT_EQ(textFile->text().toStdString(), stored);
}

} // namespace
