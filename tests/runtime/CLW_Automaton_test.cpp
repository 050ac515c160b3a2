// The automaton of every supported construct finds, from every position of its subjects, the
// match Boost.Regex's own search finds with the same compiled expression (leftmost, then
// longest, the earlier alternative on equal length), with the same groups; every construct
// outside the subset, and an automaton grown too large, is refused.

#include "runtime/CLW_Expression.h"
#include "runtime/CLW_LocalScanner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace loom {
namespace {

// One case of the parameterised suite: a label for the construct, the pattern, and the subjects it
// is searched in from every position.
struct RRow {
    const char* construct;
    const char* pattern;
    std::vector<std::string> subjects;
};

// Prints a failing row as its construct and pattern, since the instances are named only by index.
void PrintTo(const RRow& xRow, std::ostream* xOut) {
    *xOut << xRow.construct << " \"" << xRow.pattern << "\"";
}

class CLW_AutomatonSupported : public testing::TestWithParam<RRow> {};

// For each start position both searches must agree on whether a match exists, then on its start,
// its length, and each group's matched flag and bounds.
TEST_P(CLW_AutomatonSupported, FindsWhatTheLibraryFinds) {
    const auto expression = CLW_Expression::Get(GetParam().pattern, SCANNER_OPTIONS);
    for (const std::string& subject : GetParam().subjects) {
        const char* const end = subject.data() + subject.size();
        // The loop runs up to and including end, so empty matches at the end of the subject are
        // tried too.
        for (const char* at = subject.data(); at <= end; ++at) {
            const std::string where = "\"" + subject + "\" from " + std::to_string(at - subject.data());
            boost::match_results<const char*> want, got;
            const bool found = boost::regex_search(at, end, want, expression->Regex());
            const char* start = nullptr;
            // A negative alternative means the automaton found nothing; start receives where the
            // match begins, which may lie after at.
            const RAutomatonMatch match = expression->Automaton().Search(at, end, start, nullptr);
            ASSERT_EQ(match.alternative >= 0, found) << where;
            if (!found) continue;
            EXPECT_EQ(start, want[0].first) << where;
            EXPECT_EQ(match.length, want[0].length()) << where;
            // Groups are worked out from the automaton's match, given the search start and the
            // text end besides the match itself.
            expression->SubMatchesOnAutomaton(at, start, match.length, end, got);
            ASSERT_EQ(got.size(), want.size()) << where;
            // Group 0 is already covered by start and length; group bounds are compared only when
            // both sides report that the group took part.
            for (std::size_t n = 1; n < want.size(); ++n) {
                EXPECT_EQ(got[n].matched, want[n].matched) << where << " group " << n;
                if (got[n].matched && want[n].matched) {
                    EXPECT_EQ(got[n].first, want[n].first) << where << " group " << n;
                    EXPECT_EQ(got[n].second, want[n].second) << where << " group " << n;
                }
            }
        }
    }
}

// Shared subjects for the class escapes: the empty string, words with a space, bytes above 127
// with punctuation, and tabs, CR, LF and form feeds in several orders.
const std::vector<std::string> kWords = {"", "ab cd", "x\xE4y-\xDF_9 z", "a\tb\r\nc\fd\ne\rf"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Constructs, CLW_AutomatonSupported,
    testing::Values(
        RRow{"literal bytes", "abc", {"xxabcabc", "ab", "abcab"}},
        RRow{"literal bytes above 127", "\xE4\xF6", {"a\xE4\xF6" "b\xE4"}},
        RRow{"dot", "a.c", {"abc a\nc a\xE4" "c a\rc", "ac"}},
        RRow{"set with a range", "[a-c]+", {"xabcbad", "d"}},
        RRow{"negated set", "[^a-c\\n]+", {"abxy\nzc", "abc"}},
        RRow{"set with classes", "[[:digit:][:space:]]+", {"a1 2\t3b", "x"}},
        RRow{"letter class", "[[:alpha:]]+", {"1\xE9t\xE9!", "99"}},
        RRow{"set opening with ]", "[]a]+", {"x]a]b"}},
        RRow{"set with escapes", "[\\]\\\\x]+", {"a]\\xb"}},
        RRow{"\\d", "\\d+", kWords},
        RRow{"\\w", "\\w+", kWords},
        RRow{"\\s", "\\s+", kWords},
        RRow{"\\D", "\\D+", {"ab12c", "1"}},
        RRow{"\\W", "\\W+", kWords},
        RRow{"\\S", "\\S+", kWords},
        RRow{"\\t \\n \\r \\f", "\\t|\\n|\\r\\n|\\r|\\f", kWords},
        RRow{"\\xHH", "\\x41+|\\xE4", {"zAAz\xE4", "a"}},
        RRow{"escaped punctuation", "\\.\\*\\+\\?\\(\\)\\[\\]\\{\\}\\|\\\\\\/\\-\\^\\$", {"x.*+?()[]{}|\\/-^$", ".*+?"}},
        RRow{"group", "(ab)+c", {"ababcabc", "abab"}},
        RRow{"nested groups", "((a)|b)+", {"xabba", "c"}},
        RRow{"groups splitting a match", "(a|ab)(c|bcd)(d*)", {"abcd", "acd"}},
        RRow{"alternation, longest wins", "cat|category|dog", {"a category of dogs", "ca"}},
        RRow{"alternation, earlier on equal length", "(ab)|(a)b|(abc)", {"xabx", "abc"}},
        RRow{"*", "ba*", {"bbaaab", "a"}},
        RRow{"+", "a+b", {"aaab ab b"}},
        RRow{"?", "ab?c", {"ac abc abbc"}},
        RRow{"{n}", "a{3}", {"aa aaaa"}},
        RRow{"{n,}", "a{2,}", {"a aa aaaaa"}},
        RRow{"{n,m}", "(ab){1,2}c", {"abababc abc c"}},
        RRow{"\\A", "\\Aab|b", {"abab", "bab"}},
        RRow{"\\z", "ab\\z|a", {"abab", "aba", "ab\n"}},
        RRow{"$", "x$", {"x", "x\n", "x\r\n", "x\r", "x\f", "xy", "\nx\r\nx"}},
        RRow{"\\<", "\\<a\\w*", {"bab a\xE4 _a ab", "a"}},
        RRow{"\\>", "\\w*a\\>", {"aab ba\xE4 a ba", "a-"}},
        RRow{"a line under dashes", "(-{3,}|={3,})[^\\r\\n]*$|-", {"-- ---x\n-----", "==="}}),
    [](const testing::TestParamInfo<RRow>& xInfo) { return std::to_string(xInfo.index); });
// clang-format on

TEST(CLW_Automaton, RefusesWhatItDoesNotSupport) {
    // Each pattern is refused: lazy or possessive repeats, non-capturing groups, ^, repeats with
    // nothing to repeat, malformed or too large braces, unclosed groups and sets, collating and
    // equivalence sets, back references, some escapes, and anchors or word starts under a repeat.
    const std::vector<std::string> refused = {
        "(?:a)", "a*?",      "a+?", "a++", "^a",    "*a",         "a|+b",    "{2}",     "a{1", "a{2,1}",
        "a{,2}", "a{12345}", "(a",  "a)",  "[a",    "[[:alpha:]", "[[.a.]]", "[[=a=]]", "\\",  "\\b",
        "\\B",   "\\1",      "\\Z", "\\x", "\\xZ1", "\\A*",       "$+",      "\\<?",
    };
    // The constructor alone must throw std::invalid_argument; the pattern is printed so a failure
    // names it.
    for (const std::string& pattern : refused)
        EXPECT_THROW(CLW_Automaton(pattern, SCANNER_OPTIONS), std::invalid_argument) << pattern;
}

// An "a" 15 bytes before the end needs a state for every way the last 15 bytes can be
// written: more than the automaton allows. One byte less fits.
TEST(CLW_Automaton, RefusesAnAutomatonBeyondItsStateLimit) {
    // The accepted automaton already has more than 1 << 15 = 32768 states, so the limit lies
    // between its size and that of the pattern with one more repetition.
    const CLW_Automaton fits("[ab]*a[ab]{14}", SCANNER_OPTIONS);
    EXPECT_GT(fits.StateCount(), 1u << 15);
    EXPECT_THROW(CLW_Automaton("[ab]*a[ab]{15}", SCANNER_OPTIONS), std::invalid_argument);
}

} // namespace
} // namespace loom
