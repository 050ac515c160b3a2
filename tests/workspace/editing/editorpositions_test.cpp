/*
 * Checks Utf8Length, the UTF-8 byte count of one Windows-1252 byte, against the C library's
 * converter. Also checks Utf8Position, which turns a character offset into a byte offset in the
 * text's UTF-8 form.
 */
#include "workspace/editing/editorpositions.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace {

/// The byte in UTF-8 as the C library's converter gives it; empty when it refuses.
std::string LibcUtf8(unsigned char xc) {
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    char in[1] = {static_cast<char>(xc)};
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    return ok ? std::string(out, outPtr) : std::string();
}

} // namespace

TEST(Utf8Length, AgreesWithTheCLibraryForEveryDefinedByte) {
    int compared = 0;
    // Byte 0 is left out, and of the 255 others the converter refuses the five undefined ones,
    // which leaves 250.
    for (int c = 1; c < 256; ++c) {
        const std::string utf8 = LibcUtf8(static_cast<unsigned char>(c));
        if (utf8.empty()) continue;
        EXPECT_EQ(Utf8Length(static_cast<unsigned char>(c)), utf8.size()) << c;
        ++compared;
    }
    EXPECT_EQ(compared, 250); // all but the five undefined bytes
}

TEST(Utf8Length, UndefinedBytesTakeTwo) {
    for (unsigned char c : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(Utf8Length(c), 2u) << int(c);
}

TEST(Utf8Position, CountsTheUtf8BytesBeforeTheOffset) {
    struct Case {
        std::string text;
        std::size_t offset, position;
    };
    // Each byte counts its Utf8Length: in the first case G and r take one byte each and the next
    // two take two each, so offset 4 gives 6. An offset past the end counts the whole text.
    for (const Case& c : {Case{"Gr\xFC\xDF"
                               "e",
                               4, 6},
                          Case{"Gr\xFC\xDF"
                               "e",
                               2, 2},
                          Case{"Gr\xFC\xDF"
                               "e",
                               5, 7},
                          Case{"\x80x", 1, 3}, Case{"a\r\n\xE4\r\nb", 6, 7}, Case{"abc", 0, 0},
                          Case{"\xE4", 9, 2}, Case{"", 3, 0}})
        EXPECT_EQ(Utf8Position(c.text, c.offset), c.position) << c.text << " " << c.offset;
}
