/*
 * Streams a CLW_Indent into a string and checks the fill written for its stack of widths.
 */
#include "runtime/CLW_Indent.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string Written(const loom::CLW_Indent<char>& xIndent) {
    std::ostringstream stream;
    stream << xIndent;
    return stream.str();
}

TEST(CLW_Indent, WritesTheFillCharacterOncePerColumnOfTheTopWidth) {
    loom::CLW_Indent<char> indent('-');
    // The last width pushed is the top: with {5, 3} three fill characters are written, not five.
    indent.m_Widths = {5, 3};
    EXPECT_EQ(Written(indent), "---");
}

TEST(CLW_Indent, WritesNothingForAnEmptyStackOrAWidthNotAboveZero) {
    loom::CLW_Indent<char> indent;
    EXPECT_EQ(Written(indent), "");
    for (int width : {0, -2}) {
        indent.m_Widths = {width};
        EXPECT_EQ(Written(indent), "") << width;
    }
}

TEST(CLW_Indent, FillsWithBlanksByDefault) {
    loom::CLW_Indent<char> indent;
    indent.m_Widths = {2};
    EXPECT_EQ(Written(indent), "  ");
}

} // namespace
