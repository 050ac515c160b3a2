/*
 * Writes the project file's CR LF lines and key lines, and reads numbers and flags so that odd
 * text never fails.
 */
#include "site/projectfile/projectlines.h"

#include "site/model/valuerules.h"

void WriteLine(std::ostream& xOut, std::string_view xText) {
    xOut << xText << "\r\n";
}

void WriteKey(std::ostream& xOut, std::string_view xKey, std::string_view xValue,
              std::string_view xSeparator) {
    xOut << xKey << xSeparator;
    for (char c : xValue)
        xOut << ((c == '\r' || c == '\n') ? ' ' : c);
    xOut << "\r\n";
}

const char* FlagText(bool xFlag) {
    return xFlag ? "1" : "0";
}

int ReadNumber(std::string_view xText) {
    return ReadInteger(xText).value_or(0);
}

bool ReadFlag(std::string_view xText) {
    // A text such as "10" or "007" is true; "0", "00" and empty text are false.
    return xText.find_first_of("123456789") != std::string_view::npos;
}
