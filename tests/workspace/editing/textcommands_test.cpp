/*
 * Tests three text commands: MakeBold puts a blank after each character but CR and LF, UnBold
 * deletes plain blanks only, and Capitalize upper-cases ASCII a to z only.
 */
#include "workspace/editing/textcommands.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::string in, out;
};

} // namespace

TEST(MakeBold, SpacesEveryCharacterButLineEnds) {
    // A tab is a character too, so "a\tb" gains a blank after each of its three bytes.
    for (const Case& c : {Case{"ab", "a b "}, Case{"Hello", "H e l l o "}, Case{"", ""},
                          Case{"a b", "a   b "}, Case{"a\tb", "a \t b "}, Case{"\xE4\xDF", "\xE4 \xDF "},
                          Case{"ab\r\ncd", "a b \r\nc d "}, Case{"a\nb", "a \nb "}, Case{"a\rb", "a \rb "},
                          Case{"\r\n\r\n", "\r\n\r\n"}, Case{"x\r\n", "x \r\n"}})
        EXPECT_EQ(MakeBold(c.in), c.out) << c.in;
}

TEST(UnBold, RemovesBlanksOnly) {
    for (const Case& c : {Case{"a b ", "ab"}, Case{"a\tb", "a\tb"}, Case{"  ", ""}, Case{"", ""},
                          Case{"a b \r\nc d ", "ab\r\ncd"}, Case{"\xA0x", "\xA0x"}})
        EXPECT_EQ(UnBold(c.in), c.out) << c.in;
}

TEST(UnBold, UndoesMakeBold) {
    // Only texts without blanks come back whole, since UnBold also deletes blanks the text had.
    for (const std::string text : {"ab", "Hello", "ab\r\ncd", "\xE4-\x80"})
        EXPECT_EQ(UnBold(MakeBold(text)), text) << text;
}

TEST(Capitalize, UpperCasesAsciiLettersOnly) {
    // The literals are split after \xDF and \xE4 so the hex escape does not take in the letters
    // after it.
    for (const Case& c : {Case{"stra\xDF"
                               "e",
                               "STRA\xDF"
                               "E"},
                          Case{"\xE4"
                               "bc",
                               "\xE4"
                               "BC"},
                          Case{"az AZ 09 {`@[", "AZ AZ 09 {`@["}, Case{"\xFF\xE9\x9A", "\xFF\xE9\x9A"},
                          Case{"a\r\nb", "A\r\nB"}, Case{"", ""}})
        EXPECT_EQ(Capitalize(c.in), c.out) << c.in;
}
