#include "workspace/editing/textcommands.h"

#include <algorithm>

namespace {

bool IsLineEnd(char xc) {
    return xc == '\r' || xc == '\n';
}

} // namespace

std::string MakeBold(const std::string& xSelection) {
    std::string bold;
    bold.reserve(2 * xSelection.size());
    for (char c : xSelection) {
        bold += c;
        // A blank after a line end would start a line of one blank, which the converter
        // reads as the end of a formatted region.
        if (!IsLineEnd(c)) bold += ' ';
    }
    return bold;
}

std::string UnBold(const std::string& xSelection) {
    std::string plain = xSelection;
    std::erase(plain, ' ');
    return plain;
}

std::string Capitalize(const std::string& xSelection) {
    std::string upper = xSelection;
    std::ranges::transform(upper, upper.begin(),
                           [](char xc) { return xc >= 'a' && xc <= 'z' ? xc - 'a' + 'A' : xc; });
    return upper;
}
