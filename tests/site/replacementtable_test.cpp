/*
 * Tests the table of search texts and replacements: which entries AddReplacement and
 * SetReplacementRow refuse, how the two change flags move, and how the [REPLACEMENTS] section is
 * written and read. Search texts are written raw and replacements with C-style escapes. Only
 * search texts that a raw line can give back are therefore accepted, and reading expands escapes
 * in replacements alone.
 */
#include "site/model/replacementtable.h"

#include "sectiontrees.h"

#include <gtest/gtest.h>

namespace {

TEST(CReplacementTable, WritesRawSearchTextsAndLiteralReplacements) {
    CReplacementTable table;
    // The replacement's CR, LF, tab, quotes and backslash become escapes, while the backslash in
    // the search text is written as it is.
    ASSERT_TRUE(table.AddReplacement("a\\b", "x\r\ny\t\"q\"\\"));
    ASSERT_TRUE(table.AddReplacement("esc", std::string("\x1b"
                                                        "1\xE4",
                                                        3)));
    // The ESC byte is written as the three-digit octal \033, so the following digit 1 is not read
    // as part of the escape; the byte \xE4 is written raw.
    EXPECT_EQ(Section(table), "[REPLACEMENTS]\r\nSEARCH_FOR =a\\b\r\nREPLACE_BY =x\\r\\ny\\t\\\"q\\\"\\\\\r\n"
                              "SEARCH_FOR =esc\r\nREPLACE_BY =\\0331\xE4\r\n\r\n");
}

TEST(CReplacementTable, EscapesWhatTheReaderWouldSkipAtTheStart) {
    CReplacementTable table;
    table.AddReplacement("a", "  two blanks");
    table.AddReplacement("b", "//not a comment");
    table.AddReplacement("c", "/single");
    // Only the first of two leading blanks is escaped, as \040. Only a leading "//" gets its first
    // slash escaped, as \057, while a single leading slash stays.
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
    // Case is ignored for these high bytes too, but \xD7 and \xF7 are not treated as a case pair,
    // so both rows below are kept. An empty search text is accepted.
    EXPECT_TRUE(table.AddReplacement("\xC4rger", "x"));
    EXPECT_FALSE(table.AddReplacement("\xE4RGER", "y"));
    EXPECT_TRUE(table.AddReplacement("\x8Akoda \x9F", "s"));
    EXPECT_FALSE(table.AddReplacement("\x9AKODA \xFF", "t"));
    EXPECT_TRUE(table.AddReplacement("2\xD7"
                                     "3",
                                     "times"));
    EXPECT_TRUE(table.AddReplacement("2\xF7"
                                     "3",
                                     "divided"));
    EXPECT_TRUE(table.AddReplacement("", ""));
    ASSERT_EQ(table.Count(), 6u);
    // A refused addition leaves the earlier row untouched.
    EXPECT_EQ(table.Row(0).Replacement, "first");
}

TEST(CReplacementTable, RefusesSearchTextsTheSectionCannotGiveBack) {
    CReplacementTable table;
    // A leading blank or tab, a leading "//", a CR or an LF cannot come back from a raw search
    // line, so each is refused.
    for (const char* search : {" lead", "\tlead", "//x", "a\nb", "a\rb"})
        EXPECT_FALSE(table.AddReplacement(search, "r")) << search;
    EXPECT_EQ(table.Count(), 0u);
    // Refused additions leave the table unmodified.
    EXPECT_FALSE(table.m_Modified);
    EXPECT_TRUE(table.AddReplacement("a/b", "r"));
    // SetReplacementRow applies the same refusal and keeps the old search text.
    EXPECT_FALSE(table.SetReplacementRow(0, "//c", "r"));
    EXPECT_EQ(table.Row(0).Search, "a/b");
}

TEST(CReplacementTable, ChangesSetBothFlagsButEmptyingDoesNot) {
    CReplacementTable table;
    table.AddReplacement("a", "1");
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    table.m_Modified = table.m_Changed = false;
    // Changing row 0 to "A" is allowed because a row is not compared with its own old text.
    EXPECT_TRUE(table.SetReplacementRow(0, "A", "2"));
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    table.m_Modified = table.m_Changed = false;
    // Empty clears the rows without raising either flag, whereas ClearRows raises both.
    table.Empty();
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.m_Modified || table.m_Changed);
    table.AddReplacement("a", "1");
    table.AddReplacement("b", "2");
    table.RemoveRow(0);
    EXPECT_EQ(table.Row(0).Search, "b");
    table.m_Modified = table.m_Changed = false;
    table.ClearRows();
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
}

TEST(CReplacementTable, ReadsEntriesExpandingTheReplacementsOnly) {
    const Node section = NewSection("[REPLACEMENTS]");
    AddNode(section, "REPLACEMENT", {{"SEARCH_FOR", "a\\b"}, {"REPLACE_BY", "x\\r\\ny\\\\"}});
    // This entry repeats the first one ignoring case and is dropped. The entry without keys below
    // still gives a row, with empty texts.
    AddNode(section, "REPLACEMENT", {{"SEARCH_FOR", "A\\B"}, {"REPLACE_BY", "dropped"}});
    AddNode(section, "REPLACEMENT");
    CReplacementTable table;
    ReadSection(table, section);
    ASSERT_EQ(table.Count(), 2u);
    EXPECT_EQ(table.Row(0).Search, "a\\b");
    EXPECT_EQ(table.Row(0).Replacement, "x\r\ny\\");
    EXPECT_EQ(table.Row(1).Search, "");
    EXPECT_EQ(table.Row(1).Replacement, "");
    EXPECT_TRUE(table.m_Changed);
}

TEST(CReplacementTable, ReadingAnEscapeAbove255Throws) {
    const Node section = NewSection("[REPLACEMENTS]");
    // \x100 is 256, one more than a byte holds, so reading fails with an exception.
    AddNode(section, "REPLACEMENT", {{"SEARCH_FOR", "a"}, {"REPLACE_BY", "\\x100"}});
    CReplacementTable table;
    EXPECT_THROW(ReadSection(table, section), std::exception);
}

TEST(CReplacementTable, EveryReplacementReadsBack) {
    std::string everyByte;
    // Bytes 1 to 255; the zero byte is left out.
    for (int c = 1; c < 256; ++c)
        everyByte += static_cast<char>(c);
    CReplacementTable table;
    // Each key is "k" plus the row count so far, which keeps the search texts distinct.
    for (const std::string& replacement :
         {everyByte, std::string(" lead"), std::string("\tlead"), std::string("//x"), std::string("/ /"),
          std::string("\x1b"
                      "1"),
          std::string("end \\"), std::string()})
        ASSERT_TRUE(table.AddReplacement("k" + std::to_string(table.Count()), replacement));
    // A search text with a backslash, quotes and an inner "//" must come back unchanged as well.
    table.AddReplacement("a\\b \"q\" //c", "v");
    CReplacementTable back;
    ReadSection(back, ParsedSection("[REPLACEMENTS]", Section(table)));
    ASSERT_EQ(back.Count(), table.Count());
    for (std::size_t i = 0; i < table.Count(); ++i) {
        EXPECT_EQ(back.Row(i).Search, table.Row(i).Search);
        EXPECT_EQ(back.Row(i).Replacement, table.Row(i).Replacement) << i;
    }
}

} // namespace
