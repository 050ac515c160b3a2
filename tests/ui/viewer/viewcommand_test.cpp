#include "site/program/programtexts.h"
#include "tests/ui/common/sandboxlefton.h"
#include "tests/ui/common/screenshot.h"
#include "tests/ui/mainwindow/windowfixture.h"
#include "tests/ui/viewer/webpagewait.h"
#include "ui/viewer/previewscheme.h"
#include "ui/viewer/viewer.h"

#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <QTest>

#include <unistd.h>

namespace {

// The scheme must be known before Qt WebEngine starts.
const bool SchemeRegistered = (RegisterPreviewScheme(), true);

class ViewCommand : public MainWindowTest {
protected:
    ViewCommand() { m_Window->OpenProject(Example()); }

    CViewer& Viewer() const { return *Find<CViewer>("frm_Viewer"); }

    // Runs "View" and waits for the viewer's page.
    bool View() {
        m_Window->UpdateActions();
        QAction* view = Find<QAction>("ac_View");
        return view->isEnabled() && LoadsWith(*Viewer().View().page(), [&] { view->trigger(); });
    }

    QVariant Script(const QString& xScript) { return RunScript(*Viewer().View().page(), xScript); }
};

TEST_F(ViewCommand, ShowsTheSelectedPageWithItsImagesAndStyleSheet) {
    Tree()->setCurrentIndex(IndexOf("Our team"));
    ASSERT_TRUE(View());
    EXPECT_TRUE(Viewer().isVisible());
    EXPECT_TRUE(Script("document.body.textContent.includes('Master baker')").toBool());
    EXPECT_GT(Script("document.querySelector('#banner img').naturalWidth").toInt(), 0);
    EXPECT_EQ(Script("getComputedStyle(document.getElementById('menu')).verticalAlign").toString(), "top");
    EXPECT_TRUE(m_Dialogs.Calls().empty());
    EXPECT_TRUE(WaitUntilPainted(Viewer().View()));
    SaveScreenshot(Viewer(), "viewer-page");
}

// The browser engine ends a program that runs as root with the sandbox on, and the unsaved
// work with it: View says why instead and starts no browser.
TEST_F(ViewCommand, AsRootWithTheSandboxOnSaysWhyAndStartsNoBrowser) {
    if (geteuid() != 0) GTEST_SKIP() << "only root meets the sandbox's refusal";
    const CSandboxLeftOn sandbox;
    m_Window->UpdateActions();
    Find<QAction>("ac_View")->trigger();
    EXPECT_EQ(m_Dialogs.Messages(), std::vector<std::string>{ProgramText(txtNoPreviewAsRoot)});
    EXPECT_FALSE(Viewer().isVisible());
    EXPECT_EQ(Viewer().findChild<CQuickLookView*>(), nullptr);
}

TEST_F(ViewCommand, OnTheSiteTabShowsTheLayout) {
    ASSERT_EQ(Find<QTabWidget>("pc_Main")->currentWidget()->objectName(), "ts_Website");
    ASSERT_TRUE(View());
    EXPECT_TRUE(Script("document.title.startsWith('Willow Creek Bakery')").toBool());
    EXPECT_FALSE(Script("document.body.textContent.includes('Master baker')").toBool());
}

// Every conversion of a page whose layout uses a colour the table does not define asks whether
// to add it: the questions count the conversions. A second View with nothing changed shows the
// preview made before; a change makes it again.
TEST_F(ViewCommand, ASecondViewWithNothingChangedConvertsNothingAgain) {
    QFile layout(m_Scratch.path() + "/with blanks/layout.tpl");
    ASSERT_TRUE(layout.open(QIODevice::Append));
    layout.write("<!-- ### darkcolor ### -->\r\n");
    layout.close();
    m_Window->OpenProject(Example());
    Tree()->setCurrentIndex(IndexOf("Our team"));
    m_Dialogs.AnswerYesNo(false);
    ASSERT_TRUE(View());
    ASSERT_TRUE(View());
    EXPECT_EQ(m_Dialogs.Calls().size(), 1u);
    EXPECT_TRUE(Script("document.body.textContent.includes('Master baker')").toBool());

    QLineEdit* title = Find<QLineEdit>("edt_PageTitle");
    title->selectAll();
    QTest::keyClicks(title, "Bakers");
    m_Dialogs.AnswerYesNo(false);
    ASSERT_TRUE(View());
    EXPECT_EQ(m_Dialogs.Calls().size(), 2u);
    EXPECT_TRUE(Script("document.title.endsWith('Bakers')").toBool());
}

TEST_F(ViewCommand, WithoutALayoutFileSaysSoAndShowsNothing) {
    QLineEdit* layout = Find<QLineEdit>("edt_Layout");
    layout->selectAll();
    QTest::keyClick(layout, Qt::Key_Delete);
    m_Window->UpdateActions();
    QAction* view = Find<QAction>("ac_View");
    EXPECT_FALSE(view->isEnabled());
    view->setEnabled(true); // a View that comes before the enable rules catch up
    view->trigger();
    ASSERT_EQ(m_Dialogs.Messages().size(), 1u);
    EXPECT_EQ(m_Dialogs.Messages().front(), ProgramText(txtNoLayout));
    EXPECT_FALSE(Viewer().isVisible());
}

} // namespace
