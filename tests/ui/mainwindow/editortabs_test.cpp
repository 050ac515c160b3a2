// The editors on the main window's tabs: loading, typing, the save questions, saving,
// previews, parse errors, and the whole-site run from the window.

#include "windowfixture.h"

#include "site/program/programtexts.h"
#include "site/projectfile/projectloader.h"
#include "support/files/lockwait.h"
#include "support/res/stringfactory.h"
#include "tests/common/heldlock.h"
#include "tests/site/GenerationHost.h"
#include "tests/ui/common/openeddocuments.h"
#include "tests/ui/common/screenshot.h"
#include "ui/dialogs/inputdialogs.h"
#include "ui/dialogs/replacementdialog.h"
#include "ui/editors/codeeditor.h"
#include "ui/editors/finddialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

namespace {

class EditorTabsTest : public MainWindowTest {
protected:
    EditorTabsTest() { m_Window->OpenProject(Example()); }

    QString Folder() const { return m_Scratch.path() + "/with blanks/"; }
    QByteArray Bytes(const QString& xName) const {
        QFile file(Folder() + xName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// Another program adds a line to the file xName; its bytes now.
    QByteArray ChangeElsewhere(const QString& xName) {
        QFile file(Folder() + xName);
        EXPECT_TRUE(file.open(QIODevice::Append));
        file.write("Added elsewhere.\r\n");
        file.close();
        return Bytes(xName);
    }
    CCodeEditor* Editor(const char* xName) const { return Find<CCodeEditor>(xName); }
    void Select(const QString& xTitle) { Tree()->setCurrentIndex(IndexOf(xTitle)); }
    void ShowPageTab(const char* xName) {
        Find<QTabWidget>("pc_Page")->setCurrentWidget(Find<QWidget>(xName));
    }
    QWidget* PageTab() const { return Find<QTabWidget>("pc_Page")->currentWidget(); }
    QAction* ToolAction(const char* xBar, int xIndex) const {
        return Find<QToolBar>(xBar)->actions().at(xIndex);
    }
    const CWebPage& Page(const char* xTitle) const {
        for (const CPageNode* node : m_Window->Project().m_Project.m_Pages.TreeOrder())
            if (node->Text() == xTitle) return *node->WebPage();
        throw std::logic_error(xTitle);
    }
};

TEST_F(EditorTabsTest, TheTextTabLoadsThePagesTextAndOnlyTypingMarks) {
    Select("Home");
    ShowPageTab("ts_PageText");
    EXPECT_EQ(Editor("ee_Text")->Bytes().value(), Bytes("texts/index.txt").toStdString());
    m_Window->show();
    EXPECT_FALSE(SaveScreenshot(*m_Window, "text-editor").isEmpty());

    QTest::keyClick(Editor("ee_Text"), Qt::Key_Right);
    EXPECT_FALSE(Modified());
    QTest::keyClick(Editor("ee_Text"), Qt::Key_X);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Page("Home").Modified);
}

TEST_F(EditorTabsTest, SaveQuestionOnLeavingChangedText) {
    Select("Home");
    ShowPageTab("ts_PageText");
    const QByteArray stored = Bytes("texts/index.txt");
    QTest::keyClick(Editor("ee_Text"), Qt::Key_X);

    m_Dialogs.AnswerYesNoCancel(EAnswer::Cancel);
    Select("Contact");
    EXPECT_EQ(Tree()->currentIndex(), IndexOf("Home")) << "Cancel keeps the page";
    EXPECT_TRUE(Editor("ee_Text")->text().startsWith("x"));
    EXPECT_EQ(m_Dialogs.Calls().back().m_Text, "Save actual text \"texts/index.txt\"?");

    m_Dialogs.AnswerYesNoCancel(EAnswer::No);
    Select("Contact");
    EXPECT_EQ(Tree()->currentIndex(), IndexOf("Contact"));
    EXPECT_EQ(Bytes("texts/index.txt"), stored);
    EXPECT_EQ(Editor("ee_Text")->Bytes().value(), Bytes("texts/contact.htm").toStdString());

    QTest::keyClick(Editor("ee_Text"), Qt::Key_Y);
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);
    Select("Home");
    EXPECT_TRUE(Bytes("texts/contact.htm").startsWith("y"));
    EXPECT_EQ(Editor("ee_Text")->Bytes().value(), stored.toStdString());
}

// The questions before the project is given up drop nothing until the last is answered: after
// a Cancel, or an Open whose chooser was cancelled, the text answered No is there as it was,
// still unsaved, and Save writes it into its file.
TEST_F(EditorTabsTest, AProjectKeptAfterItsQuestionsKeepsTheTextAnsweredNo) {
    const auto cancelled = [&] {
        m_Dialogs.AnswerYesNoCancel(EAnswer::No);     // the text
        m_Dialogs.AnswerYesNoCancel(EAnswer::Cancel); // the site
    };
    const struct {
        const char* Name;
        std::function<void()> Script, Command;
    } commands[] = {
        {"New", cancelled, [&] { Find<QAction>("ac_NewWebSite")->trigger(); }},
        {"Open", cancelled, [&] { Find<QAction>("ac_OpenWebSite")->trigger(); }},
        {"Close", cancelled, [&] { m_Window->close(); }},
        {"Open, no file chosen",
         [&] {
             m_Dialogs.AnswerYesNoCancel(EAnswer::No); // the text
             m_Dialogs.AnswerYesNoCancel(EAnswer::No); // the site
             m_Dialogs.AnswerOpenFile("");
         },
         [&] { Find<QAction>("ac_OpenWebSite")->trigger(); }},
    };
    Select("Home");
    ShowPageTab("ts_PageText");
    for (const auto& c : commands) {
        QTest::keyClick(Editor("ee_Text"), Qt::Key_X);
        const std::string typed = Editor("ee_Text")->Bytes().value();
        c.Script();
        m_Window->UpdateActions();
        c.Command();
        EXPECT_EQ(Editor("ee_Text")->Bytes().value(), typed) << c.Name;
        EXPECT_TRUE(Editor("ee_Text")->isModified()) << c.Name;
        EXPECT_EQ(PageTab()->objectName(), "ts_PageText") << c.Name;
        EXPECT_TRUE(Modified()) << c.Name;
    }
    const std::size_t asked = m_Dialogs.Calls().size();
    m_Window->UpdateActions();
    ToolAction("tb_Text", 9)->trigger(); // save
    EXPECT_EQ(m_Dialogs.Calls().size(), asked);
    EXPECT_TRUE(Bytes("texts/index.txt").startsWith("xxxx"));
}

// Save website and Save website as, also with its chooser cancelled, or into another folder with the
// paths re-based, stay on the page being edited, with its tab and its unsaved text; the text stays
// with its file, and a save writes it there.
TEST_F(EditorTabsTest, SavingTheWebsiteStaysOnThePageAndItsText) {
    const QString moved = m_Scratch.path() + "/moved";
    QDir().mkpath(moved);
    const struct {
        const char* Name;
        std::function<void()> Save;
    } saves[] = {
        {"Save", [&] { Find<QAction>("ac_SaveWebSite")->trigger(); }},
        {"Save as, cancelled",
         [&] {
             m_Dialogs.AnswerProjectFile("");
             Find<QAction>("ac_SaveWebSiteAs")->trigger();
         }},
        {"Save as into another folder",
         [&] {
             m_Dialogs.AnswerProjectFile(ToCp1252(moved + "/example.wst").value());
             m_Dialogs.AnswerYesNoCancel(EAnswer::Yes); // re-base the paths
             Find<QAction>("ac_SaveWebSiteAs")->trigger();
         }},
    };
    Select("Home");
    ShowPageTab("ts_PageText");
    const QByteArray stored = Bytes("texts/index.txt");
    Editor("ee_Text")->insert("typed ");
    for (const auto& save : saves) {
        m_Window->UpdateActions();
        save.Save();
        EXPECT_EQ(Tree()->currentIndex(), IndexOf("Home")) << save.Name;
        EXPECT_EQ(PageTab()->objectName(), "ts_PageText") << save.Name;
        EXPECT_EQ(Editor("ee_Text")->Bytes().value(), "typed " + stored.toStdString()) << save.Name;
        EXPECT_TRUE(Editor("ee_Text")->isModified()) << save.Name;
    }
    EXPECT_EQ(FieldText("edt_TextFile"), "../with blanks/texts/index.txt");
    EXPECT_EQ(m_Dialogs.Calls().size(), 3u) << "the choosers and the question to re-base, nothing else";
    m_Window->show();
    EXPECT_FALSE(SaveScreenshot(*m_Window, "saved-website").isEmpty());

    m_Window->UpdateActions();
    ToolAction("tb_Text", 9)->trigger(); // save
    EXPECT_EQ(Bytes("texts/index.txt"), "typed " + stored);
    EXPECT_FALSE(Editor("ee_Text")->isModified());
}

class EditedTexts : public EditorTabsTest {
protected:
    // Types into the layout and into Home's text.
    EditedTexts() {
        Find<QTabWidget>("pc_Website")->setCurrentWidget(Find<QWidget>("ts_Layout"));
        QTest::keyClick(Editor("ee_Layout"), Qt::Key_L);
        Select("Home");
        ShowPageTab("ts_PageText");
        QTest::keyClick(Editor("ee_Text"), Qt::Key_X);
        m_Layout = Editor("ee_Layout")->Bytes().value();
        m_Text = Editor("ee_Text")->Bytes().value();
        m_Window->UpdateActions();
    }

    std::string m_Layout, m_Text; ///< what was typed
};

// A Yes given before the Cancel stays saved; the text answered No before it is kept.
TEST_F(EditedTexts, AYesGivenBeforeACancelStaysSavedAndANoIsKept) {
    m_Dialogs.AnswerYesNoCancel(EAnswer::No);     // the layout
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);    // the text
    m_Dialogs.AnswerYesNoCancel(EAnswer::Cancel); // the site
    Find<QAction>("ac_NewWebSite")->trigger();
    EXPECT_EQ(Editor("ee_Layout")->Bytes().value(), m_Layout);
    EXPECT_TRUE(Editor("ee_Layout")->isModified());
    EXPECT_EQ(Bytes("texts/index.txt").toStdString(), m_Text);
    EXPECT_FALSE(Editor("ee_Text")->isModified());
}

// A run cancelled at its questions keeps what was answered No before, as New does.
TEST_F(EditedTexts, ARunCancelledAtItsQuestionsKeepsTheTextAnsweredNo) {
    const QByteArray layout = Bytes("layout.tpl");
    m_Dialogs.AnswerYesNoCancel(EAnswer::No);     // the layout
    m_Dialogs.AnswerYesNoCancel(EAnswer::Cancel); // the text
    Find<QAction>("ac_CreateWebSite")->trigger();
    EXPECT_EQ(Editor("ee_Layout")->Bytes().value(), m_Layout);
    EXPECT_TRUE(Editor("ee_Layout")->isModified());
    EXPECT_EQ(Editor("ee_Text")->Bytes().value(), m_Text);
    EXPECT_EQ(Bytes("layout.tpl"), layout);
    EXPECT_TRUE(m_Dialogs.Messages().empty());
}

// A click on another page, refused at the save question, leaves the highlight where the window
// works: the page that Remove then takes.
TEST_F(EditorTabsTest, ARefusedClickInTheTreeKeepsTheHighlightOnThePageRemoveTakes) {
    Select("Products");
    ShowPageTab("ts_PageText");
    m_Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Window.get()));
    QTest::keyClick(Editor("ee_Text"), Qt::Key_X);

    m_Dialogs.AnswerYesNoCancel(EAnswer::Cancel);
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {},
                      Tree()->visualRect(IndexOf("Contact")).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Tree()->selectionModel()->selectedRows(), QModelIndexList{IndexOf("Products")});
    EXPECT_EQ(Tree()->currentIndex(), IndexOf("Products"));
    EXPECT_EQ(FieldText("edt_PageTitle"), "Products");

    m_Dialogs.AnswerYesNo(true);
    m_Dialogs.AnswerYesNoCancel(EAnswer::No);
    m_Window->UpdateActions();
    Find<QAction>("ac_RemovePage")->trigger();
    EXPECT_EQ(Shape(), "0Willow Creek Bakery 1Home 1About us 2Our team 2History 1Contact ");
    EXPECT_EQ(Tree()->selectionModel()->selectedRows(), QModelIndexList{IndexOf("History")});
    EXPECT_EQ(m_Window->Project().Selected()->Text(), "History");
}

// Bringing the site's tab forward selects the root; when the save question keeps the page, the
// page's tab stays in front with it.
TEST_F(EditorTabsTest, ARefusedMainTabChangeKeepsTheTabOfTheSelectedPage) {
    Select("Home");
    ShowPageTab("ts_PageText");
    QTest::keyClick(Editor("ee_Text"), Qt::Key_X);
    auto* main = Find<QTabWidget>("pc_Main");

    m_Dialogs.AnswerYesNoCancel(EAnswer::Cancel);
    main->setCurrentWidget(Find<QWidget>("ts_Website"));
    EXPECT_EQ(main->currentWidget()->objectName(), "ts_Page");
    EXPECT_EQ(Tree()->selectionModel()->selectedRows(), QModelIndexList{IndexOf("Home")});
    EXPECT_EQ(PageTab()->objectName(), "ts_PageText");

    m_Dialogs.AnswerYesNoCancel(EAnswer::No);
    main->setCurrentWidget(Find<QWidget>("ts_Website"));
    EXPECT_EQ(main->currentWidget()->objectName(), "ts_Website");
    EXPECT_EQ(Tree()->currentIndex(), IndexOf("Willow Creek Bakery"));
}

// A page whose text cannot be read is selected all the same, with its properties in front: the
// text tab must not go on showing the previous page's text under it.
TEST_F(EditorTabsTest, APageWhoseTextCannotBeReadShowsItsProperties) {
    Select("Home");
    ShowPageTab("ts_PageText");
    ASSERT_TRUE(QFile::remove(Folder() + "texts/team.txt"));
    Select("Our team");
    EXPECT_EQ(Tree()->currentIndex(), IndexOf("Our team"));
    EXPECT_EQ(PageTab()->objectName(), "ts_PageProperties");
    ASSERT_FALSE(m_Dialogs.Messages().empty());
    EXPECT_NE(m_Dialogs.Messages().back().find("team.txt"), std::string::npos);
}

TEST_F(EditorTabsTest, SaveWritesTheTextAsWindows1252WithCrLf) {
    Select("Home");
    ShowPageTab("ts_PageText");
    const QByteArray stored = Bytes("texts/index.txt");
    Editor("ee_Text")->insert(QString::fromUtf8("\xC3\xA4\r\n"));
    m_Window->UpdateActions();
    ToolAction("tb_Text", 9)->trigger(); // save, after six editor and three text buttons
    EXPECT_EQ(Bytes("texts/index.txt"), "\xE4\r\n" + stored);
    EXPECT_FALSE(Editor("ee_Text")->isModified());
}

// Another program changed the page's text since the tab loaded it: Save asks first, and No
// leaves both changes where they are.
TEST_F(EditorTabsTest, SaveOverATextChangedOnDiskAsksFirst) {
    Select("Home");
    ShowPageTab("ts_PageText");
    Editor("ee_Text")->insert("typed ");
    const QByteArray changed = ChangeElsewhere("texts/index.txt");
    m_Window->UpdateActions();

    m_Dialogs.AnswerYesNo(false);
    ToolAction("tb_Text", 9)->trigger(); // save
    ASSERT_EQ(m_Dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Kind, EDialogKind::YesNo);
    EXPECT_NE(m_Dialogs.Calls()[0].m_Text.find("\"" + ToCp1252(Folder()).value() +
                                               "texts/index.txt\" has been changed"),
              std::string::npos);
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Default, EDefaultButton::No)
        << "Return keeps the other program's change";
    EXPECT_EQ(Bytes("texts/index.txt"), changed);
    EXPECT_TRUE(Editor("ee_Text")->isModified());

    m_Dialogs.AnswerYesNo(true);
    ToolAction("tb_Text", 9)->trigger();
    EXPECT_EQ(Bytes("texts/index.txt").toStdString(), Editor("ee_Text")->Bytes().value());
    EXPECT_FALSE(Editor("ee_Text")->isModified());
}

// Another program keeps the page's text locked (flock -x index.txt sleep 600). The save waits for
// it with the window alive: it paints and takes typing, but refuses to save again (its button is
// disabled) or to close (which says why in the status bar).
// Text typed meanwhile is not in the file and keeps the editor modified; Escape gives the wait up,
// and the message says another program is using the file, which stays as it was.
TEST_F(EditorTabsTest, ASaveWaitingForATextAnotherProgramKeepsLockedKeepsTheWindowAlive) {
    Select("Home");
    ShowPageTab("ts_PageText");
    const QString path = Folder() + "texts/index.txt";
    const QByteArray stored = Bytes("texts/index.txt");
    Editor("ee_Text")->insert("typed ");
    m_Window->UpdateActions();
    QAction* save = ToolAction("tb_Text", 9);
    for (const bool escape : {false, true}) {
        HeldLock holder(ToCp1252(path).value());
        bool seen = false, saveEnabled = true, closed = true;
        std::string notice;
        QTimer::singleShot(100, [&] {
            seen = true;
            saveEnabled = save->isEnabled();
            save->trigger();
            closed = m_Window->close();
            notice = m_Window->statusBar()->isHidden()
                         ? ""
                         : ToCp1252(Find<QLabel>("l_WaitNotice")->text()).value();
            Editor("ee_Text")->insert("meanwhile ");
            if (escape)
                QApplication::postEvent(Editor("ee_Text"),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            else
                holder.Release();
        });
        save->trigger();
        ASSERT_TRUE(seen) << "the window lets events through while the save waits";
        EXPECT_FALSE(saveEnabled);
        EXPECT_FALSE(closed);
        EXPECT_EQ(notice, ProgramText(txtFileWaiting));
        EXPECT_TRUE(m_Window->statusBar()->isHidden()) << "the notice goes with the wait";
        EXPECT_TRUE(Editor("ee_Text")->isModified());
        EXPECT_TRUE(save->isEnabled());
    }
    EXPECT_EQ(Bytes("texts/index.txt"), "typed " + stored) << "what was typed meanwhile is not saved";
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{"Could not write file: " + ToCp1252(path).value() + "\n" +
                                       ProgramText(txtFileInUse)});
}

struct RWaitCase {
    const char* Name;
    bool Run;       ///< the whole-site run waits, else a save of the page's text
    bool LockStays; ///< the other program keeps its lock past the wait's bound, else lets go soon
    int Refusal;    ///< an EProgramText: what the status bar says when the window is closed meanwhile
};

void PrintTo(const RWaitCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

class AWaitForALockedText : public EditorTabsTest, public testing::WithParamInterface<RWaitCase> {};

// While a save or a run waits for the page's text, which another program keeps locked, closing the
// window is refused in the status bar. A message box would run an event loop of its own until it is
// closed, with the wait's clock held, and the Escape that closes it would give the wait up: here a box
// would stay open past the bound, given an Escape. The wait still ends within its bound and one
// attempt more, and, when the lock goes, takes it.
TEST_P(AWaitForALockedText, KeepsItsBoundWhileClosingIsRefused) {
    const RWaitCase& c = GetParam();
    COpenedDocuments opened;
    Select("Home");
    ShowPageTab("ts_PageText");
    const QByteArray stored = Bytes("texts/index.txt");
    if (!c.Run) Editor("ee_Text")->insert("typed ");
    m_Window->UpdateActions();
    HeldLock holder(ToCp1252(Folder() + "texts/index.txt").value());
    m_Dialogs.WhileMessageShown([&] {
        if (!m_Window->Project().IsWaiting()) return;
        // The user presses Escape in the box, which stays open until well past the wait's bound.
        QApplication::postEvent(m_Window.get(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QEventLoop open;
        QTimer::singleShot(kLockLimit + 4 * kLockRetry, &open, &QEventLoop::quit);
        open.exec();
    });
    std::string notice;
    const auto closeMeanwhile = [&] {
        EXPECT_FALSE(m_Window->close());
        SaveScreenshot(*m_Window, c.Run ? "run-wait-notice" : "save-wait-notice");
        notice =
            m_Window->statusBar()->isHidden() ? "" : ToCp1252(Find<QLabel>("l_WaitNotice")->text()).value();
    };
    QElapsedTimer clock;
    qint64 began = -1, ended = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!m_Window->Project().IsWaiting()) return;
        if (began < 0) {
            began = clock.elapsed();
            QTimer::singleShot(50, &watch, closeMeanwhile);
            if (!c.LockStays) QTimer::singleShot(kLockLimit / 5, &watch, [&] { holder.Release(); });
        }
        ended = clock.elapsed();
    });
    m_Window->show();
    clock.start();
    watch.start(5);
    (c.Run ? Find<QAction>("ac_CreateWebSite") : ToolAction("tb_Text", 9))->trigger();

    ASSERT_GE(began, 0) << "the wait let events through";
    EXPECT_LE(ended - began, std::chrono::milliseconds(kLockLimit + kLockRetry).count());
    EXPECT_EQ(notice, ProgramText(c.Refusal));
    EXPECT_TRUE(m_Window->statusBar()->isHidden()) << "the notice goes with the wait";
    const std::vector<std::string> messages = m_Dialogs.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), ProgramText(c.Refusal)), 0);
    if (c.LockStays) return;
    EXPECT_TRUE(messages.empty()) << messages.front();
    if (c.Run)
        EXPECT_EQ(opened.m_Paths.size(), 1) << "the run went on to its end";
    else
        EXPECT_EQ(Bytes("texts/index.txt"), "typed " + stored);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Waits, AWaitForALockedText, testing::Values(
    RWaitCase{"a save, past the bound", false, true, txtFileWaiting},
    RWaitCase{"a save, the lock let go", false, false, txtFileWaiting},
    RWaitCase{"a run, past the bound", true, true, txtGenerationRunning},
    RWaitCase{"a run, the lock let go", true, false, txtGenerationRunning}));
// clang-format on

// The text tab's load of another page's text waits while another program keeps that file locked,
// and the window takes typing meanwhile: the typing is never loaded over once the lock goes. It
// stays, unsaved, with the file it was typed into, and a save writes it there.
TEST_F(EditorTabsTest, TextTypedWhileALoadWaitsIsNotLoadedOver) {
    Select("Home");
    ShowPageTab("ts_PageText");
    const QByteArray home = Bytes("texts/index.txt"), about = Bytes("texts/about.txt");
    HeldLock holder(ToCp1252(Folder() + "texts/about.txt").value());
    bool seen = false;
    QTimer::singleShot(100, [&] {
        seen = true;
        Editor("ee_Text")->insert("meanwhile ");
        holder.Release();
    });
    Select("About us");
    ASSERT_TRUE(seen) << "the window lets events through while the load waits";
    EXPECT_EQ(Editor("ee_Text")->Bytes().value(), "meanwhile " + home.toStdString());
    EXPECT_TRUE(Editor("ee_Text")->isModified());
    ToolAction("tb_Text", 9)->trigger();
    EXPECT_EQ(Bytes("texts/index.txt"), "meanwhile " + home);
    EXPECT_EQ(Bytes("texts/about.txt"), about);
    EXPECT_FALSE(Editor("ee_Text")->isModified());
    EXPECT_TRUE(m_Dialogs.Messages().empty()) << m_Dialogs.Messages().front();
}

// New asks to save the website, and the save waits for the project file, which another program
// keeps locked; text typed meanwhile into the page's text is asked about before New empties the
// editors, and Cancel keeps it, with the project, which stays saved.
TEST_F(EditorTabsTest, TextTypedWhileNewsSaveWaitsIsAskedAboutFirst) {
    Select("Home");
    ShowPageTab("ts_PageText");
    const QByteArray stored = Bytes("texts/index.txt");
    Editor("ee_Text")->insert("saved ");
    m_Window->UpdateActions();
    ToolAction("tb_Text", 9)->trigger(); // the text saved, the project still changed
    HeldLock holder(Example());
    QTimer::singleShot(100, [&] {
        Editor("ee_Text")->insert("meanwhile ");
        holder.Release();
    });
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);
    m_Dialogs.AnswerYesNoCancel(EAnswer::Cancel);
    m_Window->UpdateActions();
    Find<QAction>("ac_NewWebSite")->trigger();
    ASSERT_EQ(m_Dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_Dialogs.Calls()[1].m_Text,
              GetStringWithParams(ProgramText(txtSaveText), {"texts/index.txt"}));
    EXPECT_EQ(Editor("ee_Text")->Bytes().value(), "meanwhile saved " + stored.toStdString());
    EXPECT_TRUE(Editor("ee_Text")->isModified());
    EXPECT_EQ(m_Window->Project().m_Project.m_ProjectFile, Example());
    EXPECT_FALSE(m_Window->Project().m_Project.m_Modified);
}

// Another program changed the page's text: a run whose Yes to saving the text meets a No to
// writing over those changes is not done, and says so; the text stays as typed, unsaved.
TEST_F(EditorTabsTest, ARunGivenUpAtASaveThatDidNotHappenSaysWhy) {
    COpenedDocuments opened;
    Select("Home");
    ShowPageTab("ts_PageText");
    Editor("ee_Text")->insert("typed ");
    const QByteArray changed = ChangeElsewhere("texts/index.txt");

    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes); // save the text
    m_Dialogs.AnswerYesNo(false);              // over the changes on disk
    Find<QAction>("ac_CreateWebSite")->trigger();
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{
                  "The website was not created, as a text you chose to save before was not saved."});
    EXPECT_EQ(Bytes("texts/index.txt"), changed);
    EXPECT_TRUE(Editor("ee_Text")->text().startsWith("typed "));
    EXPECT_TRUE(Editor("ee_Text")->isModified());
    EXPECT_FALSE(QFile::exists(Folder() + "site/index.html"));
    EXPECT_TRUE(opened.m_Paths.isEmpty());
}

// A layout named like its own page in the target folder: the site's HTML tab saves into the
// layout's own name. The save and the save-as of the HTML tabs refuse every file the site is made
// from, as the whole-site run does.
TEST_F(EditorTabsTest, TheHtmlTabsNeverSaveOverTheLayoutOrAText) {
    QFile project(Folder() + "example.wst");
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    QByteArray text = project.readAll();
    project.close();
    text.replace("LAYOUT_FILE = layout.tpl", "LAYOUT_FILE = layout.html")
        .replace("TARGET_DIRECTORY = site", "TARGET_DIRECTORY = .");
    ASSERT_TRUE(project.open(QIODevice::WriteOnly | QIODevice::Truncate));
    project.write(text);
    project.close();
    ASSERT_TRUE(QFile::rename(Folder() + "layout.tpl", Folder() + "layout.html"));
    m_Window->OpenProject(Example());
    const QByteArray layout = Bytes("layout.html"), home = Bytes("texts/index.txt");

    Find<QTabWidget>("pc_Website")->setCurrentWidget(Find<QWidget>("ts_LayoutHtml"));
    ASSERT_TRUE(Editor("ee_LayoutHtml")->text().contains("Willow Creek"));
    m_Window->UpdateActions();
    ToolAction("tb_LayoutHtml", 6)->trigger(); // save, after six editor buttons
    m_Dialogs.AnswerSaveFile(ToCp1252(Folder() + "texts/index.txt").value());
    ToolAction("tb_LayoutHtml", 7)->trigger(); // save as
    const std::string refused = " could not be created, as it's the source file!";
    EXPECT_EQ(m_Dialogs.Messages(),
              (std::vector<std::string>{ToCp1252(Folder() + "layout.html").value() + refused,
                                        ToCp1252(Folder() + "texts/index.txt").value() + refused}));
    EXPECT_EQ(Bytes("layout.html"), layout);
    EXPECT_EQ(Bytes("texts/index.txt"), home);
}

TEST_F(EditorTabsTest, TheHtmlTabIsRemadeOnlyAfterAChange) {
    Select("Home");
    ShowPageTab("ts_Html");
    EXPECT_TRUE(Editor("ee_Html")->text().contains("Willow Creek"));
    m_Window->show();
    EXPECT_FALSE(SaveScreenshot(*m_Window, "html-tab").isEmpty());
    Editor("ee_Html")->SetBytes("kept");
    ShowPageTab("ts_PageText");
    ShowPageTab("ts_Html");
    EXPECT_EQ(Editor("ee_Html")->text(), "kept") << "nothing changed";

    ShowPageTab("ts_PageText");
    Editor("ee_Text")->insert("Fresh words\r\n\r\n");
    ShowPageTab("ts_Html");
    EXPECT_TRUE(Editor("ee_Html")->text().contains("Fresh words")) << "from the unsaved text";
}

TEST_F(EditorTabsTest, AParseErrorIsSelectedAtItsCharactersAfterUmlauts) {
    Select("Home");
    ShowPageTab("ts_PageText");
    Editor("ee_Text")->setText(FromCp1252("Gr\xFC\xDF"
                                          "e\r\n%x\r\n"));
    // The viewer's preview, made while the text is on top.
    Find<QAction>("ac_View")->trigger();
    CCodeEditor& text = *Editor("ee_Text");
    // The line end after "Gr\xFC\xDF" "e": five characters, seven bytes in the editor.
    EXPECT_EQ(text.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 7);
    EXPECT_EQ(text.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND), 9);
    EXPECT_EQ(m_Dialogs.Calls().back().m_Kind, EDialogKind::Message);
}

TEST_F(EditorTabsTest, EscapeStopsARun) {
    COpenedDocuments opened;
    QApplication::postEvent(m_Window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    Find<QAction>("ac_CreateWebSite")->trigger();
    EXPECT_TRUE(opened.m_Paths.isEmpty());
    EXPECT_FALSE(QFile::exists(Folder() + "site/contact.html")) << "the last page is never reached";
}

// Escape pressed while the run has reached "About us": Home is written, and the run says so.
TEST_F(EditorTabsTest, ARunStoppedByEscapeSaysHowManyPagesItWrote) {
    COpenedDocuments opened;
    const QObject context;
    QObject::connect(Tree()->selectionModel(), &QItemSelectionModel::currentChanged, &context,
                     [this](const QModelIndex& xCurrent) {
                         if (xCurrent.data().toString() == "About us")
                             QApplication::postEvent(
                                 Tree(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                     });
    Find<QAction>("ac_CreateWebSite")->trigger();
    EXPECT_EQ(
        m_Dialogs.Messages(),
        std::vector<std::string>{"The creation of the website was stopped by Escape. Pages written: 1"});
    EXPECT_EQ(QDir(Folder() + "site").entryList({"*.html"}), QStringList{"index.html"});
    EXPECT_TRUE(opened.m_Paths.isEmpty());
}

// Escape pressed while the run waits for the text of "About us", which another program keeps
// locked: the wait is given up, and so is the run, as Escape stops it anywhere else.
TEST_F(EditorTabsTest, EscapeWhileARunWaitsForATextStopsTheRun) {
    COpenedDocuments opened;
    const QString about = Folder() + "texts/about.txt";
    const HeldLock holder(ToCp1252(about).value());
    const QObject context;
    QObject::connect(Tree()->selectionModel(), &QItemSelectionModel::currentChanged, &context,
                     [this](const QModelIndex& xCurrent) {
                         if (xCurrent.data().toString() == "About us")
                             QTimer::singleShot(200, Tree(), [this] {
                                 for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                                     QApplication::postEvent(
                                         Tree(), new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier));
                             });
                     });
    Find<QAction>("ac_CreateWebSite")->trigger();
    EXPECT_EQ(m_Dialogs.Messages(),
              (std::vector<std::string>{
                  "Could not open file: " + ToCp1252(about).value() + "\n" + ProgramText(txtFileInUse),
                  "The creation of the website was stopped by Escape. Pages written: 1"}));
    EXPECT_EQ(QDir(Folder() + "site").entryList({"*.html"}), QStringList{"index.html"});
    EXPECT_TRUE(opened.m_Paths.isEmpty());
}

// An Escape that closed a dialog or the viewer, or cancelled a drag, long before the run.
TEST_F(EditorTabsTest, EscapePressedBeforeARunDoesNotStopIt) {
    COpenedDocuments opened;
    QTest::keyClick(Tree(), Qt::Key_Escape);
    Find<QAction>("ac_CreateWebSite")->trigger();
    EXPECT_TRUE(m_Dialogs.Messages().empty());
    EXPECT_EQ(QDir(Folder() + "site").entryList({"*.html"}).size(), 6);
    EXPECT_EQ(opened.m_Paths.size(), 1);
}

TEST_F(EditorTabsTest, ARunThatLeftAPageUnwrittenSaysHowManyPagesItWrote) {
    COpenedDocuments opened;
    QFile about(Folder() + "texts/about.txt");
    ASSERT_TRUE(about.open(QIODevice::WriteOnly));
    about.write("Intro.\r\n\r\nFirst.\r\n%second\r\n");
    about.close();
    Find<QAction>("ac_CreateWebSite")->trigger();
    ASSERT_EQ(m_Dialogs.Messages().size(), 2u); // the page's error, then the summary
    EXPECT_EQ(
        m_Dialogs.Messages().back(),
        "Not every page was written. Pages written: 5, failed: 1, not attempted because the run stopped: 0");
    EXPECT_EQ(opened.m_Paths.size(), 1);
}

// The tests' desktop has no opener, as a desktop without a browser has none.
TEST_F(EditorTabsTest, ARunWhoseFirstPageCannotBeShownSaysWhereItIs) {
    Find<QAction>("ac_CreateWebSite")->trigger();
    EXPECT_EQ(m_Dialogs.Messages(),
              std::vector<std::string>{
                  "The website was created, but no program was found to show it. Its first page is: " +
                  ToCp1252(Folder()).value() + "site/index.html"});
}

struct RDesktopCase {
    int Status; ///< how xdg-open ends
    bool Shown;
};

void PrintTo(const RDesktopCase& xCase, std::ostream* xOut) {
    *xOut << "xdg-open ends with " << xCase.Status;
}

class RunOnADesktop : public EditorTabsTest, public testing::WithParamInterface<RDesktopCase> {};

// An xdg-open that finds no program for the page (3) or whose program failed (4) is a desktop
// without a browser.
TEST_P(RunOnADesktop, TheFirstPageIsNamedUnlessXdgOpenShowsIt) {
    const CXdgOpenOnPath xdgOpen(GetParam().Status);
    Find<QAction>("ac_CreateWebSite")->trigger();
    const std::string first = ToCp1252(Folder()).value() + "site/index.html";
    EXPECT_EQ(xdgOpen.Paths(), QStringList{FromCp1252(first)});
    const std::vector<std::string> named{
        "The website was created, but no program was found to show it. Its first page is: " + first};
    EXPECT_EQ(m_Dialogs.Messages(), GetParam().Shown ? std::vector<std::string>{} : named);
}

INSTANTIATE_TEST_SUITE_P(Desktops, RunOnADesktop,
                         testing::Values(RDesktopCase{0, true}, RDesktopCase{3, false},
                                         RDesktopCase{4, false}));

TEST_F(EditorTabsTest, WhileARunIsUnderWayTheProjectStaysAndTheWindowStaysOpen) {
    COpenedDocuments opened;
    bool seen = false, addEnabled = true, closed = true;
    QTimer::singleShot(0, [&] {
        seen = true;
        addEnabled = Find<QAction>("ac_AddPage")->isEnabled();
        closed = m_Window->close();
    });
    Find<QAction>("ac_CreateWebSite")->trigger();
    ASSERT_TRUE(seen) << "the run lets events through";
    EXPECT_FALSE(addEnabled);
    EXPECT_FALSE(closed);
    EXPECT_EQ(m_Dialogs.Calls().back().m_Text, ProgramText(txtGenerationRunning));
    EXPECT_EQ(opened.m_Paths.size(), 1) << "the run went on to its end";
    EXPECT_TRUE(Find<QAction>("ac_AddPage")->isEnabled());
}

TEST_F(EditorTabsTest, AWindowRunWritesWhatTheHeadlessRunWrites) {
    COpenedDocuments opened;
    Find<QAction>("ac_CreateWebSite")->trigger();
    ASSERT_EQ(opened.m_Paths.size(), 1);
    EXPECT_TRUE(opened.m_Paths.at(0).endsWith("site/index.html"));
    EXPECT_FALSE(Modified());

    const QString headless = m_Scratch.path() + "/headless";
    CopyFolder(QUILL_EXAMPLES "/website", headless);
    FakeHost host;
    CProjectState project;
    ASSERT_TRUE(LoadWebSite(project, host.m_Dialogs, ToCp1252(headless + "/example.wst").value()));
    TStringWeaver weaver(host.m_Pump, host.m_Notifier);
    ASSERT_TRUE(CSiteGenerator(project, host.Host(), weaver).CreateWebSite());
    const QStringList pages = QDir(headless + "/site").entryList({"*.html"});
    ASSERT_EQ(pages.size(), 6);
    for (const QString& page : pages) {
        QFile ours(Folder() + "site/" + page), theirs(headless + "/site/" + page);
        ASSERT_TRUE(ours.open(QIODevice::ReadOnly) && theirs.open(QIODevice::ReadOnly)) << page.toStdString();
        EXPECT_EQ(ours.readAll(), theirs.readAll()) << page.toStdString();
    }
}

TEST_F(EditorTabsTest, ASiteWithoutLayoutKeepsThePropertiesTab) {
    Find<QLineEdit>("edt_Layout")->clear();
    Find<QLineEdit>("edt_Layout")->textEdited("");
    Select("Home");
    ShowPageTab("ts_Html");
    EXPECT_EQ(PageTab()->objectName(), "ts_PageProperties");
    EXPECT_EQ(m_Dialogs.Calls().back().m_Text, "You first have to select a layout!");
}

// The text editor's find button searches with what the dialog was given; F3 goes on in the
// editor on top and does nothing over a properties tab.
TEST_F(EditorTabsTest, FindAndF3SearchTheEditorOnTop) {
    Select("Home");
    ShowPageTab("ts_PageText");
    CCodeEditor& text = *Editor("ee_Text");
    const auto selected = [&text] { return text.selectedText().toStdString(); };
    QTimer::singleShot(0, [] {
        if (auto* find = qobject_cast<TFrmFindDlg*>(QApplication::activeModalWidget())) {
            find->cbTextToFind->setCurrentText("bake");
            find->btOKClick();
        }
    });
    ToolAction("tb_Text", 2)->trigger(); // find, after show spaces and wrap
    ASSERT_EQ(selected(), "bake");
    const auto start = [&text] { return text.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART); };
    const long first = start();

    ShowPageTab("ts_PageProperties");
    Find<QAction>("ac_SearchContinue")->trigger();
    EXPECT_EQ(start(), first) << "no editor on top";
    ShowPageTab("ts_PageText");
    Find<QAction>("ac_SearchContinue")->trigger();
    EXPECT_EQ(selected(), "bake");
    EXPECT_GT(start(), first);
}

// A new replacement starts from the page text's selection, but only while the text is on top
// and only when the selection holds no line break.
TEST_F(EditorTabsTest, TheTextSelectionPresetsANewReplacement) {
    const auto presetSeen = [this](int xFrom, int xTo) {
        Editor("ee_Text")->SendScintilla(QsciScintillaBase::SCI_SETSEL, xFrom, xTo);
        QString preset = "(no dialog)";
        QTimer::singleShot(0, [&] {
            auto* replacements = dynamic_cast<CReplacementDialog*>(QApplication::activeModalWidget());
            if (!replacements) return;
            QTimer::singleShot(0, [&] {
                if (auto* input = dynamic_cast<CInputDialog*>(QApplication::activeModalWidget())) {
                    preset = input->SearchEdit()->text();
                    input->reject();
                }
            });
            replacements->AddSubstitution();
            replacements->reject();
        });
        Find<QAction>("tb_Replacements")->trigger();
        return preset;
    };
    Select("Home");
    ShowPageTab("ts_PageText");
    EXPECT_EQ(presetSeen(20, 32), "Willow Creek");
    EXPECT_EQ(presetSeen(0, 25), "") << "a line break in the selection";
    Editor("ee_Text")->SendScintilla(QsciScintillaBase::SCI_SETSEL, 20, 32);
    ShowPageTab("ts_PageProperties");
    EXPECT_EQ(presetSeen(20, 32), "") << "the text is not on top";
}

class TheNoticeOfAWait : public EditorTabsTest, public testing::WithParamInterface<bool> {
protected:
    /// What the window shows of the wait: the notice's text alone, else what is wrong with it.
    std::string WindowShows() const {
        if (QToolTip::isVisible()) return "(a tooltip) " + QToolTip::text().toStdString();
        const QStatusBar* bar = m_Window->statusBar();
        if (!bar->isVisible()) return "(no status bar)";
        if (!bar->currentMessage().isEmpty()) return "(a status tip) " + bar->currentMessage().toStdString();
        const auto* notice = Find<QLabel>("l_WaitNotice");
        return notice->isVisible() ? ToCp1252(notice->text()).value() : "(no notice)";
    }
    /// The status tip of xpButton, given as the mouse gives it when it comes onto the button.
    static void GiveStatusTip(QWidget* xpButton) {
        ASSERT_FALSE(xpButton->statusTip().isEmpty()) << xpButton->objectName().toStdString();
        QStatusTipEvent tip(xpButton->statusTip());
        QApplication::sendEvent(xpButton, &tip);
    }
    /// The mouse comes onto xpButton, and rests there until its tooltip is due.
    static void Hover(QWidget* xpButton) {
        GiveStatusTip(xpButton);
        ASSERT_FALSE(xpButton->toolTip().isEmpty()) << xpButton->objectName().toStdString();
        const QPoint middle = xpButton->rect().center();
        QHelpEvent due(QEvent::ToolTip, middle, xpButton->mapToGlobal(middle));
        QApplication::sendEvent(xpButton, &due);
    }
};

// A save (false) or a run (true) waits for the page's text, which another program keeps locked. From
// the wait's first pause to its end the window shows the wait's notice, and nothing else: the status
// tip of the button that began the wait, on which the mouse rests, is gone, and the tips of the
// buttons the mouse moves onto meanwhile (Save, Find, View) neither take its place nor are drawn over
// it, nor does any of their tooltips show, which the wait's events could not paint. The notice says
// what Escape does, from the start and when it is told again as the HTML tab is refused: it gives up
// the save, or stops the whole run.
TEST_P(TheNoticeOfAWait, ShowsFromTheWaitsStartAndNoTipTakesItsPlace) {
    const bool run = GetParam();
    const std::string notice = ProgramText(run ? txtRunFileWaiting : txtFileWaiting);
    COpenedDocuments opened;
    Select("Home");
    ShowPageTab("ts_PageText");
    if (!run) Editor("ee_Text")->insert("typed ");
    m_Window->show();
    m_Window->UpdateActions();
    const auto* text = Find<QToolBar>("tb_Text");
    const auto* tools = Find<QToolBar>("ToolBar1");
    QAction* start = run ? Find<QAction>("ac_CreateWebSite") : ToolAction("tb_Text", 9);
    QWidget* starter = (run ? tools : text)->widgetForAction(start);
    const std::vector<QWidget*> passed{text->widgetForAction(ToolAction("tb_Text", 9)),
                                       text->widgetForAction(ToolAction("tb_Text", 2)),
                                       tools->widgetForAction(Find<QAction>("ac_View"))};
    GiveStatusTip(starter);

    HeldLock holder(ToCp1252(Folder() + "texts/index.txt").value());
    std::vector<std::string> shown; // at the wait's start, after each hover, after the HTML tab's refusal
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!m_Window->Project().IsWaiting() || !shown.empty()) return;
        shown.push_back(WindowShows());
        for (QWidget* button : passed) {
            Hover(button);
            shown.push_back(WindowShows());
        }
        ShowPageTab("ts_Html");
        shown.push_back(WindowShows());
        SaveScreenshot(*m_Window, run ? "run-wait-notice-under-tips" : "save-wait-notice-under-tips");
        holder.Release();
    });
    watch.start(5);
    start->trigger();

    ASSERT_EQ(shown.size(), 2 + passed.size()) << "the wait let events through";
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], notice) << "at step " << i;
    EXPECT_TRUE(m_Window->statusBar()->isHidden()) << "the notice goes with the wait";
    Hover(passed.back());
    EXPECT_EQ(WindowShows(), "(a tooltip) " + passed.back()->toolTip().toStdString())
        << "tooltips come back with the wait's end";
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const std::vector<std::string> messages = m_Dialogs.Messages();
    EXPECT_TRUE(messages.empty()) << messages.front();
}

INSTANTIATE_TEST_SUITE_P(Waits, TheNoticeOfAWait, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& xInfo) {
                             return xInfo.param ? "Run" : "Save";
                         });

} // namespace
