#include "tests/ui/common/screenshot.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/dialogs/pathselectform.h"
#include "ui/platform/qtdialogs.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class PathSelectFormTest : public ::testing::Test {
protected:
    void TearDown() override { g_eLanguage = eEnglish; }
    /// The form's push button whose text is xText.
    static QPushButton* Button(TPathSelect_Form& xForm, const QString& xText) {
        for (QPushButton* button : xForm.findChildren<QPushButton*>())
            if (button->text() == xText) return button;
        return nullptr;
    }

    QTemporaryDir m_Root;
    CScriptedDialogs m_Dialogs;
};

TEST_F(PathSelectFormTest, StartsInTheGivenFolderOrTheNearestThereOrInTheWorkingFolder) {
    TPathSelect_Form form(nullptr, m_Dialogs);
    EXPECT_EQ(form.Folder(), QDir::currentPath());
    form.SetFolder(m_Root.path());
    EXPECT_EQ(form.Folder(), m_Root.path());
    form.SetFolder(m_Root.filePath("missing/deeper"));
    EXPECT_EQ(form.Folder(), m_Root.path());
}

TEST_F(PathSelectFormTest, ANewFolderIsCreatedOneLevelDownAndEntered) {
    TPathSelect_Form form(nullptr, m_Dialogs);
    form.SetFolder(m_Root.path());
    m_Dialogs.AnswerText("fresh");
    form.pmi_CreateDirClick();
    EXPECT_TRUE(QFileInfo(m_Root.filePath("fresh")).isDir());
    EXPECT_EQ(form.Folder(), m_Root.filePath("fresh"));
    ASSERT_EQ(m_Dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Caption, "New Folder");
    EXPECT_EQ(m_Dialogs.Calls()[0].m_Text, "Create subdirectory of: " + m_Root.path().toStdString());
}

TEST_F(PathSelectFormTest, AnExistingFolderIsEnteredAnEmptyOrCancelledNameDoesNothing) {
    QDir(m_Root.path()).mkdir("there");
    TPathSelect_Form form(nullptr, m_Dialogs);
    form.SetFolder(m_Root.path());
    m_Dialogs.AnswerText("");
    form.pmi_CreateDirClick();
    m_Dialogs.AnswerText(std::nullopt);
    form.pmi_CreateDirClick();
    EXPECT_EQ(form.Folder(), m_Root.path());
    EXPECT_EQ(QDir(m_Root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"there"});

    m_Dialogs.AnswerText("there");
    form.pmi_CreateDirClick();
    EXPECT_EQ(form.Folder(), m_Root.filePath("there"));
    EXPECT_TRUE(m_Dialogs.Messages().empty());
}

TEST_F(PathSelectFormTest, AFolderThatCannotBeCreatedIsReportedAndTheListStays) {
    TPathSelect_Form form(nullptr, m_Dialogs);
    form.SetFolder(m_Root.path());
    m_Dialogs.AnswerText("missing/child"); // more than one level
    form.pmi_CreateDirClick();
    EXPECT_EQ(form.Folder(), m_Root.path());
    ASSERT_EQ(m_Dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_Dialogs.Calls()[1].m_Text,
              "Cannot create: " + m_Root.filePath("missing/child").toStdString());
    EXPECT_EQ(m_Dialogs.Calls()[1].m_Caption, "Error");
}

TEST_F(PathSelectFormTest, TextsFollowTheLanguageButTheLabelAndOkStayEnglish) {
    for (ELanguage language : {eEnglish, eGerman}) {
        g_eLanguage = language;
        TPathSelect_Form form(nullptr, m_Dialogs);
        const bool german = language == eGerman;
        EXPECT_EQ(form.windowTitle(), german ? "Verzeichnisauswahl" : "Folder selection");
        EXPECT_NE(Button(form, german ? "&Neues Verzeichnis" : "&New Folder"), nullptr);
        EXPECT_NE(Button(form, german ? "Abbrechen" : "Cancel"), nullptr);
        EXPECT_NE(Button(form, "&Ok"), nullptr);
        EXPECT_EQ(form.findChild<QLabel*>()->text(), "Please select a folder");
        EXPECT_EQ(form.findChild<QLabel*>()->parentWidget()->toolTip(),
                  german ? QString::fromUtf8("Bitte wählen Sie ein Verzeichnis") : "Please select a folder");
    }
}

TEST_F(PathSelectFormTest, TheFolderChooserGivesTheConfirmedFolder) {
    CQtDialogs dialogs(nullptr);
    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<TPathSelect_Form*>(QApplication::activeModalWidget());
        if (form) form->accept();
    });
    EXPECT_EQ(dialogs.ChooseFolder(m_Root.path().toStdString()), m_Root.path().toStdString());
}

// The folder list reads folders in the background: the start folder must still end up expanded
// and in sight, its name not cut, and the dialog can be made larger.
TEST_F(PathSelectFormTest, OpensOnTheStartFolderInSightWithItsWholeName) {
    const QString start = m_Root.filePath("Websites/Bakery in the valley with a long name");
    QDir().mkpath(start);
    for (int i = 0; i < 40; ++i) // enough neighbours to push it out of sight unless scrolled to
        QDir(m_Root.path()).mkdir(QString("Websites/Bakery %1").arg(i, 2, 10, QChar('0')));
    TPathSelect_Form form(nullptr, m_Dialogs);
    form.SetFolder(start);
    form.show();
    auto* list = form.findChild<QTreeView*>();
    const auto inSight = [&] {
        const QModelIndex current = list->currentIndex();
        const QRect item = list->visualRect(current);
        // The item as far as its icon and its name reach; the column may be wider still.
        const int width =
            list->iconSize().width() + 8 + list->fontMetrics().horizontalAdvance(current.data().toString());
        return list->viewport()->rect().contains(QRect(item.topLeft(), QSize(width, item.height())));
    };
    const auto allRead = [&] { return list->model()->rowCount(list->currentIndex().parent()) == 41; };
    EXPECT_TRUE(QTest::qWaitFor([&] { return allRead() && inSight(); }, 5000));
    EXPECT_EQ(form.Folder(), start);
    for (QModelIndex parent = list->currentIndex().parent(); parent.isValid(); parent = parent.parent())
        EXPECT_TRUE(list->isExpanded(parent)) << parent.data().toString().toStdString();
    EXPECT_NE(form.minimumSize(), form.maximumSize()) << "the dialog can be resized";
    SaveScreenshot(form, "path-selection-start");
}

TEST_F(PathSelectFormTest, Screenshot) {
    TPathSelect_Form form(nullptr, m_Dialogs);
    form.SetFolder(QDir::tempPath());
    form.show();
    QTest::qWait(300); // the folder list reads the folders in the background
    EXPECT_FALSE(SaveScreenshot(form, "path-selection").isEmpty());
}

} // namespace
