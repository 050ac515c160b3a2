// A walk that takes the memo's answer finds the same match as one that walks to the end,
// whichever order the positions are asked in.

#include "runtime/CLW_Expression.h"
#include "runtime/CLW_LocalScanner.h"
#include "runtime/CLW_MatchMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

struct RCase {
    const char* pattern;
    std::string subject;
};

std::string Repeat(const std::string& xText, int xCount) {
    std::string result;
    for (int i = 0; i < xCount; ++i)
        result += xText;
    return result;
}

TEST(CLW_MatchMemo, SameMatchesAsWithoutMemo) {
    const std::vector<RCase> cases = {
        {"(-{3,}|={3,})[^\\r\\n]*$|-", Repeat("-", 100) + "x\n" + Repeat("-", 70)},
        {"[\\w.-]+@([\\w-]+\\.)+[a-zA-Z]{2,4}|\\w+|\\.", Repeat("a.", 60) + "a@b.de " + Repeat("a.", 60)},
        {"a+b|a", Repeat("a", 90) + "b" + Repeat("a", 90)},
        {"(ab)+c|(ab)+|b", Repeat("ab", 70) + "c" + Repeat("ab", 40)},
        {"x[^\\n]*\\>|y", Repeat("x y ", 40) + "\n" + Repeat("xy", 40)},
    };
    for (const RCase& c : cases) {
        const CLW_Automaton& automaton = CLW_Expression::Get(c.pattern, SCANNER_OPTIONS)->Automaton();
        const char* begin = c.subject.data();
        const char* end = begin + c.subject.size();
        for (const bool backwards : {false, true}) {
            CLW_MatchMemo table;
            const RInputMemo memo{table, CLW_InputId::New()};
            for (std::size_t i = 0; i <= c.subject.size(); ++i) {
                const char* at = backwards ? end - i : begin + i;
                const RAutomatonMatch want = automaton.MatchAt(begin, at, end, nullptr);
                const RAutomatonMatch got = automaton.MatchAt(begin, at, end, &memo);
                EXPECT_EQ(got.length, want.length) << c.pattern << " at " << at - begin;
                EXPECT_EQ(got.alternative, want.alternative) << c.pattern << " at " << at - begin;
            }
        }
    }
}

// The memo answers by the input's identity; another text in the same buffer, up to the same
// end, is another input and meets nothing learned about the text before, though nothing was
// forgotten in between.
TEST(CLW_MatchMemo, AnotherTextAtTheSamePlaceMeetsNoAnswersOfTheOneBefore) {
    const CLW_Automaton& automaton =
        CLW_Expression::Get("(-{3,}|={3,})[^\\r\\n]*$|-", SCANNER_OPTIONS)->Automaton();
    std::string text = Repeat("-", 300) + "\n";
    const char* begin = text.data();
    const char* end = begin + text.size();
    CLW_MatchMemo table;
    // Rounds enough that every table of the memo holds answers about an earlier text; each
    // text ends its first line elsewhere.
    for (int round = 0; round < 10; ++round) {
        const std::string next = Repeat("-", 100 + 17 * round) + "x\n" + Repeat("-", 197 - 17 * round) + "\n";
        const RInputMemo before{table, CLW_InputId::New()};
        for (const char* at = end; at != begin; --at)
            automaton.MatchAt(begin, at - 1, end, &before);
        text.replace(0, text.size(), next);
        ASSERT_EQ(text.data(), begin);
        const RInputMemo after{table, CLW_InputId::New()};
        const RInputMemo unnamed{table, CLW_InputId()};
        for (const char* at = begin; at != end; ++at) {
            const RAutomatonMatch want = automaton.MatchAt(begin, at, end, nullptr);
            const RAutomatonMatch got = automaton.MatchAt(begin, at, end, &after);
            EXPECT_EQ(got.length, want.length) << next << " at " << at - begin;
            EXPECT_EQ(got.alternative, want.alternative) << next << " at " << at - begin;
            // A walk in no named input does not consult the memo at all.
            EXPECT_EQ(automaton.MatchAt(begin, at, end, &unnamed).length, want.length)
                << next << " at " << at - begin;
        }
    }
}

} // namespace
} // namespace loom
