/*
 * Checks the number conversions. StringToDouble and decimal StringToInt accept only the whole text
 * and throw boost::bad_lexical_cast otherwise. Hex and octal reading in StringToInt is lenient
 * instead: it stops at the first non-digit and clamps large values to INT_MAX.
 */
#include "support/text/number.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <climits>

TEST(StringToDouble, ReadsWholeCNotation) {
    EXPECT_DOUBLE_EQ(StringToDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(StringToDouble("-0.25"), -0.25);
    EXPECT_DOUBLE_EQ(StringToDouble("1e3"), 1000.0);
}

TEST(StringToDouble, RejectsAnythingElse) {
    // Surrounding spaces and a comma as the decimal mark are rejected, not trimmed or converted.
    for (const char* text : {" 1.5", "1.5 ", "1,5", "", "1.5x", "abc"})
        EXPECT_THROW(StringToDouble(text), boost::bad_lexical_cast) << '"' << text << '"';
}

TEST(StringToInt, Cases) {
    struct Case {
        std::string in;
        int out;
    };
    // Empty text gives 0. "0x1G" stops at G and gives 1. "0xFFFFFFFF" clamps to INT_MAX instead of
    // wrapping to -1. A leading 0 means octal, so "017" is 15 and "09" stops at 9, giving 0.
    const Case cases[] = {
        {"", 0},
        {"0", 0},
        {"0x1F", 31},
        {"0X1f", 31},
        {"0X", 0},
        {"0x1G", 1},
        {"0xFFFFFFFF", INT_MAX},
        {"0x7FFFFFFF", INT_MAX},
        {"0x123456789abcdef", INT_MAX},
        {"017", 15},
        {"012", 10},
        {"09", 0},
        {"0.5", 0},
        {"-5", -5},
        {"+7", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"0x-5", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringToInt(c.in), c.out) << c.in;
}

TEST(StringToInt, DecimalMustBeWholeAndInRange) {
    // "2147483648" is INT_MAX + 1, so it is out of range rather than clamped the way hex is.
    for (const char* text : {"12a", " 12", "12 ", "2147483648", "-2147483649", "-", "x"})
        EXPECT_THROW(StringToInt(text), boost::bad_lexical_cast) << '"' << text << '"';
}

TEST(IntToString, Decimal) {
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(1234567), "1234567");
    EXPECT_EQ(IntToString(-2147483648), "-2147483648");
}

TEST(CharToString, OneCharacter) {
    EXPECT_EQ(CharToString('a'), "a");
    EXPECT_EQ(CharToString('\0'), std::string(1, '\0'));
    EXPECT_EQ(CharToString('\xE4'), "\xE4");
}
