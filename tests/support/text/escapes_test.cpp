/*
 * Checks how C-style escapes are read and written back. ExpandEscapes rewrites a string in place
 * and ExpandEscapesCopy returns a rewritten copy; both must give the same result for every case.
 * An escape whose value exceeds 255 throws CWhatError, and the text is left with that escape
 * dropped. Literal turns bytes into escaped text that ExpandEscapesCopy reads back to the same
 * bytes.
 */
#include "support/text/text.h"
#include "support/whaterror.h"

#include <gtest/gtest.h>

TEST(ExpandEscapes, Cases) {
    struct Case {
        std::string in, out;
    };
    // These cases pin down the reading rules. A trailing backslash vanishes, and an unknown escape
    // gives its own letter ("\\q" gives q, "\\8" gives 8). Octal stops after three digits, so
    // "\\1012" is 0101 = 'A' followed by '2'. Hex takes every digit that follows, leading zeros
    // included. A "\\x" with no digit after it gives a plain x.
    const Case cases[] = {
        {"abc", "abc"},
        {"a\\", "a"},
        {"\\q", "q"},
        {"\\101", "A"},
        {"\\1012", "A2"},
        {"\\8", "8"},
        {"\\7", "\7"},
        {"\\x41", "A"},
        {"\\x041", "A"},
        {"\\X4a", "J"},
        {"\\x00000041", "A"},
        {"\\x", "x"},
        {"\\xg", "xg"},
        {"\\0", std::string(1, '\0')},
        {"\\x0", std::string(1, '\0')},
        {"\\\\n", "\\n"},
        {"\\b\\f\\n\\r\\t\\v", "\b\f\n\r\t\v"},
        {"\\\"\\'\\?", "\"'?"},
        {"\\377", "\xFF"},
        {"\\xff\\xFF", "\xFF\xFF"},
        {"x\\x4", "x\x04"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        // The in-place form runs on a copy, so c.in stays intact for the copy form on the next
        // line.
        ExpandEscapes(text);
        EXPECT_EQ(text, c.out) << c.in;
        EXPECT_EQ(ExpandEscapesCopy(c.in), c.out) << c.in;
    }
}

TEST(ExpandEscapes, ValueAbove255Throws) {
    struct Case {
        std::string in, message, left;
    };
    // Each case names the error and what the text holds after the throw. Escapes before the bad
    // one stay expanded ("aA"), and text after it stays too ("ab", "z"). 0x100000041 cut to 32
    // bits would be 0x41, 'A', yet it must still throw.
    const Case cases[] = {
        {"a\\400b", "octal value is too large", "ab"},
        {"\\n\\777", "octal value is too large", "\n"},
        {"\\x100", "hexadecimal value is too large", ""},
        {"a\\x41\\x10000000000000041", "hexadecimal value is too large", "aA"},
        {"\\x100000041z", "hexadecimal value is too large", "z"},
        {"\\xffffffffffffffffffffffff", "hexadecimal value is too large", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        try {
            ExpandEscapes(text);
            // Reached only when ExpandEscapes returned without throwing.
            ADD_FAILURE() << "no error for " << c.in;
        } catch (const CWhatError& xe) {
            EXPECT_EQ(std::string(xe.what()), c.message) << c.in;
            // The string passed in is changed even though the call threw.
            EXPECT_EQ(text, c.left) << c.in;
        }
    }
}

TEST(ExpandEscapesCopy, LeavesArgumentOnError) {
    const std::string text = "a\\400";
    EXPECT_THROW(ExpandEscapesCopy(text), CWhatError);
    EXPECT_EQ(text, "a\\400");
}

TEST(Literal, Characters) {
    struct Case {
        unsigned char c;
        std::string out;
    };
    // Named control characters get letter escapes. Other bytes below 32 become \x with two
    // lowercase digits. The double quote and backslash are escaped. The single quote, space, 127
    // and bytes above 127 pass through unchanged.
    const Case cases[] = {{'\b', "\\b"}, {'\t', "\\t"}, {'\n', "\\n"},  {'\v', "\\v"}, {'\f', "\\f"},
                          {'\r', "\\r"}, {'"', "\\\""}, {'\\', "\\\\"}, {1, "\\x01"},  {0, "\\x00"},
                          {31, "\\x1f"}, {'\'', "'"},   {' ', " "},     {228, "\xE4"}, {127, "\x7F"}};
    for (const Case& c : cases)
        EXPECT_EQ(Literal(c.c), c.out) << int(c.c);
}

TEST(Literal, Texts) {
    EXPECT_EQ(Literal(std::string("\r\n")), "\\r\\n");
    EXPECT_EQ(Literal(std::string("a\"b\\c")), "a\\\"b\\\\c");
    EXPECT_EQ(Literal(std::string("\x01z")), "\\x01z");
    // A hexadecimal digit behind a control character would be read as part of it.
    EXPECT_EQ(Literal(std::string("\x01"
                                  "a")),
              "\\001a");
    // Three octal digits are always written, so 0x1F becomes 037, and a following '7' cannot join
    // the number because octal stops at three digits.
    EXPECT_EQ(Literal(std::string("\x1F"
                                  "7")),
              "\\0377");
    // The length 2 keeps the NUL in the string. It is written as 000, and the '0' after it stays a
    // separate character.
    EXPECT_EQ(Literal(std::string("\x00"
                                  "0",
                                  2)),
              "\\0000");
    // A letter escape ends on its own, so a following digit needs no change of form.
    EXPECT_EQ(Literal(std::string("\n1")), "\\n1");
}

TEST(Literal, RoundTripsEveryByte) {
    std::string all;
    // The string holds each byte 0 to 255 once, in order.
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(ExpandEscapesCopy(Literal(all)), all);
    for (int c = 0; c < 256; ++c) {
        std::string one(1, static_cast<char>(c));
        EXPECT_EQ(ExpandEscapesCopy(Literal(one)), one) << c;
    }
}

TEST(Literal, RoundTripsControlThenHexDigit) {
    const std::string digits = "0123456789abcdefABCDEF";
    for (int c = 0; c < 32; ++c)
        for (char d : digits) {
            // Each control character is tested both before a hex digit and at the end of the text,
            // so both of its written forms must read back.
            std::string text = {static_cast<char>(c), d, static_cast<char>(c)};
            EXPECT_EQ(ExpandEscapesCopy(Literal(text)), text) << c << " " << d;
        }
}
