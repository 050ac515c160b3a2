/*
 * Checks the value rules the project reader relies on. ReadInteger takes an optional sign and
 * digits and gives an empty result for any other text or for a number outside the int range.
 * IsIdentifier and IsColorValue classify single names and colour values.
 */
#include "site/model/valuerules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ReadInteger, TakesASignAndRefusesOtherText) {
    EXPECT_EQ(ReadInteger("-12"), -12);
    EXPECT_EQ(ReadInteger("+7"), 7);
    EXPECT_FALSE(ReadInteger("abc"));
    EXPECT_FALSE(ReadInteger("1.5"));
    EXPECT_FALSE(ReadInteger("-"));
    EXPECT_FALSE(ReadInteger(""));
}

TEST(ReadInteger, RefusesANumberBeyondTheIntRange) {
    EXPECT_EQ(ReadInteger("2147483647"), INT_MAX);
    EXPECT_EQ(ReadInteger("-2147483648"), INT_MIN);
    // Leading zeros do not count toward the range: 23 digits that read as 42 are still taken.
    EXPECT_EQ(ReadInteger("00000000000000000000042"), 42);
    for (const char* beyond : {"2147483648", "-2147483649", "99999999999999999999999999"})
        EXPECT_FALSE(ReadInteger(beyond)) << beyond;
}

// A name is one word; a colour is a name, or "#" with six hexadecimal digits.
TEST(ValueRules, NamesAndColoursAreWhatTheProjectFileReadsBack) {
    const struct {
        const char* text;
        bool identifier;
        bool colour;
    } cases[] = {
        {"img_2", true, true},        {"white", true, true},       {"clWhite", true, true},
        {"#a0B1c2", false, true},     {"#FFF", false, false},      {"#GGGGGG", false, false},
        {"light blue", false, false}, {"two words", false, false}, {"a-b", false, false},
        {"caf\xE9", false, false},    {"", false, false},
    };
    // Each text is checked against both rules, so a six-digit hex colour is a colour but not an
    // identifier, and the empty text is neither.
    for (const auto& c : cases) {
        EXPECT_EQ(IsIdentifier(c.text), c.identifier) << c.text;
        EXPECT_EQ(IsColorValue(c.text), c.colour) << c.text;
    }
}

} // namespace
