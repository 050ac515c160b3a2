#include "ui/platform/encoding.h"
#include "ui/platform/qtdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

/// Where a real file chooser opened and what it offered as the file name; it is cancelled.
struct ROpened {
    std::string Folder;
    std::string FileName;
};

ROpened OpenChooser(const std::string& xStartFolder, bool xSave) {
    ROpened opened;
    QTimer::singleShot(0, [&opened] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        opened.Folder = dialog->directory().absolutePath().toStdString();
        opened.FileName = dialog->findChild<QLineEdit*>("fileNameEdit")->text().toStdString();
        dialog->reject();
    });
    CQtDialogs dialogs(nullptr);
    CFileChoice choice;
    choice.m_StartFolder = xStartFolder;
    choice.m_Filter = "Template files (*.tpl)|*.tpl";
    EXPECT_EQ(xSave ? dialogs.ChooseFileToSave(choice) : dialogs.ChooseFileToOpen(choice), "");
    return opened;
}

// Told to start in a folder that is not there, Qt's chooser would open in its parent with the
// folder's name as the file name, and Open or Save would make a file of that name.
TEST(FileChooser, StartsInAnExistingFolderAndNeverOffersItsNameAsTheFileName) {
    QTemporaryDir root;
    QDir(root.path()).mkdir("Layouts");
    const std::string missing = ToCp1252(root.filePath("Websites")).value();
    for (bool save : {false, true}) {
        const ROpened there = OpenChooser(ToCp1252(root.filePath("Layouts")).value(), save);
        EXPECT_EQ(there.Folder, root.filePath("Layouts").toStdString());
        EXPECT_EQ(there.FileName, "");
        const ROpened elsewhere = OpenChooser(missing, save);
        EXPECT_EQ(elsewhere.Folder, QDir::homePath().toStdString());
        EXPECT_EQ(elsewhere.FileName, "");
    }
}

// Return presses the default button a yes/no question names: No where Yes would lose what the user
// has, as over a file changed on disk; Yes elsewhere, as the questions have always had it.
TEST(YesNoQuestion, ReturnPressesTheButtonNamedItsDefault) {
    for (const EDefaultButton given : {EDefaultButton::Yes, EDefaultButton::No}) {
        QMessageBox::StandardButton named = QMessageBox::NoButton;
        QTimer::singleShot(0, [&named] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            named = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Return);
        });
        const bool yes = CQtDialogs(nullptr).AskYesNo("Save anyway?", "Warning", given);
        EXPECT_EQ(yes, given == EDefaultButton::Yes);
        EXPECT_EQ(named, given == EDefaultButton::Yes ? QMessageBox::Yes : QMessageBox::No);
    }
}

} // namespace
