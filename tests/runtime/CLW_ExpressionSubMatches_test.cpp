// The sub-matches of a token, worked out on the automaton, are where the library's own
// POSIX search puts them; and a token whose parts can split in many places gets them
// without the library's backtracking over every split.

#include "runtime/CLW_Expression.h"
#include "runtime/CLW_LocalScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

struct RCase {
    const char* pattern;
    std::string subject;
};

TEST(CLW_ExpressionSubMatches, SameAsTheLibrarysSearch) {
    const std::vector<RCase> cases = {
        {"(a|ab)(c|bcd)(d*)", "abcd"},              // an earlier group takes the longer part
        {"x*(x*)", "xxx"},                          // an earlier start beats a longer group
        {"(a){2,}", "aaaa"},                        // the last repetition counts
        {"((a)|b)+", "ab"},                         // a group keeps its last value
        {"(a*)(b|$)", "aa"},                        // a group empty at the end takes part
        {"(a)|(a)b?", "a"},                         // the earlier alternative on equal length
        {"(x)?(y)?z", "z"},                         // groups that take no part
        {"(-{3,}|={3,})[^\\r\\n]*$", "-----x\n"},   // a line under a run of dashes
        {"\\A((\\w+)(\\>.)?)", "ab.c"},             // word end inside the match
        {"(([\\t ]|//[^\\n]*)+)", "  ////// //\n"}, // a comment that splits in many places
        {"((\\r?\\n){2,}([ \\t]{3,}(\\r?\\n|\\z))*)", "\n\n\n    \n   "},
    };
    for (const RCase& c : cases) {
        const auto expression = CLW_Expression::Get(c.pattern, SCANNER_OPTIONS);
        const char* begin = c.subject.data();
        const char* end = begin + c.subject.size();
        boost::match_results<const char*> want, got;
        ASSERT_TRUE(boost::regex_search(begin, end, want, expression->Regex())) << c.pattern;
        // Short matches go to the library: the automaton's way is checked on its own too.
        for (const bool onAutomaton : {false, true}) {
            if (onAutomaton)
                expression->SubMatchesOnAutomaton(begin, want[0].first, static_cast<int>(want[0].length()),
                                                  end, got);
            else
                expression->SubMatches(begin, want[0].first, static_cast<int>(want[0].length()), end, got);
            ASSERT_EQ(got.size(), want.size()) << c.pattern;
            for (std::size_t n = 0; n < want.size(); ++n) {
                EXPECT_EQ(got[n].matched, want[n].matched) << c.pattern << " group " << n;
                if (!want[n].matched) continue;
                EXPECT_EQ(got[n].first - begin, want[n].first - begin) << c.pattern << " group " << n;
                EXPECT_EQ(got[n].second - begin, want[n].second - begin) << c.pattern << " group " << n;
            }
        }
    }
}

// The library gives up on these (its backtracking tries every split of the run).
TEST(CLW_ExpressionSubMatches, LongTokensThatSplitEverywhere) {
    const std::size_t n = 200000;
    const std::string dashes = std::string(n, '-') + "\n";
    const auto line = CLW_Expression::Get("(-{3,}|={3,})[^\\r\\n]*$", SCANNER_OPTIONS);
    boost::match_results<const char*> results;
    line->SubMatches(dashes.data(), dashes.data(), static_cast<int>(n), dashes.data() + dashes.size(),
                     results);
    EXPECT_EQ(results[1].first, dashes.data());
    EXPECT_EQ(results[1].second, dashes.data() + n);

    const std::string slashes = std::string(n, '/') + "\n";
    const auto comment = CLW_Expression::Get("(([\\t ]|//[^\\n]*)+)", SCANNER_OPTIONS);
    comment->SubMatches(slashes.data(), slashes.data(), static_cast<int>(n), slashes.data() + slashes.size(),
                        results);
    EXPECT_EQ(results[1].second, slashes.data() + n);
    EXPECT_EQ(results[2].first, slashes.data());
    EXPECT_EQ(results[2].second, slashes.data() + n);
}

} // namespace
} // namespace loom
