/*
 * Checks how the table-building calls assemble composite state scanners from numbered symbol rows,
 * and how they react to bad indices, empty literal texts and bad expressions. The Tables fixture
 * sets up one scanner of each kind: ignore, literal, regex and skip, each at index 0. It then
 * makes state 0 from them, so the later tests can remake, add or query states against a known
 * set-up. FoundId runs a single scan of a state at the start of a string and reduces the result to
 * a symbol id.
 */
#include "runtime/CLW_ScannerTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace loom {
namespace {

// Rows are placed so that each row's index equals its id, which lets Lookup index the array
// directly.
const symbol<char> kRows[] = {
    {0, false, "unrecognized", "", 0},
    {1, true, "EOF", "", 1},
    {2, true, "EPS", "", 1},
    {3, true, "ANY", "", 1},
    {4, true, nullptr, "hidden", 1},
    {5, true, "IF", "if", 1},
    {6, true, "THEN", "then", 1},
    {7, false, "NUMBER", "\\d+", 2},
    {8, false, "EOL", "\\n", 2},
    {9, true, "EMPTY", "", 1},
    {10, true, "REPLACEMENT", "{DYNAMIC}", 1},
};

// Any id outside 0 to 10 falls back to row 0, so an unknown id such as 99 resolves to the
// "unrecognized" row rather than to null.
const symbol<char>* Lookup(int xId) {
    return xId >= 0 && xId <= 10 ? &kRows[xId] : &kRows[0];
}

/// A parser's set-up in miniature: blanks ignored, literals, NUMBER, a skip to EOL, 3 states.
struct Tables : CLW_ScannerTables<char> {
    Tables() {
        SetSymbolLookup(&Lookup);
        AllocateScanners(3);
        AddIgnoreScanner(" ", false);
        AddLiteralScanner(false, 0);
        // The range "4-6" registers rows 4, 5 and 6 as literals: the texts "hidden", "if" and
        // "then".
        AddLiteralTokens(0, "4-6");
        AddRegexScanner("\\A((\\d+))", false, true);
        // The pair "2, 7" binds capture group 2 of the expression to row 7 (NUMBER).
        AddRegexGroups(0, "2, 7");
        AddSkipScanner("(\\n)", 14, false, true, false);
        AddSkipGroups(0, "1, 8, 3");
        // The -1 passed for the inclusion value means no inclusion. Later tests show that the
        // second flag controls the word-boundary test. They also show that the three indices after
        // the flags select the ignore, literal and regex scanner, with -1 meaning none.
        MakeStateScanner(0, false, true, false, 0, 0, 0, -1);
        // State 0 only accepts ids 4 to 7 as expected tokens.
        AddExpectedTokens(0, "4-7");
    }
};

/// The id found at the start of xInput by composite scanner xState, or 0.
int FoundId(CLW_Scanner<char>& xState, const std::string& xInput,
            CLW_DynamicScanner<char>* xDynamic = nullptr) {
    CLW_Match<char> match;
    match.Reset(xInput.data());
    CLW_Scanner<char>::RSeries series;
    // The run-time scanner is only handed over while it may hold texts, matching what a driver
    // does.
    series.dynamic = xDynamic && xDynamic->MayHoldTexts() ? xDynamic : nullptr;
    const bool found = xState.Scan(match, xInput.data() + xInput.size(), tkNone, series);
    return found ? match.SymbolId() : 0;
}

TEST(CLW_ScannerTables, BuiltStateScansItsTokens) {
    Tables tables;
    CLW_Scanner<char>& state = *tables.StateScanner(0);
    struct Case {
        std::string input;
        int id;
    };
    // The leading blank in " if" is skipped by the ignore scanner. Input made only of blanks
    // yields ID_EOF. The test expects 0 for "hidden", even though row 4 falls in both the literal
    // and expected ranges.
    for (const Case& c :
         std::vector<Case>{{" if", 5}, {"then ", 6}, {"12", 7}, {"hidden", 0}, {"  ", ID_EOF}, {"x", 0}}) {
        EXPECT_EQ(FoundId(state, c.input), c.id) << c.input;
    }
    CLW_SkipScanner<char>* skip = tables.SkipScanner(0);
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->SkipId(), 14);
    // A negative skip index returns null. Index 1 is in range, but state 1 was never made, so it
    // also returns null.
    EXPECT_EQ(tables.SkipScanner(-1), nullptr);
    EXPECT_EQ(tables.StateScanner(1), nullptr);
}

TEST(CLW_ScannerTables, StateIndexMustLieInTable) {
    Tables tables;
    // AllocateScanners(3) gives valid state indices 0 to 2, so 2 is accepted, while 3 and -1
    // throw.
    EXPECT_NO_THROW(tables.MakeStateScanner(2, false, true, false, -1, -1, -1, -1));
    for (int index : {3, -1}) {
        try {
            tables.MakeStateScanner(index, false, true, false, -1, -1, -1, -1);
            FAIL() << index;
        } catch (const CLW_Message& m) {
            EXPECT_STREQ(m.GetText(), "scanner index out of range");
        }
    }
}

TEST(CLW_ScannerTables, IndexArgumentsAreChecked) {
    Tables tables;
    const std::vector<std::function<void()>> calls = {
        [&] { tables.AddLiteralTokens(1, "5"); },
        [&] { tables.AddRegexGroups(1, "2, 7"); },
        [&] { tables.AddSkipGroups(-1, "1, 8"); },
        [&] { tables.AddExpectedTokens(3, "5"); },
        [&] { tables.AddExpectedTokens(1, "5"); }, // state 1 not made yet
        [&] { tables.AddDynamicTokenIds(-2, "10"); },
        [&] { tables.MakeStateScanner(1, false, true, false, 1, -1, -1, -1); },
        [&] { tables.MakeStateScanner(1, false, true, false, -1, 1, -1, -1); },
        [&] { tables.MakeStateScanner(1, false, true, false, -1, -1, 1, -1); },
        [&] { tables.StateScanner(3); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        try {
            calls[i]();
            ADD_FAILURE() << "call " << i;
        } catch (const CLW_Message& m) {
            EXPECT_STREQ(m.GetText(), "scanner index out of range") << i;
        }
    }
    // The rejected MakeStateScanner calls must leave state 1 unmade.
    EXPECT_EQ(tables.StateScanner(1), nullptr);
}

TEST(CLW_ScannerTables, RemakingStateReplacesIt) {
    Tables tables;
    // Remaking state 0 discards its expected set and its ignore scanner. With a literal index of 0
    // and the literal scan flag set, every literal is tried.
    tables.MakeStateScanner(0, true, false, true, -1, 0, -1, 5);
    CLW_Scanner<char>& state = *tables.StateScanner(0);
    EXPECT_TRUE(state.m_Expected.Empty());
    EXPECT_EQ(state.m_Options, SCANNER_OPTIONS | SCANNER_ICASE);
    EXPECT_EQ(state.m_InclusionValue, 5);
    EXPECT_TRUE(state.m_RunLiteralScan);
    EXPECT_FALSE(state.m_WordBoundary);
    EXPECT_EQ(state.m_Ignore, nullptr);
    EXPECT_EQ(FoundId(state, "then"), 6); // every literal, without expected set
}

// This state has no ignore, literal or regex scanner. Only the end of input and run-time
// REPLACEMENT texts can be found.
TEST(CLW_ScannerTables, StateWithoutScannersSeesEndAndRunTimeTokens) {
    Tables tables;
    tables.MakeStateScanner(1, false, true, false, -1, -1, -1, -1);
    tables.AddDynamicTokenIds(1, "10");
    CLW_DynamicScanner<char> dynamic;
    dynamic.DeclareToken(&kRows[10]);
    dynamic.AddToken("if", "REPLACEMENT", 0);
    CLW_Scanner<char>& state = *tables.StateScanner(1);
    EXPECT_EQ(FoundId(state, "", &dynamic), ID_EOF);
    EXPECT_EQ(FoundId(state, "if", &dynamic), 10);
    // With no regex scanner in this state, "12" matches nothing.
    EXPECT_EQ(FoundId(state, "12", &dynamic), 0);
}

TEST(CLW_ScannerTables, LiteralRowWithEmptyTextThrows) {
    Tables tables;
    try {
        // Row 9 has an empty text, which the tree rejects in the same way as an empty key.
        tables.AddLiteralTokens(0, "9");
        FAIL();
    } catch (const CLW_Message& m) {
        EXPECT_STREQ(m.GetText(), "attempt to get or create node with NULL key");
    }
}

TEST(CLW_ScannerTables, BadExpressionThrowsLibraryError) {
    Tables tables;
    // Expression errors from boost propagate unchanged, not wrapped in a CLW_Message.
    EXPECT_THROW(tables.AddRegexScanner("\\A((", false, true), boost::regex_error);
    EXPECT_THROW(tables.AddSkipScanner("[", 14, false, true, false), boost::regex_error);
    EXPECT_THROW(tables.AddIgnoreScanner("(", true), boost::regex_error);
}

TEST(CLW_ScannerTables, UnknownGroupTokenIsNotFound) {
    Tables tables;
    tables.AddRegexScanner("\\A((x))", false, true);
    // Group 2 is bound to row 7. Id 99 resolves to the unrecognized row through Lookup, and
    // scanning with this regex scanner (index 1) then throws.
    tables.AddRegexGroups(1, "2, 99"); // reads the unrecognized row
    tables.MakeStateScanner(2, false, true, false, -1, -1, 1, -1);
    EXPECT_THROW(FoundId(*tables.StateScanner(2), "x"), CLW_Message);
}

} // namespace
} // namespace loom
