/*
 * Builds the parser's syntax-error messages from token records: a shared found part names the
 * look-ahead token, and each message adds its own ending. The incomplete-input banner is built
 * once, on first use, and reused afterwards.
 */
#include "runtime/CLW_SyntaxError.h"

#include "support/text/number.h"

namespace loom {

namespace {

std::string NameOf(const symbol<char>* xSymbol) {
    return xSymbol->name ? std::string(xSymbol->name) : std::string();
}

// The frame, blank and sentence lines are each 65 characters with their line feed, so the banner
// is 2 + 5 × 65 = 327 characters.
std::string BuildBanner() {
    const std::string frame = "  " + std::string(62, 'X') + "\n";
    const std::string blank = "  XX" + std::string(58, ' ') + "XX\n";
    const std::string sentence = "  XX   An error occurred. The transformation is incomplete!   XX\n";
    return "\n\n" + frame + blank + sentence + blank + frame;
}

} // namespace

std::string FoundPart(const symbol<char>* xFound) {
    return xFound ? NameOf(xFound) + " found; " : std::string();
}

std::string ExpectedText(const symbol<char>* xFound, const symbol<char>* xExpected) {
    return FoundPart(xFound) + (xExpected ? NameOf(xExpected) : std::string("???")) + " expected";
}

std::string SkipExpectedText(const symbol<char>* xFound, int xSkipId) {
    return FoundPart(xFound) + "SKIP" + IntToString(xSkipId) + " expected";
}

std::string UnexpectedText(const symbol<char>* xFound) {
    return FoundPart(xFound) + "unexpected token";
}

const std::string& IncompleteBanner() {
    static const std::string banner = BuildBanner();
    return banner;
}

} // namespace loom
