#pragma once

#include <ostream>
#include <string_view>

/// Writes the text in double quotes as C literal text: quotes, backslashes, line breaks and tabs
/// escaped, other control bytes and bytes above 126 as \xNN, so that a test case's printed
/// parameter stays one line of ASCII whatever Windows-1252 text it holds.
inline void PrintQuoted(std::string_view xText, std::ostream* xOut) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    *xOut << '"';
    for (const char c : xText) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            *xOut << '\\' << c;
        else if (c == '\n')
            *xOut << "\\n";
        else if (c == '\r')
            *xOut << "\\r";
        else if (c == '\t')
            *xOut << "\\t";
        else if (code < 32 || code > 126)
            *xOut << "\\x" << kHex[code >> 4] << kHex[code & 15];
        else
            *xOut << c;
    }
    *xOut << '"';
}
