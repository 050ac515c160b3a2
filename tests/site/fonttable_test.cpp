/*
 * Tests CFontTable, the ten font rows for h1 to h6, p, li, td and th, and its [FONTS] section as
 * written and read through the sectiontrees.h helpers. Setting a row by tag or by index recomputes
 * the row's example HTML and leaves its sample as it was. A value the file cannot hold is refused
 * and sets no flag. Reading puts the i-th FONT entry into row i whatever its TAG, keeps at most
 * ten entries, and takes the default font from row 6, the p row, when an entry reached it.
 */
#include "site/model/fonttable.h"

#include "sectiontrees.h"

#include <gtest/gtest.h>

namespace {

// Every default row holds Arial with no styles and colour #080000, at sizes falling from 24 for h1
// to 9 for li, td and th, and a final empty line closes the section.
const char* const kDefaultSection = "[FONTS]\r\n"
                                    "TAG = h1\r\nNAME = Arial\r\nSIZE = 24\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "TAG = h2\r\nNAME = Arial\r\nSIZE = 16\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "TAG = h3\r\nNAME = Arial\r\nSIZE = 13\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "TAG = h4\r\nNAME = Arial\r\nSIZE = 12\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "TAG = h5\r\nNAME = Arial\r\nSIZE = 11\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "TAG = h6\r\nNAME = Arial\r\nSIZE = 10\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "TAG = p\r\nNAME = Arial\r\nSIZE = 10\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "TAG = li\r\nNAME = Arial\r\nSIZE = 9\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "TAG = td\r\nNAME = Arial\r\nSIZE = 9\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "TAG = th\r\nNAME = Arial\r\nSIZE = 9\r\nBOLD = 0\r\nITALIC = "
                                    "0\r\nUNDERLINE = 0\r\nCOLOR = #080000\r\n\r\n"
                                    "\r\n";

TEST(CFontTable, WritesTheDefaultRows) {
    EXPECT_EQ(Section(CFontTable()), kDefaultSection);
}

TEST(CFontTable, DefaultRowsHoldTagsSamplesAndExamples) {
    const CFontTable table;
    // A new table starts with both flags set and with the external CSS flag clear.
    ASSERT_EQ(table.Count(), 10u);
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    EXPECT_FALSE(table.m_UseExternalCss);
    EXPECT_EQ(table.Row(7).Tag, "li");
    // The sample is fixed Courier New text for each tag, while the example shows the row's own
    // font.
    EXPECT_EQ(table.Row(1).Sample,
              "<font name=\"Courier New\" size=\"8\" color=\"#080000\">Title<br>*****</font>");
    EXPECT_EQ(table.Row(0).Example, "<font name=\"Arial\" size=\"24\" color=\"#080000\">test string</font>");
}

TEST(MakeSampleHtml, NestsTheStyleTags) {
    // The style tags nest as b, i and u from the outside in around the font element, and each
    // style that is not set is left out.
    EXPECT_EQ(MakeSampleHtml("Arial", 10, true, false, true, "#080000", "test string"),
              "<b><u><font name=\"Arial\" size=\"10\" color=\"#080000\">test string</font></u></b>");
    EXPECT_EQ(MakeSampleHtml("A", 1, true, true, true, "red", "t"),
              "<b><i><u><font name=\"A\" size=\"1\" color=\"red\">t</font></u></i></b>");
}

TEST(CFontTable, ExternalCssLineFollowsTheHead) {
    CFontTable table;
    table.m_UseExternalCss = true;
    // The 33 characters cover the 9 of the head and its CRLF and the 24 of USE_EXTERNAL_FONTS_CSS
    // and its CRLF.
    EXPECT_EQ(Section(table).substr(0, 33), "[FONTS]\r\nUSE_EXTERNAL_FONTS_CSS\r\n");
}

TEST(CFontTable, SetTagFontSetsTheRowOfTheTag) {
    CFontTable table;
    table.m_Modified = table.m_Changed = false;
    EXPECT_TRUE(table.SetTagFont("td", "Verdana", 30, true, false, false, "red"));
    const CFontRow& row = table.Row(8);
    EXPECT_EQ(row.FontName, "Verdana");
    // Row height grows with the size: 30 gives 60 and h1's 24 gives 48, while h4's 12 gives 32.
    EXPECT_EQ(row.RowHeight(), 60);
    EXPECT_EQ(row.Example, "<b><font name=\"Verdana\" size=\"30\" color=\"red\">test string</font></b>");
    EXPECT_EQ(row.Sample, "<font name=\"Courier New\" size=\"8\" color=\"#080000\">table data</font>");
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    EXPECT_EQ(table.Row(0).RowHeight(), 48);
    EXPECT_EQ(table.Row(3).RowHeight(), 32);
}

TEST(CFontTable, RefusesUnknownTagsAndValuesTheFileCannotHold) {
    CFontTable table;
    table.m_Modified = table.m_Changed = false;
    EXPECT_FALSE(table.SetTagFont("div", "Arial", 10, false, false, false, "red"));
    // A negative size is refused here, and the colour #12 is refused below; after both, neither
    // flag is set and the section is still the default.
    EXPECT_FALSE(table.SetTagFont("p", "Arial", -1, false, false, false, "red"));
    EXPECT_FALSE(table.SetFontRow(0, "Arial", 10, false, false, false, "#12"));
    EXPECT_FALSE(table.m_Modified || table.m_Changed);
    EXPECT_EQ(Section(table), kDefaultSection);
}

TEST(CFontTable, DefaultFontComesFromTheParagraphRow) {
    CFontTable table;
    table.TakeDefaultFont();
    EXPECT_EQ(table.m_DefaultFont.Name, "Arial");
    EXPECT_EQ(table.m_DefaultFont.Size, 10);
    // The number 0x000008 matches the written text #080000 with its bytes in the opposite order,
    // and in the same way navy below becomes 0x800000.
    EXPECT_EQ(table.m_DefaultFont.Color, 0x000008u);
    table.SetTagFont("p", "Georgia", 11, false, true, false, "navy");
    table.TakeDefaultFont();
    EXPECT_EQ(table.m_DefaultFont.Name, "Georgia");
    EXPECT_TRUE(table.m_DefaultFont.Italic);
    EXPECT_EQ(table.m_DefaultFont.Color, 0x800000u);
}

// What is typed or ticked in the grid shows in the example at once, as a font chosen does.
TEST(CFontTable, InPlaceEditShowsInTheExample) {
    CFontTable edited;
    CFontTable chosen;
    const CFontRow& row = edited.Row(2);
    // EditRow recomputes the example as SetFontRow does, so row 2 of both tables shows the same
    // example, unlike a fresh table.
    edited.EditRow(2, "Courier", true, true, true);
    EXPECT_EQ(row.FontName, "Courier");
    EXPECT_TRUE(row.Underline);
    ASSERT_TRUE(chosen.SetFontRow(2, "Courier", row.Size, true, true, true, row.Color));
    EXPECT_EQ(row.Example, chosen.Row(2).Example);
    EXPECT_NE(row.Example, CFontTable().Row(2).Example);
}

TEST(CFontTable, EntryISetsRowIWhateverItsTag) {
    const Node section = NewSection("[FONTS]", {{"USE_EXTERNAL_FONTS_CSS", "true"}});
    // The TAG p is ignored: this first entry fills row 0, and row 0 keeps its tag h1. BOLD 2 reads
    // as true.
    AddNode(section, "FONT",
            {{"TAG", "p"},
             {"NAME", "Georgia"},
             {"SIZE", "20"},
             {"BOLD", "2"},
             {"ITALIC", "0"},
             {"UNDERLINE", "1"},
             {"COLOR", "red"}});
    // This entry has no TAG and no NAME, so row 1 gets an empty name. The size 2147483647 is
    // accepted, and the zero-padded ITALIC value reads as true.
    AddNode(section, "FONT",
            {{"SIZE", "2147483647"},
             {"BOLD", "0"},
             {"ITALIC", "00000000000000000001"},
             {"UNDERLINE", "0"},
             {"COLOR", "#123456"}});
    CFontTable table;
    table.m_Modified = table.m_Changed = false;
    ReadSection(table, section);
    EXPECT_TRUE(table.m_UseExternalCss);
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    const CFontRow& h1 = table.Row(0);
    EXPECT_EQ(h1.Tag, "h1");
    EXPECT_EQ(h1.FontName, "Georgia");
    EXPECT_EQ(h1.Size, 20);
    EXPECT_TRUE(h1.Bold && h1.Underline && !h1.Italic);
    EXPECT_EQ(h1.Color, "red");
    EXPECT_EQ(table.Row(1).FontName, "");
    EXPECT_EQ(table.Row(1).Size, 2147483647);
    EXPECT_TRUE(table.Row(1).Italic);
    // Row 2 had no entry, so it keeps its default font and size.
    EXPECT_EQ(table.Row(2).FontName, "Arial");
    EXPECT_EQ(table.Row(2).Size, 13);
    // Only rows 0 and 1 were read, so row 6 was never reached and m_DefaultFont stays a default
    // CFont.
    EXPECT_EQ(table.m_DefaultFont, CFont());
}

TEST(CFontTable, ReadsNoMoreThanTenEntriesAndTakesTheParagraphFont) {
    const Node section = NewSection("[FONTS]");
    for (int i = 0; i < 12; ++i)
        AddNode(section, "FONT",
                {{"NAME", "F" + std::to_string(i)},
                 {"SIZE", std::to_string(10 + i)},
                 {"BOLD", "0"},
                 {"ITALIC", "0"},
                 {"UNDERLINE", "0"},
                 {"COLOR", "black"}});
    CFontTable table;
    table.m_UseExternalCss = true;
    ReadSection(table, section);
    // A section without the USE_EXTERNAL_FONTS_CSS line clears the flag, even though it was set
    // before reading.
    EXPECT_FALSE(table.m_UseExternalCss);
    // Only ten of the twelve entries are kept, so F10 and F11 are dropped and row 9 gets F9.
    EXPECT_EQ(table.Row(9).FontName, "F9");
    // Entry 6 lands in the p row, so F6 at size 16 becomes the default font, and black gives
    // clBlack.
    EXPECT_EQ(table.m_DefaultFont.Name, "F6");
    EXPECT_EQ(table.m_DefaultFont.Size, 16);
    EXPECT_EQ(table.m_DefaultFont.Color, clBlack);
}

TEST(CFontTable, WrittenTableReadsBack) {
    CFontTable table;
    table.m_UseExternalCss = true;
    table.SetTagFont("h2", "Times New Roman", 18, true, true, true, "#102030");
    CFontTable back;
    // The th row of back is changed first, so matching sections after the read show that reading
    // overwrote it.
    back.SetTagFont("th", "Other", 5, true, false, false, "red");
    ReadSection(back, ParsedSection("[FONTS]", Section(table)));
    EXPECT_TRUE(back.m_UseExternalCss);
    EXPECT_EQ(Section(back), Section(table));
    // Only h2 was changed in the written table, so the p row and the default font stay Arial at
    // size 10.
    EXPECT_EQ(back.m_DefaultFont.Name, "Arial");
    EXPECT_EQ(back.m_DefaultFont.Size, 10);
    EXPECT_EQ(back.m_DefaultFont.Color, 0x000008u);
}

} // namespace
