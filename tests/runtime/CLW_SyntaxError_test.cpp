#include "runtime/CLW_SyntaxError.h"

#include <gtest/gtest.h>

namespace {

const loom::symbol<char> kWord{10, false, "WORD", "\\w+", 1};
const loom::symbol<char> kEol{12, false, "EOL", "\\n", 1};
const loom::symbol<char> kNameless{13, true, nullptr, "x", 1};

TEST(CLW_SyntaxError, WordingOfEachError) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {loom::ExpectedText(&kWord, &kEol), "WORD found; EOL expected"},
        {loom::ExpectedText(&kWord, nullptr), "WORD found; ??? expected"},
        {loom::ExpectedText(nullptr, &kEol), "EOL expected"},
        {loom::ExpectedText(nullptr, nullptr), "??? expected"},
        {loom::SkipExpectedText(&kEol, 25), "EOL found; SKIP25 expected"},
        {loom::UnexpectedText(loom::EofSymbol<char>()), "EOF found; unexpected token"},
        {loom::UnexpectedText(nullptr), "unexpected token"},
        {loom::UnexpectedText(&kNameless), " found; unexpected token"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(CLW_SyntaxError, BannerIsByteExact) {
    const std::string expected = "\n\n"
                                 "  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
                                 "  XX                                                          XX\n"
                                 "  XX   An error occurred. The transformation is incomplete!   XX\n"
                                 "  XX                                                          XX\n"
                                 "  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n";
    EXPECT_EQ(loom::IncompleteBanner(), expected);
    // Two leading newlines plus five lines of 65 bytes each (2 spaces, 62 characters, 1 newline)
    // give 2 + 325 = 327.
    EXPECT_EQ(loom::IncompleteBanner().size(), 327u);
}

} // namespace
