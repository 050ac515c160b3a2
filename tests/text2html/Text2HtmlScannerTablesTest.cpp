#include "text2html/Text2HtmlScannerTables.h"

#include "text2html/Text2HtmlSymbols.h"
#include "text2html/Text2HtmlTokens.h"

#include <gtest/gtest.h>

namespace loom::text2html {
namespace {

TEST(CombineTokens, AnchoredAlternativesStartAtGroupTwo) {
    const CombinedExpression combined = CombineTokens({T_DIGIT, T_EOL}, true);
    EXPECT_EQ(combined.pattern, "\\A((\\d)|(\\r?\\n))");
    EXPECT_EQ(FormatGroupPairs(combined.groups), "2, 19, 3, 7");
}

TEST(CombineTokens, UnanchoredAlternativesStartAtGroupOne) {
    const CombinedExpression combined = CombineTokens({T_EMPTY_LINE, T_EOL}, false);
    EXPECT_EQ(combined.pattern, std::string("(") + GetText2HtmlSymbol(T_EMPTY_LINE)->text + ")|(\\r?\\n)");
    EXPECT_EQ(FormatGroupPairs(combined.groups), "1, 8, 5, 7");
}

TEST(ScannerTables, InlineScannerGroups) {
    const CombinedExpression combined = CombineTokens(RegexScannerTokens()[0], true);
    EXPECT_EQ(FormatGroupPairs(combined.groups), "2, 44, 9, 45, 12, 43, 14, 46, 16, 41, 17, 38, 18, 39, 19, 40, 20, 17");
}

TEST(ScannerTables, CountsAndReferences) {
    ASSERT_EQ(RegexScannerTokens().size(), 35u);
    ASSERT_EQ(SkipScannerDefs().size(), 6u);
    ASSERT_EQ(StateScannerDefs().size(), 38u);
    for (const StateScannerDef& state : StateScannerDefs())
        EXPECT_LT(state.regex, 35);
}

TEST(ScannerTables, StatesThatTheProductionsRelyOn) {
    const auto& states = StateScannerDefs();
    EXPECT_TRUE(states[0].ignore);
    EXPECT_STREQ(states[0].dynamic, "42");
    for (std::size_t i = 1; i < states.size(); ++i) {
        EXPECT_FALSE(states[i].ignore) << i;
        EXPECT_STREQ(states[i].dynamic, "") << i;
    }
    EXPECT_EQ(states[17].regex, -1);
    EXPECT_STREQ(states[17].expected, "2");
    EXPECT_EQ(states[22].regex, -1);
    EXPECT_STREQ(states[22].expected, "27, 29-31");
    EXPECT_EQ(states[31].regex, 22);
    EXPECT_EQ(SkipScannerDefs()[5].skipId, T_SKIP25);
}

} // namespace
} // namespace loom::text2html
