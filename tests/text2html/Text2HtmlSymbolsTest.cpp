#include "text2html/Text2HtmlSymbols.h"

#include <gtest/gtest.h>

#include <string>

namespace loom {
namespace {

TEST(Text2HtmlSymbols, RowIdEqualsIndexUpToTheClosingRecord) {
    for (int id = 0; id <= 47; ++id)
        EXPECT_EQ(GetText2HtmlSymbol(id)->id, id);
    EXPECT_STREQ(GetText2HtmlSymbol(47)->name, "");
    EXPECT_EQ(GetText2HtmlSymbol(47)->groups, 0);
}

TEST(Text2HtmlSymbols, ReservedAndPlaceholderRecords) {
    EXPECT_STREQ(GetText2HtmlSymbol(0)->name, "unrecognized");
    EXPECT_STREQ(GetText2HtmlSymbol(0)->text, "");
    EXPECT_EQ(GetText2HtmlSymbol(0)->groups, 0);
    const symbol<char>* replacement = GetText2HtmlSymbol(42);
    EXPECT_STREQ(replacement->name, "REPLACEMENT");
    EXPECT_STREQ(replacement->text, "{DYNAMIC}");
    EXPECT_TRUE(replacement->literal);
    EXPECT_EQ(GetText2HtmlSymbol(42), replacement);
}

struct SymbolRow {
    int id;
    const char* name;
    bool literal;
    int groups;
    const char* text;
};

void PrintTo(const SymbolRow& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

class Text2HtmlSymbolRows : public testing::TestWithParam<SymbolRow> {};

TEST_P(Text2HtmlSymbolRows, MatchTheTable) {
    const SymbolRow& row = GetParam();
    const symbol<char>* record = GetText2HtmlSymbol(row.id);
    EXPECT_STREQ(record->name, row.name);
    EXPECT_EQ(record->literal, row.literal);
    EXPECT_EQ(record->groups, row.groups);
    EXPECT_STREQ(record->text, row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, Text2HtmlSymbolRows,
    testing::Values(
        SymbolRow{1, "EOF", false, 1, "\\z"},
        SymbolRow{8, "EMPTY_LINE", false, 4, "(\\r?\\n){2,}([ \\t]{3,}(\\r?\\n|\\z))*"},
        SymbolRow{14, "SKIP14", false, 1, ""}, SymbolRow{28, ".", true, 1, "."},
        SymbolRow{38, "HTML_KEY_CHAR", false, 1, "[<>&\"]"},
        SymbolRow{39, "HTML_SPECIAL_CHAR", false, 1, "[\\xa0-\xFF]"},
        SymbolRow{43, "BOLD", false, 2,
                  "([0-9A-Za-z\xC0\xD6\xD9-\xF6\xF9-\xFF][-!-,/:;<=>?@\\[\\\\\\]\\^_`{|}~]?[ ]){2,}"},
        SymbolRow{44, "EXTERNAL_URL", false, 7,
                  "(((file|https?|ftp)://)|www.)([-\\w]+\\.)+[-[:alnum:]]+(:\\d+)?(/|[?/][^[:space:]<>\"]*"
                  "[^[:space:]<>\".,;:!?])?"},
        SymbolRow{46, "EMAIL", false, 2, "[\\w\\.-]+@([\\w-]+\\.)+[a-zA-Z]{2,}"}),
    [](const testing::TestParamInfo<SymbolRow>& xInfo) { return "Id" + std::to_string(xInfo.param.id); });

TEST(Text2HtmlNames, ProductionNamesByNumber) {
    EXPECT_STREQ(GetText2HtmlProductionName(0), "Text2Html");
    EXPECT_STREQ(GetText2HtmlProductionName(2), "Content");
    EXPECT_STREQ(GetText2HtmlProductionName(20), "hasHeader_Indented");
    EXPECT_STREQ(GetText2HtmlProductionName(31), "SplitListItem");
    EXPECT_STREQ(GetText2HtmlProductionName(32), "");
}

TEST(Text2HtmlNames, ElementNamesByNumber) {
    EXPECT_STREQ(GetText2HtmlElementName(0), "EOF");
    EXPECT_STREQ(GetText2HtmlElementName(3), "EXIT ERROR");
    EXPECT_STREQ(GetText2HtmlElementName(5), "Sem0_of_Text2Html");
    EXPECT_STREQ(GetText2HtmlElementName(139), "Alt0_of_Link");
    EXPECT_STREQ(GetText2HtmlElementName(142), "Sem0_of_SplitListItem");
    EXPECT_STREQ(GetText2HtmlElementName(143), "");
}

} // namespace
} // namespace loom
