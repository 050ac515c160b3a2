#include "site/replacementtable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string Section(const CReplacementTable& xTable) {
    std::ostringstream out;
    xTable.WriteSection(out);
    return out.str();
}

TEST(CReplacementTable, WritesRawSearchTextsAndLiteralReplacements) {
    CReplacementTable table;
    ASSERT_TRUE(table.AddReplacement("a\\b", "x\r\ny\t\"q\"\\"));
    ASSERT_TRUE(table.AddReplacement("esc", std::string("\x1b"
                                                        "1\xE4",
                                                        3)));
    EXPECT_EQ(Section(table), "[REPLACEMENTS]\r\nSEARCH_FOR =a\\b\r\nREPLACE_BY =x\\r\\ny\\t\\\"q\\\"\\\\\r\n"
                              "SEARCH_FOR =esc\r\nREPLACE_BY =\\0331\xE4\r\n\r\n");
}

TEST(CReplacementTable, EscapesWhatTheReaderWouldSkipAtTheStart) {
    CReplacementTable table;
    table.AddReplacement("a", "  two blanks");
    table.AddReplacement("b", "//not a comment");
    table.AddReplacement("c", "/single");
    EXPECT_EQ(Section(table), "[REPLACEMENTS]\r\nSEARCH_FOR =a\r\nREPLACE_BY =\\040 two blanks\r\n"
                              "SEARCH_FOR =b\r\nREPLACE_BY =\\057/not a comment\r\n"
                              "SEARCH_FOR =c\r\nREPLACE_BY =/single\r\n\r\n");
}

TEST(CReplacementTable, WritesAnEmptyTableAsHeadAndEmptyLine) {
    EXPECT_EQ(Section(CReplacementTable()), "[REPLACEMENTS]\r\n\r\n");
}

TEST(CReplacementTable, RefusesSearchTextsEqualIgnoringCase) {
    CReplacementTable table;
    EXPECT_TRUE(table.AddReplacement("Home", "first"));
    EXPECT_FALSE(table.AddReplacement("HOME", "second"));
    EXPECT_TRUE(table.AddReplacement("\xC4rger", "x"));
    EXPECT_FALSE(table.AddReplacement("\xE4RGER", "y"));
    EXPECT_TRUE(table.AddReplacement("", ""));
    ASSERT_EQ(table.Count(), 3u);
    EXPECT_EQ(table.Row(0).Replacement, "first");
}

TEST(CReplacementTable, RefusesSearchTextsTheSectionCannotGiveBack) {
    CReplacementTable table;
    for (const char* search : {" lead", "\tlead", "//x", "a\nb", "a\rb"})
        EXPECT_FALSE(table.AddReplacement(search, "r")) << search;
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.m_Modified);
    EXPECT_TRUE(table.AddReplacement("a/b", "r"));
    EXPECT_FALSE(table.SetReplacementRow(0, "//c", "r"));
    EXPECT_EQ(table.Row(0).Search, "a/b");
}

TEST(CReplacementTable, ChangesSetBothFlagsButEmptyingDoesNot) {
    CReplacementTable table;
    table.AddReplacement("a", "1");
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    table.m_Modified = table.m_Changed = false;
    EXPECT_TRUE(table.SetReplacementRow(0, "A", "2"));
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    table.m_Modified = table.m_Changed = false;
    table.Empty();
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.m_Modified || table.m_Changed);
    table.AddReplacement("a", "1");
    table.AddReplacement("b", "2");
    table.RemoveReplacement(0);
    EXPECT_EQ(table.Row(0).Search, "b");
    table.m_Modified = table.m_Changed = false;
    table.ClearReplacements();
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
}

} // namespace
