/*
 * Checks that switching the menu or fonts style sheet between inline and external marks the
 * project both modified and changed, and marks the matching table modified without setting its
 * changed flag. Each case first forces the From state, then clears every flag, so only the switch
 * to To is measured. Repeating the same switch returns false and leaves the project unmodified.
 */
#include "workspace/project/externalcss.h"

#include "openprojectfixture.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    EStyleSheet Sheet;
    bool From, To;
};

void PrintTo(const SwitchCase& xCase, std::ostream* xOut) {
    *xOut << (xCase.Sheet == EStyleSheet::Menu ? "menu " : "fonts ") << xCase.From << " to " << xCase.To;
}

class ExternalCss : public OpenProjectTest, public testing::WithParamInterface<SwitchCase> {
protected:
    // The static_cast gives both branches of the conditional the common type CChangeFlags&, so the
    // menu or fonts table can be returned by reference.
    CChangeFlags& Table() {
        CSiteTables& tables = m_Open.m_Project.m_Tables;
        return GetParam().Sheet == EStyleSheet::Menu ? static_cast<CChangeFlags&>(tables.m_Menu)
                                                     : tables.m_Fonts;
    }
};

// The switch is saved with the project and changes every page, so each change marks both.
TEST_P(ExternalCss, EachSwitchMarksTheProject) {
    const SwitchCase& c = GetParam();
    SetExternalCss(m_Open, c.Sheet, c.From, m_Dialogs);
    m_Open.m_Project.ResetModified();
    // Cleared here, so the later check shows that the switch itself never sets the table's changed
    // flag.
    Table().m_Changed = false;
    EXPECT_TRUE(SetExternalCss(m_Open, c.Sheet, c.To, m_Dialogs));
    EXPECT_EQ(UsesExternalCss(m_Open, c.Sheet), c.To);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Changed());
    EXPECT_TRUE(Table().m_Modified);
    EXPECT_FALSE(Table().m_Changed);
    m_Open.m_Project.ResetModified();
    EXPECT_FALSE(SetExternalCss(m_Open, c.Sheet, c.To, m_Dialogs));
    EXPECT_FALSE(Modified());
}

INSTANTIATE_TEST_SUITE_P(Switches, ExternalCss,
                         testing::Values(SwitchCase{EStyleSheet::Menu, false, true},
                                         SwitchCase{EStyleSheet::Menu, true, false},
                                         SwitchCase{EStyleSheet::Fonts, false, true},
                                         SwitchCase{EStyleSheet::Fonts, true, false}));

} // namespace
