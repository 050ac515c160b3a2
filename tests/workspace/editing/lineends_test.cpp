/*
 * Tests WithCrLf, which writes each lone LF, lone CR and CRLF as CRLF and leaves every other byte
 * as it was.
 */
#include "workspace/editing/lineends.h"

#include <gtest/gtest.h>

namespace {

struct RLineEndCase {
    std::string_view Text;
    std::string_view Expected;
};

TEST(WithCrLf, WritesEveryKindOfLineEndAsCrLf) {
    // CR then LF is one line end, but LF then CR is two, so "\n\r" gives two CRLFs.
    const RLineEndCase cases[] = {
        {"", ""},
        {"no line end", "no line end"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"\r\r\n", "\r\n\r\n"},
        {"\n\r", "\r\n\r\n"},
        {"\r\n\n\r\r\n", "\r\n\r\n\r\n\r\n"},
        {"x\x1Ay\xE4\n", "x\x1Ay\xE4\r\n"},
        {std::string_view("nul\0byte\n", 9), std::string_view("nul\0byte\r\n", 10)},
    };
    for (const RLineEndCase& c : cases)
        EXPECT_EQ(WithCrLf(c.Text), c.Expected) << testing::PrintToString(std::string(c.Text));
}

} // namespace
