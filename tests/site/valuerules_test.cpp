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
    EXPECT_EQ(ReadInteger("00000000000000000000042"), 42);
    for (const char* beyond : {"2147483648", "-2147483649", "99999999999999999999999999"})
        EXPECT_FALSE(ReadInteger(beyond)) << beyond;
}

TEST(IsIdentifier, AcceptsOneWordOnly) {
    EXPECT_TRUE(IsIdentifier("img_2"));
    EXPECT_FALSE(IsIdentifier(""));
    EXPECT_FALSE(IsIdentifier("two words"));
    EXPECT_FALSE(IsIdentifier("a-b"));
    EXPECT_FALSE(IsIdentifier("caf\xE9"));
}

TEST(IsColorValue, AcceptsWhatTheProjectFileReadsBack) {
    EXPECT_TRUE(IsColorValue("#a0B1c2"));
    EXPECT_TRUE(IsColorValue("white"));
    EXPECT_TRUE(IsColorValue("clWhite"));
    EXPECT_FALSE(IsColorValue("#FFF"));
    EXPECT_FALSE(IsColorValue("#GGGGGG"));
    EXPECT_FALSE(IsColorValue("light blue"));
    EXPECT_FALSE(IsColorValue(""));
}

} // namespace
