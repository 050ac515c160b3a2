#include "tests/ui/common/screenshot.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/dialogs/pathselectform.h"
#include "ui/platform/qtdialogs.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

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

    /// Makes the folders xPrefix 000, xPrefix 001, ... up to xCount, below the root.
    void MakeFolders(const QString& xPrefix, int xCount) const {
        for (int i = 0; i < xCount; ++i)
            QDir(m_Root.path()).mkpath(QString("%1 %2").arg(xPrefix).arg(i, 3, 10, QChar('0')));
    }
    /// The form shown on the start folder kStart among xNeighbours folders Websites/Bakery NNN,
    /// which all sort before it; the folders are read in the background from here on.
    TPathSelect_Form& ShowAmong(int xNeighbours) {
        QDir(m_Root.path()).mkpath(kStart);
        MakeFolders("Websites/Bakery", xNeighbours);
        m_pForm = std::make_unique<TPathSelect_Form>(nullptr, m_Dialogs);
        m_pForm->SetFolder(m_Root.filePath(kStart));
        m_pForm->show();
        return *m_pForm;
    }
    /// Whether the current folder and its neighbours, xRows in all, are read and sorted, which
    /// puts it last, as every neighbour the tests make sorts before it.
    static bool SortedLast(const QTreeView& xList, int xRows) {
        const QModelIndex current = xList.currentIndex();
        return xList.model()->rowCount(current.parent()) == xRows && current.row() == xRows - 1;
    }
    /// Whether the current folder's icon and whole name are inside the list's view; the column
    /// may be wider still.
    static bool InSight(const QTreeView& xList) {
        const QModelIndex current = xList.currentIndex();
        const QRect item = xList.visualRect(current);
        const int width =
            xList.iconSize().width() + 8 + xList.fontMetrics().horizontalAdvance(current.data().toString());
        return xList.viewport()->rect().contains(QRect(item.topLeft(), QSize(width, item.height())));
    }

    /// Whether the current folder's item, as wide as the view sizes it, lies inside the list's view.
    /// A name that does not fit at the list's start is scrolled just far enough to show its end, to
    /// the pixel, where InSight's estimate of the width would overshoot.
    static bool WhollyInSight(const QTreeView& xList) {
        const QModelIndex current = xList.currentIndex();
        const QRect item = xList.visualRect(current);
        const QSize size(xList.sizeHintForIndex(current).width(), item.height());
        return xList.viewport()->rect().contains(QRect(item.topLeft(), size));
    }

    static constexpr int kPatience = 20000; // ms for the folders to be read, even on a busy machine
    static constexpr const char* kStart = "Websites/Bakery in the valley with a long name";
    QTemporaryDir m_Root;
    CScriptedDialogs m_Dialogs;
    std::unique_ptr<TPathSelect_Form> m_pForm;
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

// The folder list reads folders in the background and sorts them after they arrive: the start
// folder must still end up expanded and in sight, its name not cut, and the dialog can be made larger.
TEST_F(PathSelectFormTest, OpensOnTheStartFolderInSightWithItsWholeName) {
    TPathSelect_Form& form = ShowAmong(40); // enough neighbours to push it out of sight unless scrolled to
    auto* list = form.findChild<QTreeView*>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return SortedLast(*list, 41) && InSight(*list); }, kPatience));
    EXPECT_EQ(form.Folder(), m_Root.filePath(kStart));
    for (QModelIndex parent = list->currentIndex().parent(); parent.isValid(); parent = parent.parent())
        EXPECT_TRUE(list->isExpanded(parent)) << parent.data().toString().toStdString();
    EXPECT_NE(form.minimumSize(), form.maximumSize()) << "the dialog can be resized";
    SaveScreenshot(form, "path-selection-start");
}

// Hundreds of neighbours arrive in batches, and more while the dialog is open: each batch and
// each sort moves the start folder, and it stays in sight.
TEST_F(PathSelectFormTest, KeepsTheStartFolderInSightWhileItsNeighboursArrive) {
    TPathSelect_Form& form = ShowAmong(400);
    auto* list = form.findChild<QTreeView*>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return SortedLast(*list, 401) && InSight(*list); }, kPatience));
    MakeFolders("Websites/Apple", 200); // all sorted above it
    EXPECT_TRUE(QTest::qWaitFor([&] { return SortedLast(*list, 601) && InSight(*list); }, kPatience));
    EXPECT_EQ(form.Folder(), m_Root.filePath(kStart));
}

// A neighbour with a longer name widens the column past the list's width, as other programs'
// folders do beside a start folder in the temporary folder: the start folder's own name decides
// how far the list scrolls sideways, whether that neighbour is there at once or arrives later.
TEST_F(PathSelectFormTest, KeepsTheStartFolderInSightBesideNeighboursWithLongerNames) {
    const QString hills = "Websites/Bakery in the hills"; // sorted just above the start folder
    const QString longer = ", and a name far longer than the list is wide";
    QDir(m_Root.path()).mkpath(hills + longer + longer);
    TPathSelect_Form& form = ShowAmong(40);
    auto* list = form.findChild<QTreeView*>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return SortedLast(*list, 42) && InSight(*list); }, kPatience));
    QDir(m_Root.path()).mkpath(hills + longer + longer + longer + longer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return SortedLast(*list, 43) && InSight(*list); }, kPatience));
    EXPECT_EQ(form.Folder(), m_Root.filePath(kStart));
}

// A dialog made narrower than the start folder's indentation and name widens the list's sideways
// range, with no folder arriving: the list scrolls again at once, as far as shows the end of the
// name. Checked as soon as the range has changed, as folders coming and going in the temporary
// folder beside the start folder would pull the list along later anyway.
TEST_F(PathSelectFormTest, KeepsTheStartFolderInSightWhenTheDialogIsMadeNarrower) {
    TPathSelect_Form& form = ShowAmong(40);
    auto* list = form.findChild<QTreeView*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return SortedLast(*list, 41) && InSight(*list); }, kPatience));
    const QScrollBar* sideways = list->horizontalScrollBar();
    const int range = sideways->maximum();
    form.resize(340, form.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sideways->maximum() != range; }, kPatience));
    EXPECT_GT(sideways->value(), 0) << "the end of the name lies past the narrower list";
    EXPECT_TRUE(WhollyInSight(*list)) << "scrolled " << sideways->value() << " of " << sideways->maximum();
    EXPECT_EQ(form.Folder(), m_Root.filePath(kStart));
    SaveScreenshot(form, "path-selection-narrower");
}

// Once the user scrolls, the list is the user's: folders arriving later do not pull it back.
TEST_F(PathSelectFormTest, StopsFollowingTheStartFolderOnceTheUserScrolls) {
    TPathSelect_Form& form = ShowAmong(300);
    auto* list = form.findChild<QTreeView*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return SortedLast(*list, 301) && InSight(*list); }, kPatience));
    QScrollBar* bar = list->verticalScrollBar();
    for (int turn = 0; turn < 1000 && bar->value() > 0; ++turn) { // the wheel turned up to the top
        QWheelEvent up(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                       QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &up);
    }
    ASSERT_EQ(bar->value(), 0);
    MakeFolders("Websites/Apple", 100); // sorted above the start folder, which moves down
    EXPECT_TRUE(QTest::qWaitFor([&] { return SortedLast(*list, 401); }, kPatience));
    EXPECT_EQ(bar->value(), 0) << "the list stays where the user scrolled it";
    EXPECT_EQ(form.Folder(), m_Root.filePath(kStart));
}

TEST_F(PathSelectFormTest, Screenshot) {
    TPathSelect_Form form(nullptr, m_Dialogs);
    form.SetFolder(QDir::tempPath());
    form.show();
    QTest::qWait(300); // the folder list reads the folders in the background
    EXPECT_FALSE(SaveScreenshot(form, "path-selection").isEmpty());
}

} // namespace
