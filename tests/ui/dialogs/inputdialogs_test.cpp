// The input dialogs of the replacement table: Tab walks each as it reads.

#include "tests/ui/common/focuschain.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/dialogs/inputdialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

/// The dialog's "&Ok" and "&Cancel" buttons, as they stand from left to right.
std::vector<QWidget*> Buttons(const QDialog& xDialog) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : xDialog.findChild<QDialogButtonBox*>()->buttons())
        buttons.push_back(button);
    std::ranges::sort(buttons, {}, [](const QAbstractButton* xButton) { return xButton->x(); });
    return {buttons.begin(), buttons.end()};
}

/// xFields followed by the dialog's buttons.
std::vector<QWidget*> FieldsThenButtons(const QDialog& xDialog, std::vector<QWidget*> xFields) {
    for (QWidget* button : Buttons(xDialog))
        xFields.push_back(button);
    return xFields;
}

// Fields top to bottom, then the buttons, whatever order the dialog made them in.
TEST(InputDialogsTest, TabWalksTheFieldsTopToBottomThenTheButtons) {
    CScriptedDialogs dialogs;
    CSubstitutionDialog substitution(dialogs);
    // Shown first: the buttons stand where the window shows them only then.
    const std::vector<QWidget*> substitutionChain = TabChain(substitution, substitution.SearchEdit());
    EXPECT_EQ(substitutionChain,
              FieldsThenButtons(substitution, {substitution.SearchEdit(), substitution.SecondEdit()}));

    CLinkDialog link(dialogs);
    const std::vector<QWidget*> linkChain = TabChain(link, link.SearchEdit());
    EXPECT_EQ(linkChain, FieldsThenButtons(
                             link, {link.SearchEdit(), link.SecondEdit(), link.UrlEdit(), link.TargetBox()}));

    CImageDialog image(dialogs);
    const std::vector<QWidget*> imageChain = TabChain(image, image.SearchEdit());
    EXPECT_EQ(imageChain,
              FieldsThenButtons(image, {image.SearchEdit(), image.UrlEdit(), image.SecondEdit(),
                                        image.NumberEdit(0), image.NumberEdit(1), image.NumberEdit(2),
                                        image.AlignBox(), image.NumberEdit(3), image.NumberEdit(4)}));

    CFormattingDialog formatting(dialogs);
    const std::vector<QWidget*> formattingChain = TabChain(formatting, formatting.SearchEdit());
    EXPECT_EQ(formattingChain,
              FieldsThenButtons(formatting, {formatting.SearchEdit(), formatting.SecondEdit(),
                                             formatting.findChild<QToolButton*>()}));
}

} // namespace
