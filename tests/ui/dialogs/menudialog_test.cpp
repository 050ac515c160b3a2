/*
 * Drives the menu formatting dialog like a user. Each test gets a shown, active CMenuDialog on
 * fresh CMenuSettings, with CScriptedDialogs answering its colour and font choosers and recording
 * its refusal messages. Parameterised cases check that each case's control writes its setting and
 * marks it modified and changed, and that number fields keep digits only. Other tests cover
 * showing again after a load, the preview page, a root run with the sandbox on, and German texts.
 */
#include "site/program/programtexts.h"
#include "support/res/texts.h"
#include "tests/ui/common/sandboxlefton.h"
#include "tests/ui/common/screenshot.h"
#include "tests/ui/common/scripteddialogs.h"
#include "tests/ui/viewer/webpagewait.h"
#include "ui/dialogs/menudialog.h"
#include "ui/platform/encoding.h"
#include "ui/viewer/previewscheme.h"
#include "ui/viewer/quicklookview.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

// The scheme must be known before Qt WebEngine starts.
const bool SchemeRegistered = (RegisterPreviewScheme(), true);

class MenuDialog : public testing::Test {
public:
    // The window must be active so that focus changes and key clicks reach the dialog's fields.
    MenuDialog() {
        m_Dialog.show();
        m_Dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_Dialog));
    }

    template <typename T> T* Control(const char* xName) {
        T* control = m_Dialog.findChild<T*>(xName);
        // A missing control is reported with its name.
        EXPECT_NE(control, nullptr) << xName;
        return control;
    }

    // Types xText into the field xName after emptying it.
    void Type(const char* xName, const QString& xText) {
        QLineEdit* field = Control<QLineEdit>(xName);
        // Emptying through select-all and Delete keeps the change a typed one, so the dialog
        // reacts as it would to a user.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, xText);
    }

    // Members are built in declaration order, so the settings and the fake dialogs exist before
    // m_Dialog takes them.
    CMenuSettings m_Menu;
    CScriptedDialogs m_Dialogs;
    CMenuDialog m_Dialog{m_Menu, m_Dialogs};
};

// Edit works one control; Took says whether the setting it feeds now holds the new value.
struct REditCase {
    const char* Name;
    std::function<void(MenuDialog&)> Edit;
    std::function<bool(const CMenuSettings&)> Took;
};

// Lets googletest print a case by its name rather than its bytes.
void PrintTo(const REditCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

class MenuDialogEdit : public MenuDialog, public testing::WithParamInterface<REditCase> {};

// Each case edits a different control; even clicking the layout button that the case names as
// already chosen must mark both flags.
const REditCase EditCases[] = {
    {"MenuStyle", [](MenuDialog& d) { d.Type("edt_Menu", "border:1px solid;"); },
     [](const CMenuSettings& m) { return m.m_Additional == "border:1px solid;"; }},
    {"ItemStyle", [](MenuDialog& d) { d.Type("edt_SelectedSubMenuItem", "padding:2px;"); },
     [](const CMenuSettings& m) { return m.m_Items[eSelSubMenu].Additional == "padding:2px;"; }},
    {"MenuWidth", [](MenuDialog& d) { d.Type("se_MenuWidth", "150"); },
     [](const CMenuSettings& m) { return m.m_Width.Text() == "150"; }},
    {"ItemMargin", [](MenuDialog& d) { d.Type("se_SubMenu", "12"); },
     [](const CMenuSettings& m) { return m.m_Items[eSubMenu].Left.Value() == 12; }},
    {"MenuColor",
     [](MenuDialog& d) {
         // The colour is scripted before the click, since the button opens the chooser through
         // m_Dialogs.
         d.m_Dialogs.AnswerColor(0x00C0C0C0);
         d.Control<QPushButton>("cp_Menu")->click();
     },
     [](const CMenuSettings& m) { return m.m_Color == 0x00C0C0C0; }},
    {"ItemColor",
     [](MenuDialog& d) {
         d.m_Dialogs.AnswerColor(0x000000FF);
         d.Control<QPushButton>("cp_SelMainMenu")->click();
     },
     [](const CMenuSettings& m) { return m.m_Items[eSelMainMenu].Color == 0x000000FF; }},
    {"ItemFont",
     [](MenuDialog& d) {
         d.m_Dialogs.AnswerFont(CFont{"Arial", 12, true, false, false, false, clBlack});
         d.Control<QPushButton>("sb_MainMenuItem")->click();
     },
     [](const CMenuSettings& m) { return m.m_Items[eMainMenu].Font.Name == "Arial"; }},
    {"Layout", [](MenuDialog& d) { d.Control<QToolButton>("tb_Tr")->click(); },
     [](const CMenuSettings& m) { return m.m_Layout == EMenuLayout::TableItems; }},
    {"LayoutAlreadyChosen", [](MenuDialog& d) { d.Control<QToolButton>("tb_Br")->click(); },
     [](const CMenuSettings& m) { return m.m_Layout == EMenuLayout::LineBreaks; }},
};

TEST_P(MenuDialogEdit, MarksTheSettings) {
    // Both flags start clear, so the edit alone must set them.
    ASSERT_FALSE(m_Menu.m_Modified || m_Menu.m_Changed);
    GetParam().Edit(*this);
    EXPECT_TRUE(GetParam().Took(m_Menu));
    EXPECT_TRUE(m_Menu.m_Modified);
    EXPECT_TRUE(m_Menu.m_Changed);
}

// Test names come from Name, for example Controls/MenuDialogEdit.MarksTheSettings/MenuColor.
INSTANTIATE_TEST_SUITE_P(Controls, MenuDialogEdit, testing::ValuesIn(EditCases),
                         [](const testing::TestParamInfo<REditCase>& xInfo) { return xInfo.param.Name; });

// Typed is keyed into the left-offset field, Shown is the text that the field and the setting then
// hold, and Refusals is the number of messages shown.
struct RNumberCase {
    const char* Name;
    const char* Typed;
    const char* Shown;
    int Refusals;
};

void PrintTo(const RNumberCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

class MenuDialogNumber : public MenuDialog, public testing::WithParamInterface<RNumberCase> {};

TEST_P(MenuDialogNumber, TakesDigitsOnlyAndReportsWhatItRefuses) {
    const RNumberCase& c = GetParam();
    Type("se_MenuLeft", c.Typed);
    EXPECT_EQ(Control<QLineEdit>("se_MenuLeft")->text(), c.Shown);
    EXPECT_EQ(m_Menu.m_Left.Text(), c.Shown);
    // Each refusing case drops one key and shows one message: the '.' of 2.5 leaves 25, and the
    // tenth digit of 1234567890 is dropped, leaving nine; a leading zero is accepted.
    EXPECT_EQ(m_Dialogs.Messages().size(), std::size_t(c.Refusals));
}

INSTANTIATE_TEST_SUITE_P(Typed, MenuDialogNumber,
                         testing::Values(RNumberCase{"Sign", "-5", "5", 1},
                                         RNumberCase{"Fraction", "2.5", "25", 1},
                                         RNumberCase{"LeadingZero", "010", "010", 0},
                                         RNumberCase{"TenDigits", "1234567890", "123456789", 1}),
                         [](const testing::TestParamInfo<RNumberCase>& xInfo) { return xInfo.param.Name; });

TEST_F(MenuDialog, AnEmptiedNumberFieldKeepsTheSettingAndShowsItAgain) {
    Type("se_MenuTop", "7");
    Type("se_MenuTop", "");
    // Tab moves focus off the emptied field, which brings back the kept value 7.
    QTest::keyClick(Control<QLineEdit>("se_MenuTop"), Qt::Key_Tab);
    EXPECT_EQ(m_Menu.m_Top.Text(), "7");
    EXPECT_EQ(Control<QLineEdit>("se_MenuTop")->text(), "7");
}

// While the refusal is said, the style field already shows what the setting keeps.
TEST_F(MenuDialog, AStyleFieldShowsWhatIsKeptWhileItsRefusalIsSaid) {
    Type("edt_Menu", "border:0;");
    QLineEdit* field = Control<QLineEdit>("edt_Menu");
    QString shownWhileSaid;
    // The callback reads the field while the refusal message is up.
    m_Dialogs.WhileMessageShown([&] { shownWhileSaid = field->text(); });
    // The inserted character is refused, which gives exactly one message.
    field->insert(QString::fromUtf8("\u0151"));
    EXPECT_EQ(shownWhileSaid, "border:0;");
    EXPECT_EQ(field->text(), "border:0;");
    EXPECT_EQ(m_Menu.m_Additional, "border:0;");
    EXPECT_EQ(m_Dialogs.Messages().size(), 1u);
}

TEST_F(MenuDialog, ACancelledFontChangesNothing) {
    const CFont before = m_Menu.m_Items[eSubMenu].Font;
    // A nullopt font answer makes ChooseFont report a cancel.
    m_Dialogs.AnswerFont(std::nullopt);
    Control<QPushButton>("sb_SubMenuItem")->click();
    EXPECT_EQ(m_Menu.m_Items[eSubMenu].Font, before);
    EXPECT_FALSE(m_Menu.m_Modified || m_Menu.m_Changed);
}

TEST_F(MenuDialog, ShowsTheSettingsALoadGaveItWhenShownAgain) {
    // The settings are changed while the dialog is hidden, as a load would change them; showing it
    // again must read them back without marking them modified.
    m_Dialog.hide();
    m_Menu.m_Layout = EMenuLayout::ListItems;
    m_Menu.m_Width.Set("150");
    m_Menu.m_Items[eSubMenu].Additional = "color:\xE4;";
    m_Dialog.show();
    EXPECT_TRUE(Control<QToolButton>("tb_Li")->isChecked());
    EXPECT_FALSE(Control<QToolButton>("tb_Br")->isChecked());
    EXPECT_EQ(Control<QLineEdit>("se_MenuWidth")->text(), "150");
    // The byte-string style shows as the matching Unicode text.
    EXPECT_EQ(Control<QLineEdit>("edt_SubMenuItem")->text(), QStringLiteral(u"color:\u00E4;"));
    EXPECT_FALSE(m_Menu.m_Modified);
}

TEST_F(MenuDialog, TestShowsTheSampleOfTheChosenLayout) {
    // 0x0000FFFF holds red FF and green FF with blue 0, so the first item's background must read
    // rgb(255, 255, 0).
    m_Menu.m_Items[eMainMenu].Color = 0x0000FFFF;
    Control<QToolButton>("tb_Li")->click();
    ASSERT_NE(m_Dialog.Browser(), nullptr);
    QWebEnginePage& page = *m_Dialog.Browser()->page();
    // LoadsWith waits for the page load that clicking Apply starts.
    ASSERT_TRUE(LoadsWith(page, [&] { Control<QPushButton>("btn_Apply")->click(); }));
    // The list layout's sample has four items.
    EXPECT_EQ(RunScript(page, "document.querySelectorAll('ul > li').length").toInt(), 4);
    EXPECT_EQ(RunScript(page, "document.querySelector('li').textContent.trim()").toString(),
              "Main menu item");
    EXPECT_EQ(RunScript(page, "getComputedStyle(document.querySelector('li')).backgroundColor").toString(),
              "rgb(255, 255, 0)");
    // Waiting for paint keeps the screenshot from catching an empty browser.
    EXPECT_TRUE(WaitUntilPainted(*m_Dialog.Browser()));
    SaveScreenshot(m_Dialog, "menudialog");
}

// Where the browser engine cannot start, the dialog says why in the browser's place, and "Test",
// which would start it, is off.
TEST(MenuDialogAsRoot, WithTheSandboxOnSaysWhyInsteadOfABrowser) {
    if (geteuid() != 0) GTEST_SKIP() << "only root meets the sandbox's refusal";
    // The sandbox-disabling variable stays unset only for the life of this test.
    const CSandboxLeftOn sandbox;
    CMenuSettings menu;
    CScriptedDialogs dialogs;
    CMenuDialog dialog(menu, dialogs);
    EXPECT_EQ(dialog.Browser(), nullptr);
    EXPECT_EQ(dialog.findChild<CQuickLookView*>(), nullptr);
    auto* why = dialog.findChild<QLabel*>("lbl_NoBrowser");
    ASSERT_NE(why, nullptr);
    // The program text is stored as Cp1252 bytes, hence FromCp1252.
    EXPECT_EQ(why->text(), FromCp1252(ProgramText(txtNoPreviewAsRoot)));
    EXPECT_FALSE(dialog.findChild<QPushButton*>("btn_Apply")->isEnabled());
}

TEST(MenuDialogTexts, GermanTextsAndTheCaptionsThatStayEnglish) {
    // German is in force only while the dialog is built; resetting it at once keeps later tests in
    // English.
    g_eLanguage = eGerman;
    CMenuSettings menu;
    CScriptedDialogs dialogs;
    CMenuDialog dialog(menu, dialogs);
    g_eLanguage = eEnglish;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(u"Men\u00FC-Formatierung"));
    EXPECT_EQ(dialog.findChild<QGroupBox*>("gb_MainMenu")->title(), QStringLiteral(u"Hauptmen\u00FCeintrag"));
    // These captions stay English even in German.
    EXPECT_EQ(dialog.findChild<QGroupBox*>("gb_Menu")->title(), "Menu");
    EXPECT_EQ(dialog.findChild<QPushButton*>("btn_Ok")->text(), "&Ok");
}

} // namespace
