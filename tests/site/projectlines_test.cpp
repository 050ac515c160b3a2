/*
 * Tests the low-level project-file line helpers: WriteKey and WriteLine on the writing side,
 * ReadNumber and ReadFlag on the reading side.
 */
#include "site/projectfile/projectlines.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace {

TEST(WriteKey, EndsWithCrLfAndBlanksOutLineBreaks) {
    std::ostringstream out;
    WriteKey(out, "KEY", "a\r\nb\nc\rd");
    WriteKey(out, "EMPTY", "");
    WriteKey(out, "SEARCH_FOR", "x", " =");
    WriteLine(out);
    // "\r\n" turns into two blanks and each lone "\n" or "\r" into one. A given separator " ="
    // replaces the default " = ".
    EXPECT_EQ(out.str(), "KEY = a  b c d\r\nEMPTY = \r\nSEARCH_FOR =x\r\n\r\n");
}

struct NumberCase {
    const char* Text;
    int Number;
    bool Flag;
};

void PrintTo(const NumberCase& xCase, std::ostream* xOut) {
    *xOut << '"' << xCase.Text << '"';
}

class ReadNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, ReadsDigitsWithoutThrowing) {
    EXPECT_EQ(ReadNumber(GetParam().Text), GetParam().Number);
    EXPECT_EQ(ReadFlag(GetParam().Text), GetParam().Flag);
}

// Leading zeros are read as decimal ("010" gives 10). Text that overflows an int reads as 0, yet
// as a flag it is true, since any nonzero digit sets it.
INSTANTIATE_TEST_SUITE_P(Values, ReadNumberTest,
                         testing::Values(NumberCase{"0", 0, false}, NumberCase{"1", 1, true},
                                         NumberCase{"2", 2, true}, NumberCase{"010", 10, true},
                                         NumberCase{"0000", 0, false}, NumberCase{"", 0, false},
                                         NumberCase{"2147483647", INT_MAX, true},
                                         NumberCase{"99999999999999999999", 0, true},
                                         NumberCase{"00000000000000000000", 0, false}));

} // namespace
