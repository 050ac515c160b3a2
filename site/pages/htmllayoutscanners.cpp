// The scanners of the layout grammar: blanks and line ends ignored before a token, the
// literals of the constructs, words, and the skip scanner that passes over plain text up
// to the next construct.

#include "site/pages/htmllayoutparser.h"
#include "site/pages/htmllayoutsymbols.h"

#include <iterator>

namespace loom {

namespace {

// The alternatives are tried in the order written at one position, so a fixed placeholder
// wins over the bare "<!-- ###".
const char* const kSkipPattern = "(<!-- ### CONTENT ### -->)|(<!-- ### DESCRIPTION ### -->)|"
                                 "(<!-- ### FONTS ### -->)|(<!-- ### HEADER ### -->)|"
                                 "(<!-- ### KEYWORDS ### -->)|(<!-- ### LEFT MENU ### -->)|"
                                 "(<!-- ### PAGE TITLE ### -->)|(<!-- ### SITE TITLE ### -->)|"
                                 "(<!-- ###)|(\\{)|(\\z)";
const char* const kSkipGroups = "1, 15, 2, 11, 3, 13, 4, 10, 5, 12, 6, 14, 7, 9, 8, 8, 9, 16, 10, 20, 11, 1";

struct RLookAheadState {
    bool literals;        ///< uses the literal scanner
    bool words;           ///< uses the pattern scanner of words
    const char* expected; ///< token ids; null for none
    const char* runTime;  ///< run-time token ids; null for none
};

const RLookAheadState s_States[] = {
    {true, false, "8-16, 20", nullptr}, // 0: a construct
    {false, true, "17, 18", "17"},      // 1: behind "<!-- ###"
    {true, false, "19", nullptr},       // 2: the closing "### -->"
    {false, false, nullptr, nullptr},   // 3: only the end of the text; the follow states decide
    {true, false, "2, 17", "17"},       // 4: behind "{"
    {true, false, "21", nullptr},       // 5: the closing "}"
};

static_assert(std::size(s_States) == CHtmlLayoutParser::kLookAheadStates);

} // namespace

void CHtmlLayoutParser::CreateScanners() {
    SetSymbolLookup(&GetHtmlLayoutSymbol);
    AddIgnoreScanner("\t\n\r ", false);
    AddLiteralScanner(false, 0);
    AddLiteralTokens(0, "8-16, 19-21");
    AddRegexScanner("\\A((\\w+))", false, true);
    AddRegexGroups(0, "2, 18");
    AddSkipScanner(kSkipPattern, hlSkip, false, true, false);
    AddSkipGroups(0, kSkipGroups);
    for (int i = 0; i < kLookAheadStates; ++i) {
        const RLookAheadState& state = s_States[i];
        MakeStateScanner(i, false, true, false, 0, state.literals ? 0 : -1, state.words ? 0 : -1, -1);
        if (state.expected) AddExpectedTokens(i, state.expected);
        if (state.runTime) AddDynamicTokenIds(i, state.runTime);
    }
}

} // namespace loom
