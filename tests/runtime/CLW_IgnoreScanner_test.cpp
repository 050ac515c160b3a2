/*
 * Checks how far an ignore scanner moves a match's begin over input it may skip, with the
 * skippable input set either by a character set or by a regular expression; one scanner per test
 * serves every case.
 */
#include "runtime/CLW_IgnoreScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

struct IgnoreCase {
    std::string input;
    int moved;
};

// Gives the distance from the input's start to where the scan left m_Begin. It also checks that
// Scan answers true just when it moved, and that it leaves m_ScanStart at the start.
int Moved(CLW_IgnoreScanner<char>& xScanner, const std::string& xInput) {
    CLW_Match<char> match;
    match.Reset(xInput.data());
    const bool answer = xScanner.Scan(match, xInput.data() + xInput.size(), false);
    const int moved = static_cast<int>(match.m_Begin - xInput.data());
    EXPECT_EQ(answer, moved > 0) << xInput;
    EXPECT_EQ(match.m_ScanStart, xInput.data());
    return moved;
}

TEST(CLW_IgnoreScanner, SkipsIgnoredCharacters) {
    CLW_IgnoreScanner<char> scanner;
    scanner.SetChars("\t ");
    for (const IgnoreCase& c : std::vector<IgnoreCase>{{"   \tx", 4}, {"x  ", 0}, {"  ", 2}, {"", 0}}) {
        EXPECT_EQ(Moved(scanner, c.input), c.moved) << c.input;
    }
}

TEST(CLW_IgnoreScanner, SetCharsReplacesSet) {
    CLW_IgnoreScanner<char> scanner;
    scanner.SetChars(" ");
    scanner.SetChars("-");
    EXPECT_EQ(Moved(scanner, "--  "), 2);
    EXPECT_EQ(Moved(scanner, " -"), 0);
}

TEST(CLW_IgnoreScanner, ExpressionSkipsToEndOfFirstOccurrence) {
    CLW_IgnoreScanner<char> scanner;
    scanner.SetRegex("[ ]+");
    // The expression skips to the end of its first occurrence wherever it lies: in "ab  cd" the
    // blanks at 2 and 3 put the begin at 4.
    for (const IgnoreCase& c : std::vector<IgnoreCase>{{"  x", 2}, {"ab  cd", 4}, {"abc", 0}}) {
        EXPECT_EQ(Moved(scanner, c.input), c.moved) << c.input;
    }
}

} // namespace
} // namespace loom
