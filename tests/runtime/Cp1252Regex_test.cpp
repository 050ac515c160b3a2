/*
 * Tests CompileCp1252Regex, which compiles a boost expression whose character classes follow
 * Windows-1252 instead of the classic classification. Letters above 127 count for \w, the alpha,
 * upper and lower classes and word boundaries. Case pairing for those letters applies once
 * WithIgnoreCase adds case folding to the options. The last test checks that under SCANNER_OPTIONS
 * the longest alternative is chosen.
 */
#include "runtime/CLW_LocalScanner.h"
#include "runtime/Cp1252Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

bool FullMatch(const boost::regex& xRegex, const std::string& xText) {
    return boost::regex_match(xText, xRegex);
}

TEST(Cp1252Regex, WordClassTakesWindows1252Letters) {
    const std::string ete = "\xE9t\xE9";
    EXPECT_TRUE(FullMatch(*CompileCp1252Regex("\\w+", SCANNER_OPTIONS), ete));
    // The same expression under the classic classification sees no letters above 127.
    EXPECT_FALSE(FullMatch(boost::regex("\\w+", SCANNER_OPTIONS), ete));
}

TEST(Cp1252Regex, ClassesOfBytesAbove127) {
    struct Case {
        const char* pattern;
        std::string text;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"[[:alpha:]]+", "\xC0\xDF\xFF\x8A\x9C\x83", true},
        {"[[:upper:]]+", "\xC0\xDE\x8A\x8C\x8E\x9F", true},
        {"[[:lower:]]+", "\xE0\xFE\xDF\x9A\xFF", true},
        {"[[:alpha:]]", "\xD7", false}, // multiplication sign
        {"[[:alpha:]]", "\xF7", false}, // division sign
        {"[[:punct:]]+", "\xA7\xAB\x80", true},
        {"[[:space:]]", "\xA0", false},
        {"\\d", "\xB2", false},
        {"\\<\xE9t\xE9\\>", "\xE9t\xE9", true},
        {"caf\\>\xE9", "caf\xE9", false},
    };
    for (const Case& c : cases) {
        // Each pattern must match the whole text, so a single excluded byte fails the case.
        EXPECT_EQ(FullMatch(*CompileCp1252Regex(c.pattern, SCANNER_OPTIONS), c.text), c.matches) << c.pattern;
    }
}

TEST(Cp1252Regex, IgnoreCasePairsWindows1252Letters) {
    const int icase = WithIgnoreCase(SCANNER_OPTIONS, true);
    struct Case {
        const char* pattern;
        std::string text;
    };
    for (const Case& c :
         std::vector<Case>{{"\xC9T\xC9", "\xE9t\xE9"}, {"\x8A\x8C\x8E", "\x9A\x9C\x9E"}, {"\xFF", "\x9F"}}) {
        EXPECT_TRUE(FullMatch(*CompileCp1252Regex(c.pattern, icase), c.text)) << c.pattern;
        // The same patterns without case folding must not match, so the pairing comes only from
        // WithIgnoreCase.
        EXPECT_FALSE(FullMatch(*CompileCp1252Regex(c.pattern, SCANNER_OPTIONS), c.text)) << c.pattern;
    }
    // These two bytes are not classed as letters, so case folding does not pair them.
    EXPECT_FALSE(FullMatch(*CompileCp1252Regex("\xD7", icase), "\xF7"));
}

TEST(Cp1252Regex, LongestAlternativeWins) {
    boost::match_results<const char*> results;
    const std::string text = "abc";
    ASSERT_TRUE(boost::regex_search(text.data(), text.data() + 3, results,
                                    *CompileCp1252Regex("\\A((a)|(ab))", SCANNER_OPTIONS)));
    // The longer alternative "ab" wins over the first-listed "a", so group 3 is matched and group
    // 2 is not.
    EXPECT_EQ(results.str(0), "ab");
    EXPECT_FALSE(results[2].matched);
    EXPECT_TRUE(results[3].matched);
}

} // namespace
} // namespace loom
