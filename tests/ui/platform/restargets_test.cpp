/*
 * Checks that each kind of control adapter receives the caption and, where one is bound, the hint
 * that CTextBindings holds for it once ApplyLanguage runs, in English and in German. The language
 * is the global g_eLanguage: each test sets it before building the form, and the fixture resets it
 * to English afterwards. Two further checks cover fonts, which stay the application's default
 * after texts are applied, and an adapter whose control has been deleted, which must then ignore
 * its calls.
 */
#include "support/res/qlmark.h"
#include "ui/platform/captions.h"
#include "ui/platform/restargets.h"
#include "ui/platform/textbindings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

/// One control of every kind, bound to texts of the program's set.
struct CBoundForm {
    QLabel label;
    QPushButton button;
    QCheckBox checkBox;
    QAction action;
    QAction menuItem;
    QToolButton toolButton;
    QGroupBox groupBox;
    QTabWidget tabs;
    // Heap-allocated because addTab gives the tab widget ownership of the page, and the tab widget
    // deletes it.
    QWidget* page = new QWidget;
    // Declared after every control, so it is built once they exist and, by reverse destruction
    // order, destroyed before any of them.
    CTextBindings texts{GetResTexts<ROrovidivi>()};

    CBoundForm() {
        tabs.addTab(page, "page");
        // The first id is the caption and the optional second the hint: the label shows
        // capTargetDirectory and takes capDescription as its tool tip.
        texts.Insert(LabelTarget(&label), capTargetDirectory, capDescription);
        texts.Insert(ButtonTarget(&button), capCancel);
        texts.Insert(CheckBoxTarget(&checkBox), capIsHtml);
        texts.Insert(ActionTarget(&action), capSaveWebSite);
        texts.Insert(MenuItemTarget(&menuItem), capOpenWebSite, capDescription);
        texts.Insert(ToolButtonTarget(&toolButton), capAddSubPage);
        texts.Insert(GroupBoxTarget(&groupBox), capTextFile);
        // The tab target names the widget and the page, so the caption lands on that page's tab,
        // index 0.
        texts.Insert(TabSheetTarget(&tabs, page), capPageProperties);
    }
};

class RestargetsTest : public ::testing::Test {
protected:
    // Tests set the global language; restoring English keeps a German run from leaking into later
    // tests.
    void TearDown() override { g_eLanguage = eEnglish; }
};

TEST_F(RestargetsTest, EveryKindOfControlTakesItsTextsInEnglish) {
    g_eLanguage = eEnglish;
    CBoundForm form;
    form.texts.ApplyLanguage();
    EXPECT_EQ(form.label.text(), "Target directory");
    EXPECT_EQ(form.label.toolTip(), "Description");
    EXPECT_EQ(form.button.text(), "Cancel");
    EXPECT_EQ(form.checkBox.text(), "is HTML already");
    EXPECT_EQ(form.action.text(), "&Save website");
    EXPECT_EQ(form.action.toolTip(), "Save website"); // no hint: the caption without its "&"
    EXPECT_EQ(form.action.statusTip(), "Save website");
    EXPECT_EQ(form.menuItem.text(), "&Open WebSite");
    EXPECT_EQ(form.menuItem.toolTip(), "Open WebSite"); // menu items take no hint: Qt's default tip
    EXPECT_EQ(form.toolButton.text(), "");              // tool buttons take only the hint
    EXPECT_EQ(form.toolButton.toolTip(), "Add sub page");
    EXPECT_EQ(form.groupBox.title(), "Text file");
    EXPECT_EQ(form.tabs.tabText(0), "Page pr&operties");
}

// The German texts are stored as Windows-1252 bytes, so expectations with umlauts are built from
// UTF-8 and compared as decoded text.
TEST_F(RestargetsTest, GermanTextsArriveDecodedFromWindows1252) {
    g_eLanguage = eGerman;
    CBoundForm form;
    form.texts.ApplyLanguage();
    EXPECT_EQ(form.label.text(), "Zielverzeichnis");
    EXPECT_EQ(form.label.toolTip(), "Beschreibung");
    EXPECT_EQ(form.action.text(), "Homepage &speichern");
    EXPECT_EQ(form.action.toolTip(), "Homepage speichern");
    EXPECT_EQ(form.menuItem.text(), QString::fromUtf8("Homepage ö&ffnen"));
    EXPECT_EQ(form.toolButton.toolTip(), QString::fromUtf8("Unterseite hinzufügen"));
    EXPECT_EQ(form.tabs.tabText(0), "&Seiten-Eigenschaften");
    // Text looks a caption up directly, with no control bound to it.
    EXPECT_EQ(form.texts.Text(capKeywords), QString::fromUtf8("Schlüsselwörter"));
}

TEST_F(RestargetsTest, TheBoundFontThatDoesNotExistHereIsIgnored) {
    CBoundForm form;
    form.texts.ApplyLanguage();
    EXPECT_EQ(form.label.font(), QApplication::font(&form.label));
    EXPECT_EQ(form.button.font(), QApplication::font(&form.button));
}

// The label is deleted while its adapter lives; the test passes only if SetCaption and SetHint
// then touch nothing, and ClassName still answers without the control.
TEST_F(RestargetsTest, AnAdapterWhoseControlIsGoneDoesNothing) {
    auto* label = new QLabel;
    std::unique_ptr<CResTarget> target = LabelTarget(label);
    delete label;
    target->SetCaption("Target directory");
    target->SetHint("hint");
    EXPECT_EQ(target->ClassName(), "TLabel");
}

} // namespace
