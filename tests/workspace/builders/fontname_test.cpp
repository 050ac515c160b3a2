/*
 * Checks two font helpers against tables of cases. PlainFamilyName strips a trailing bracketed
 * foundry from a family name. ChosenFont merges the font a user picked in a dialog into the font
 * stored for the project, taking three fonts: the stored one, the one the dialog was opened with,
 * and the one it returned.
 */
#include "workspace/builders/fontname.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainFamilyName, DropsTheFoundryInBracketsOnly) {
    // A bracket group counts only at the very end and with a name before it. The blank before it
    // is dropped too, as in "Nimbus Sans [URW ]", and of several groups only the last goes.
    const std::pair<const char*, const char*> cases[] = {
        {"Nimbus Roman [urw]", "Nimbus Roman"},
        {"Nimbus Sans [URW ]", "Nimbus Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"Odd [name", "Odd [name"},   // no closing bracket: part of the name
        {"[brackets]", "[brackets]"}, // nothing before the bracket
        {"A [b] [c]", "A [b]"},       // only the last bracket
        {"", ""},
    };
    for (const auto& [family, plain] : cases)
        EXPECT_EQ(PlainFamilyName(family), plain) << family;
}

/// A font of xName, 10 points, bold and italic as given.
CFont Font(const char* xName, bool xBold = false, bool xItalic = false, int xSize = 10) {
    CFont font;
    font.Name = xName;
    font.Size = xSize;
    font.Bold = xBold;
    font.Italic = xItalic;
    return font;
}

TEST(ChosenFont, KeepsWhatTheUserLeftAsShownAndTakesWhatWasChosen) {
    const struct {
        const char* what;
        CFont stored, shown, chosen, expected;
    } cases[] = {
        {"a stand-in left alone, only the size changed", Font("Arial", true), Font("Sans Serif"),
         Font("Sans Serif", false, false, 14), Font("Arial", true, false, 14)},
        {"a family present here, left alone", Font("Arial"), Font("Arial"), Font("Arial"), Font("Arial")},
        {"a family chosen is stored without its foundry", Font("Arial"), Font("Sans Serif"),
         Font("Nimbus Roman [urw]"), Font("Nimbus Roman")},
        {"a stand-in with a foundry, left alone", Font("Times New Roman", false, true),
         Font("Nimbus Roman [urw]"), Font("Nimbus Roman [urw]"), Font("Times New Roman", false, true)},
        {"bold and italic changed by the user", Font("Arial", true, false), Font("Sans Serif"),
         Font("Sans Serif", true, true), Font("Arial", true, true)},
        {"bold taken away by the user", Font("Georgia", true), Font("Georgia", true), Font("Georgia"),
         Font("Georgia")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChosenFont(c.stored, c.shown, c.chosen), c.expected) << c.what;
}

TEST(ChosenFont, TakesTheChosenUnderlineStrikeOutAndColour) {
    CFont chosen = Font("Sans Serif");
    chosen.Underline = true;
    chosen.StrikeOut = true;
    chosen.Color = 0x0000FF;
    const CFont stored = Font("Arial");
    const CFont font = ChosenFont(stored, Font("Sans Serif"), chosen);
    EXPECT_TRUE(font.Underline);
    EXPECT_TRUE(font.StrikeOut);
    EXPECT_EQ(font.Color, 0x0000FFu);
    EXPECT_EQ(font.Name, "Arial");
}

} // namespace
