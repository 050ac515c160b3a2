// The scanners of the project grammar as data: one ignored-character scanner (blanks and
// tabs), one literal scanner, seven pattern scanners and 65 look-ahead states.

#include "site/projectfile/websiteparser.h"
#include "site/projectfile/websitesymbols.h"

#include <iterator>

namespace loom {

namespace {

// One pattern scanner: `groups` pairs a capture group number with the token id it yields. In the
// first row, "2, 11, 4, 12" makes group 2 (the run of blanks, tabs and `//` comments) an LC token
// and group 4 (the line break) an EOL token; group 1 only wraps the alternatives.
struct RPatternScanner {
    const char* pattern; ///< anchored at the scan position; alternatives tried in order
    const char* groups;  ///< group, token id pairs
};

// LC, EOL, NUMBER, IDENT, COLOR and ROL, in the combinations the states need.
const RPatternScanner s_Patterns[] = {
    {"\\A((([\\t ]|//[^\\n]*)+)|(\\r?\\n))", "2, 11, 4, 12"},
    {"\\A((\\r?\\n))", "2, 12"},
    {"\\A((\\d+))", "2, 30"},
    {"\\A((([\\t ]|//[^\\n]*)+)|(\\r?\\n)|([^\\r\\n]+))", "2, 11, 4, 12, 5, 53"},
    {"\\A((\\w+))", "2, 34"},
    {"\\A((([\\t ]|//[^\\n]*)+)|(#[[:xdigit:]]{6,6})|(\\r?\\n)|(\\w+))", "2, 11, 4, 36, 5, 12, 6, 34"},
    {"\\A((([\\t ]|//[^\\n]*)+)|(\\r?\\n)|(\\d+))", "2, 11, 4, 12, 5, 30"},
};

// One look-ahead state, the row index being the state number. Rows with pattern -1 consult only
// the literal scanner, and rows with `literals` false consult only their pattern scanner.
struct RLookAheadState {
    bool literals;        ///< uses the literal scanner
    int pattern;          ///< index into s_Patterns, or -1
    const char* expected; ///< token ids; null for none
};

// Row 20 shows how a state combines both scanners. It uses the literals and pattern 5, and expects
// EPS, LC, EOL, IDENT and COLOR (2, 11, 12, 34, 36), which are exactly the groups pattern 5 maps
// plus EPS.
const RLookAheadState s_States[] = {
    {true, 0, "11, 12, 27"},         // 0
    {true, -1, "8, 13"},             // 1
    {true, 0, "11, 12, 54"},         // 2
    {true, -1, "47"},                // 3
    {false, 3, "11, 12, 53"},        // 4
    {true, -1, "52"},                // 5
    {true, -1, "37"},                // 6
    {true, -1, "46"},                // 7
    {true, -1, "13"},                // 8
    {true, 0, "11, 12, 38"},         // 9
    {true, -1, "38"},                // 10
    {false, 1, "12"},                // 11
    {false, 4, "34"},                // 12
    {true, 0, "11, 12, 39"},         // 13
    {true, -1, "40"},                // 14
    {true, -1, "7"},                 // 15
    {true, 0, "11, 12, 14, 15"},     // 16
    {true, 0, "11, 12, 15"},         // 17
    {true, -1, "16"},                // 18
    {true, -1, "17"},                // 19
    {true, 5, "2, 11, 12, 34, 36"},  // 20
    {true, -1, "18"},                // 21
    {false, -1, nullptr},            // 22: only the end of the text; the follow states decide
    {true, 6, "2, 11, 12, 30"},      // 23
    {true, -1, "19"},                // 24
    {true, -1, "20"},                // 25
    {true, -1, "21"},                // 26
    {true, -1, "22"},                // 27
    {true, -1, "48"},                // 28
    {true, -1, "38, 41"},            // 29
    {true, -1, "42"},                // 30
    {true, -1, "43"},                // 31
    {true, -1, "44"},                // 32
    {true, -1, "32"},                // 33
    {true, -1, "45"},                // 34
    {true, -1, "23"},                // 35
    {true, -1, "24"},                // 36
    {true, -1, "9"},                 // 37
    {true, 0, "11, 12, 33"},         // 38
    {true, -1, "33"},                // 39
    {true, 0, "11, 12, 16"},         // 40
    {true, -1, "35"},                // 41
    {true, -1, "26"},                // 42
    {true, 0, "10, 11, 12, 38, 41"}, // 43
    {true, -1, "28"},                // 44
    {true, 0, "11, 12, 38, 41"},     // 45
    {true, -1, "25"},                // 46
    {true, 0, "11, 12, 50"},         // 47
    {true, -1, "50"},                // 48
    {true, -1, "51"},                // 49
    {true, 0, "11, 12, 49"},         // 50
    {true, -1, "49"},                // 51
    {true, 0, "11, 12, 56"},         // 52
    {true, -1, "59"},                // 53
    {true, -1, "55"},                // 54
    {true, -1, "29"},                // 55
    {true, -1, "60"},                // 56
    {true, -1, "61"},                // 57
    {true, -1, "57, 62"},            // 58
    {true, -1, "58"},                // 59
    {true, -1, "62"},                // 60
    {true, -1, "57"},                // 61
    {false, 2, "30"},                // 62
    {true, -1, "31"},                // 63
    {false, 0, "11, 12"},            // 64
};

// CreateScanners loops kLookAheadStates times over this table, so adding or removing a row means
// changing that constant too, or the build fails here.
static_assert(std::size(s_States) == CWebSiteParser::kLookAheadStates);

// Every token id from 7 to 62 except 11, 12, 30, 34, 36 and 53. Those six (LC, EOL, NUMBER, IDENT,
// COLOR, ROL) are the ids the pattern scanners produce instead.
const char* const s_LiteralTokens = "7-10, 13-29, 31-33, 35, 37-52, 54-62";

} // namespace

// Registration runs in a fixed order: the symbol lookup, the scanner for blanks and tabs, literal
// scanner 0 with its token ranges, the pattern scanners in table order, then one state scanner per
// look-ahead row.
void CWebSiteParser::CreateScanners() {
    SetSymbolLookup(&GetWebSiteSymbol);
    AddIgnoreScanner("\t ", false);
    AddLiteralScanner(false, 0);
    AddLiteralTokens(0, s_LiteralTokens);
    // Pattern scanners are added in table order, so the i-th one added carries the groups of row
    // i, and a state's `pattern` field refers to that same index.
    for (int i = 0; i < static_cast<int>(std::size(s_Patterns)); ++i) {
        AddRegexScanner(s_Patterns[i].pattern, false, true);
        AddRegexGroups(i, s_Patterns[i].groups);
    }
    for (int i = 0; i < kLookAheadStates; ++i) {
        const RLookAheadState& state = s_States[i];
        // The literal scanner is always index 0, so a state either names scanner 0 or passes -1
        // for none. Its pattern index, possibly -1, is passed as it stands.
        MakeStateScanner(i, false, true, false, 0, state.literals ? 0 : -1, state.pattern, -1);
        // Only row 22 has no expected list, so only that state is left without AddExpectedTokens.
        if (state.expected) AddExpectedTokens(i, state.expected);
    }
}

} // namespace loom
