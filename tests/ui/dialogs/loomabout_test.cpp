/*
 * Checks the about box: its texts, its title in both languages, Return closing it as accepted, and
 * a screenshot for people to inspect.
 */
#include "tests/ui/common/screenshot.h"
#include "ui/dialogs/loomabout.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// The texts of every label of the box.
QStringList LabelTexts(const TLoomAbout& xBox) {
    QStringList texts;
    for (const QLabel* label : xBox.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

TEST(LoomAboutTest, ShowsNameVersionMakerAndPurpose) {
    TLoomAbout box;
    EXPECT_EQ(TLoomAbout::VersionLine(), "Quillmark: 1.1.2");
    EXPECT_EQ(box.Version(), "Quillmark: 1.1.2");
    EXPECT_EQ(box.windowTitle(), "Info");
    const QStringList texts = LabelTexts(box);
    EXPECT_TRUE(texts.contains("Quillmark"));
    EXPECT_TRUE(texts.contains("Loomwright"));
    EXPECT_TRUE(texts.contains("Builds a small static website from plain text files."));
    // The box has no title-bar close button.
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(LoomAboutTest, ThePurposeIsGermanInGerman) {
    // The language only matters while the box is built; it is set back at once so later tests see
    // English.
    g_eLanguage = eGerman;
    TLoomAbout box;
    g_eLanguage = eEnglish;
    EXPECT_TRUE(
        LabelTexts(box).contains("Erstellt aus einfachen Textdateien eine kleine statische Website."));
    EXPECT_EQ(box.windowTitle(), "Info");
}

TEST(LoomAboutTest, EnterPressesOkAndClosesTheBox) {
    TLoomAbout box;
    box.show();
    // The key only reaches the box once its window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
}

TEST(LoomAboutTest, Screenshot) {
    TLoomAbout box;
    box.show();
    // Only the writing of the file is checked; the image itself is for people to look at.
    EXPECT_FALSE(SaveScreenshot(box, "about").isEmpty());
}

} // namespace
