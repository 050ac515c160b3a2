/*
 * Checks the two buttons that switch a style table between its own settings and the external style
 * sheet, and how each click marks the project as modified and changed.
 */
#include "workspace/builders/styleswitches.h"

#include <gtest/gtest.h>

namespace {

class StyleSwitchesTest : public testing::Test {
protected:
    void SetUp() override { m_Project.ResetModified(); }

    CProjectState m_Project;
    // Declared after m_Project so that it binds to a project already constructed.
    CFontTable& m_Fonts = m_Project.m_Tables.m_Fonts;
};

} // namespace

TEST_F(StyleSwitchesTest, SwitchingToTheExternalStyleSheetMarksTheProject) {
    m_Fonts.m_Changed = false;
    ClickExternalButton(m_Project, m_Fonts, m_Fonts.m_UseExternalCss);
    EXPECT_TRUE(m_Fonts.m_UseExternalCss);
    EXPECT_TRUE(m_Project.m_Modified && m_Project.m_Changed);
    EXPECT_FALSE(m_Fonts.m_Changed); // taken over by the project
}

TEST_F(StyleSwitchesTest, TheDialogButtonFirstSwitchesBackWithoutOpeningTheDialog) {
    CMenuSettings& menu = m_Project.m_Tables.m_Menu;
    menu.m_UseExternalCss = true;
    // While the external sheet is in use, the first click only switches back and returns false, so
    // the dialog stays shut. The second click returns true and changes nothing.
    EXPECT_FALSE(ClickDialogButton(m_Project, menu, menu.m_UseExternalCss));
    EXPECT_FALSE(menu.m_UseExternalCss);
    EXPECT_TRUE(m_Project.m_Modified && m_Project.m_Changed);

    m_Project.ResetModified();
    menu.m_Changed = false;
    EXPECT_TRUE(ClickDialogButton(m_Project, menu, menu.m_UseExternalCss));
    EXPECT_FALSE(m_Project.m_Modified || m_Project.m_Changed);
}

TEST_F(StyleSwitchesTest, ClickingTheExternalButtonAgainChangesNothing) {
    m_Fonts.m_UseExternalCss = true;
    m_Fonts.m_Changed = false;
    ClickExternalButton(m_Project, m_Fonts, m_Fonts.m_UseExternalCss);
    EXPECT_FALSE(m_Project.m_Modified || m_Project.m_Changed);
}
