// The tool-bar buttons of the site-wide tables: each opens its dialog, which hands its flags
// to the project when it closes; the menu and font buttons switch to and from the external
// style sheets.

#include "windowfixture.h"

#include "ui/dialogs/colordialog.h"
#include "ui/dialogs/folderdialog.h"
#include "ui/dialogs/replacementdialog.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

class TableButtonsTest : public MainWindowTest {
protected:
    void SetUp() override {
        m_Window->OpenProject(Example());
        m_Window->UpdateActions();
        ASSERT_FALSE(Modified());
    }

    /// Clicks the tool button xName; xInDialog runs in the modal dialog it opens, which it
    /// must close. False when no dialog opened.
    bool Click(
        const char* xName, std::function<void(QDialog&)> xInDialog = [](QDialog& x) { x.accept(); }) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                xInDialog(*dialog);
            }
        });
        Find<QAction>(xName)->trigger();
        QApplication::processEvents(); // a timer that found no dialog runs here
        return opened;
    }

    const CProjectState& Project() const { return m_Window->Project().m_Project; }
};

} // namespace

TEST_F(TableButtonsTest, TheTableButtonsOpenTheirDialogsAndClosingMarksTheProject) {
    EXPECT_TRUE(Click("tb_Folders", [](QDialog& xDialog) {
        EXPECT_NE(dynamic_cast<CFolderDialog*>(&xDialog), nullptr);
        xDialog.reject();
    }));
    EXPECT_TRUE(Click("tb_Replacements", [](QDialog& xDialog) {
        EXPECT_NE(dynamic_cast<CReplacementDialog*>(&xDialog), nullptr);
        xDialog.accept();
    }));
    EXPECT_FALSE(Modified());

    EXPECT_TRUE(Click("tb_Colors", [](QDialog& xDialog) {
        auto* colors = dynamic_cast<CColorDialog*>(&xDialog);
        ASSERT_NE(colors, nullptr);
        colors->AddColor();
        xDialog.close();
    }));
    EXPECT_EQ(Project().m_Tables.m_Colors.Count(), 4u);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Project().m_Changed);
}

TEST_F(TableButtonsTest, TheFolderDialogWorksAgainstTheSitesTargetFolder) {
    EXPECT_TRUE(Click("tb_Folders"));
    const CProjectState& project = Project();
    EXPECT_EQ(project.m_Tables.m_Folders.m_TargetDir,
              project.ToAbsolutePath(project.m_Pages.GetWebSite()->TargetDirectory));
}

TEST_F(TableButtonsTest, TheExternalStyleSheetButtonsSwitchAndMarkTheProject) {
    EXPECT_FALSE(Click("tb_FontsExt"));
    EXPECT_TRUE(Project().m_Tables.m_Fonts.m_UseExternalCss);
    EXPECT_TRUE(Find<QAction>("tb_FontsExt")->isChecked());
    EXPECT_TRUE(Modified());

    EXPECT_FALSE(Click("tb_Fonts")); // switches back without opening the dialog
    EXPECT_FALSE(Project().m_Tables.m_Fonts.m_UseExternalCss);
    EXPECT_TRUE(Find<QAction>("tb_Fonts")->isChecked());

    EXPECT_TRUE(Click("tb_Fonts")); // now it opens the font dialog

    EXPECT_FALSE(Click("tb_MenuExt"));
    EXPECT_TRUE(Project().m_Tables.m_Menu.m_UseExternalCss);
    EXPECT_FALSE(Click("tb_Menu"));
    EXPECT_FALSE(Project().m_Tables.m_Menu.m_UseExternalCss);
    EXPECT_TRUE(Find<QAction>("tb_Menu")->isChecked());
}
