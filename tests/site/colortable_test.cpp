/*
 * Tests the colour table of a project: adding and renaming rows with their checks, the sample text
 * and colour shown for a row, and the modified and changed flags. It also tests writing the
 * [COLORS] section and reading it back through the section helpers.
 */
#include "site/model/colortable.h"

#include "sectiontrees.h"

#include <gtest/gtest.h>

namespace {

// A row is written as CONSTANT, COLOR and COMMENT lines followed by an empty line. The section
// closes with one more empty line.
TEST(CColorTable, WritesRowsInKeyOrderConstantColorComment) {
    CColorTable table;
    EXPECT_TRUE(table.AddColor("new constant", "constant", "white"));
    EXPECT_EQ(Section(table),
              "[COLORS]\r\nCONSTANT = constant\r\nCOLOR = white\r\nCOMMENT = new constant\r\n\r\n\r\n");
}

// With no rows, only the head and the closing empty line remain.
TEST(CColorTable, WritesAnEmptyTableAsHeadAndEmptyLine) {
    EXPECT_EQ(Section(CColorTable()), "[COLORS]\r\n\r\n");
}

// "#FF0000" gives the sample 0x0000FF, with red in the low byte. "clWhite" is kept as the row's
// text, but its sample falls back to clBlack.
TEST(CColorTable, AddedRowShowsItsConstantOnItsColour) {
    CColorTable table;
    table.AddColor("", "bg", "#FF0000");
    table.AddColor("", "unknown", "clWhite");
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    EXPECT_EQ(table.Row(0).SampleText, "bg");
    EXPECT_EQ(table.Row(0).SampleColor, 0x0000FFu);
    EXPECT_EQ(table.Row(1).Color, "clWhite");
    EXPECT_EQ(table.Row(1).SampleColor, clBlack);
}

// A constant containing "-" or a blank is refused, and so is a colour that is short hex or empty.
// A refused add leaves no row and sets no flag. An accepted rename changes Constant but leaves the
// sample text at the old name.
TEST(CColorTable, RefusesConstantsAndColoursTheProjectFileCannotReadBack) {
    CColorTable table;
    EXPECT_FALSE(table.AddColor("", "text-color", "white"));
    EXPECT_FALSE(table.AddColor("", "bg", "#FFF"));
    EXPECT_FALSE(table.AddColor("", "bg", ""));
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.m_Modified);
    table.AddColor("x", "bg", "white");
    EXPECT_FALSE(table.SetNames(0, "y", "b g"));
    EXPECT_TRUE(table.SetNames(0, "y", "bg2"));
    EXPECT_EQ(table.Row(0).Constant, "bg2");
    EXPECT_EQ(table.Row(0).SampleText, "bg");
}

// The flags are cleared first so the pick is seen to set them. 0x000080FF has red 0xFF and green
// 0x80, so it is written as "#FF8000".
TEST(CColorTable, PickedColourSetsValueAndSample) {
    CColorTable table;
    table.AddColor("new constant", "constant", "white");
    table.m_Modified = table.m_Changed = false;
    table.PickColor(0, 0x000080FF);
    EXPECT_EQ(table.Row(0).Color, "#FF8000");
    EXPECT_EQ(table.Row(0).SampleColor, 0x000080FFu);
    EXPECT_EQ(table.Row(0).SampleText,
              "<font name=\"Times New Roman\" size=\"8\" color=\"\">constant</font>");
    // The project file gets the new colour and nothing of the sample.
    EXPECT_EQ(Section(table),
              "[COLORS]\r\nCONSTANT = constant\r\nCOLOR = #FF8000\r\nCOMMENT = new constant\r\n\r\n\r\n");
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
}

// Empty drops the rows without raising the flags. RemoveRow moves later rows up, and ClearRows
// raises both flags.
TEST(CColorTable, EmptyingSetsNoFlagButClearingDoes) {
    CColorTable table;
    table.AddColor("", "a", "red");
    table.m_Modified = table.m_Changed = false;
    table.Empty();
    EXPECT_FALSE(table.m_Modified || table.m_Changed);
    table.AddColor("", "a", "red");
    table.AddColor("", "b", "red");
    table.m_Modified = table.m_Changed = false;
    table.RemoveRow(0);
    EXPECT_EQ(table.Row(0).Constant, "b");
    table.ClearRows();
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
}

// Rows are read in section order, and a missing COMMENT gives an empty explanation. A section of
// npos leaves the table empty.
TEST(CColorTable, ReadsEntriesWithTheirSamples) {
    const Node section = NewSection("[COLORS]");
    AddNode(section, "COLOR", {{"CONSTANT", "bg"}, {"COLOR", "#00FF00"}, {"COMMENT", "back"}});
    AddNode(section, "COLOR", {{"CONSTANT", "fg"}, {"COLOR", "clWhite"}});
    CColorTable table;
    ReadSection(table, section);
    ASSERT_EQ(table.Count(), 2u);
    EXPECT_EQ(table.Row(0).Explanation, "back");
    EXPECT_EQ(table.Row(0).SampleColor, 0x00FF00u);
    EXPECT_EQ(table.Row(1).Color, "clWhite");
    EXPECT_EQ(table.Row(1).Explanation, "");
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    CColorTable none;
    ReadSection(none, Node::npos);
    EXPECT_EQ(none.Count(), 0u);
}

// "//" inside a comment survives the round trip, but a comment that starts with "//" reads back as
// an empty explanation.
TEST(CColorTable, WrittenRowsReadBack) {
    CColorTable table;
    table.AddColor("Page background // light", "bg", "#A0B0C0");
    table.AddColor("// undefined", "bg", "white");
    CColorTable back;
    ReadSection(back, ParsedSection("[COLORS]", Section(table)));
    ASSERT_EQ(back.Count(), 2u);
    EXPECT_EQ(back.Row(0).Explanation, "Page background // light");
    EXPECT_EQ(back.Row(0).Color, "#A0B0C0");
    EXPECT_EQ(back.Row(1).Constant, "bg");
    EXPECT_EQ(back.Row(1).Explanation, "");
}

} // namespace
