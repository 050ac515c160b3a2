#include "ui/platform/fontcolordialog.h"
#include "workspace/builders/fontname.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <gtest/gtest.h>

namespace {

/// A stored font as the example's tables hold it: a family this machine may well lack.
CFont Stored() {
    CFont font;
    font.Name = "Arial";
    font.Size = 12;
    font.Bold = true;
    font.Color = 0x000080;
    return font;
}

// Changing only the colour or the size keeps the family and its bold face, though the chooser
// shows a stand-in for a family this machine lacks.
TEST(FontColorDialogTest, WhatTheUserLeftAloneKeepsItsStoredValue) {
    CFontColorDialog colour(Stored());
    colour.SetColor(QColor(0xFF, 0x00, 0x00));
    CFont expected = Stored();
    expected.Color = 0x0000FF;
    EXPECT_EQ(colour.Font(), expected);

    CFontColorDialog size(Stored());
    auto* fonts = size.findChild<QFontDialog*>();
    QFont bigger = fonts->currentFont();
    bigger.setPointSize(16);
    fonts->setCurrentFont(bigger);
    expected = Stored();
    expected.Size = 16;
    EXPECT_EQ(size.Font(), expected);
}

TEST(FontColorDialogTest, AChosenFamilyIsStoredByItsName) {
    const QString family = QFontDatabase::families().value(0);
    ASSERT_FALSE(family.isEmpty());
    CFontColorDialog dialog(Stored());
    auto* fonts = dialog.findChild<QFontDialog*>();
    if (fonts->currentFont().family() == family) GTEST_SKIP() << "the stand-in is the first family";
    fonts->setCurrentFont(QFont(family, 12));
    EXPECT_EQ(dialog.Font().Name, PlainFamilyName(family.toStdString()));
}

} // namespace
