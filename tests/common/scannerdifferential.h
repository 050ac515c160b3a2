#pragma once
/// The differential check of the expression scanners: at every position of a subject, a
/// scanner's answer (token, where the match lies, its length and sub-matches) must be what
/// Boost.Regex's own search with the same expression gives.

#include "runtime/CLW_ScannerTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace quill::differential {

/// What Boost's search from xAt says the scanner should answer.
struct RExpected {
    bool found = false;
    boost::match_results<const char*> results;
    loom::CLW_PatternScanner<char>::GroupToken token{0, nullptr};
};

inline RExpected LibrarySearch(const loom::CLW_PatternScanner<char>& xScanner, const char* xAt,
                               const char* xEnd) {
    RExpected expected;
    expected.found = boost::regex_search(xAt, xEnd, expected.results, xScanner.Expression()->Regex());
    if (expected.found) expected.token = xScanner.MatchedGroup(expected.results);
    return expected;
}

/// Compares every group of xMatch's own results with the library's.
inline void ExpectSameGroups(const loom::CLW_Match<char>& xMatch, const RExpected& xExpected,
                             const std::string& xWhere) {
    for (int n = 0; n < static_cast<int>(xExpected.results.size()); ++n) {
        const auto& got = xMatch.Result(n);
        const auto& want = xExpected.results[n];
        EXPECT_EQ(got.matched, want.matched) << xWhere << " group " << n;
        if (got.matched && want.matched) {
            EXPECT_EQ(got.first, want.first) << xWhere << " group " << n;
            EXPECT_EQ(got.second, want.second) << xWhere << " group " << n;
        }
    }
}

/// Calls xCheck(match, end, input, where, expected) for every position of xSubject, with the
/// library's answer there, a fresh match record starting at it and the identity of xSubject.
template <class Scanner, class Check>
void ForEachPosition(Scanner& xScanner, const std::string& xSubject, const std::string& xName, Check xCheck) {
    const char* const end = xSubject.data() + xSubject.size();
    const loom::CLW_InputId input = loom::CLW_InputId::New();
    // The subject is named once, not at every position: that would cost its length squared.
    SCOPED_TRACE(xName + " over \"" + xSubject + "\"");
    for (const char* at = xSubject.data(); at <= end; ++at) {
        const std::string where = "at " + std::to_string(at - xSubject.data());
        const RExpected expected = LibrarySearch(xScanner, at, end);
        loom::CLW_Match<char> match;
        match.Reset(at);
        xCheck(match, end, input, where, expected);
    }
}

/// Scans with the regular-expression scanner at every position of xSubject.
inline void CheckRegexScanner(loom::CLW_RegexScanner<char>& xScanner, const std::string& xSubject,
                              const std::string& xName) {
    ForEachPosition(xScanner, xSubject, xName,
                    [&](loom::CLW_Match<char>& match, const char* end, loom::CLW_InputId input,
                        const std::string& where, const RExpected& expected) {
                        const bool refused = !expected.token.second || expected.token.second->id == 0;
                        if (expected.found && refused) {
                            EXPECT_THROW(xScanner.Scan(match, end, input), loom::CLW_Message) << where;
                            return;
                        }
                        ASSERT_EQ(xScanner.Scan(match, end, input), expected.found) << where;
                        if (!expected.found) return;
                        EXPECT_EQ(match.m_Symbol, expected.token.second) << where;
                        EXPECT_EQ(match.m_GroupOffset, expected.token.first) << where;
                        EXPECT_EQ(match.WholeBegin(), expected.results[0].first) << where;
                        EXPECT_EQ(match.m_Length, expected.results[0].length()) << where;
                        ExpectSameGroups(match, expected, where);
                    });
}

/// Scans with the skip scanner at every position of xSubject.
inline void CheckSkipScanner(loom::CLW_SkipScanner<char>& xScanner, const std::string& xSubject,
                             const std::string& xName) {
    ForEachPosition(xScanner, xSubject, xName,
                    [&](loom::CLW_Match<char>& match, const char* end, loom::CLW_InputId input,
                        const std::string& where, const RExpected& expected) {
                        if (expected.found && !expected.token.second) {
                            EXPECT_THROW(xScanner.Scan(match, end, input), loom::CLW_Message) << where;
                            return;
                        }
                        const bool behind = expected.found && expected.results[0].first != match.m_Begin;
                        ASSERT_EQ(xScanner.Scan(match, end, input), behind) << where;
                        if (!behind) return;
                        EXPECT_EQ(match.m_Symbol, expected.token.second) << where;
                        EXPECT_EQ(match.WholeBegin(), expected.results[0].first) << where;
                        EXPECT_EQ(match.m_Length, expected.results[0].length()) << where;
                        ExpectSameGroups(match, expected, where);
                    });
}

/// Every expression scanner of xTables over xSubject.
inline void CheckAllScanners(const loom::CLW_ScannerTables<char>& xTables, const std::string& xSubject) {
    for (int i = 0; i < xTables.RegexScannerCount(); ++i)
        CheckRegexScanner(*xTables.RegexScanner(i), xSubject, "regex scanner " + std::to_string(i));
    for (int i = 0; i < xTables.SkipScannerCount(); ++i)
        CheckSkipScanner(*xTables.SkipScanner(i), xSubject, "skip scanner " + std::to_string(i));
}

/// xCount subjects of up to xPieces pieces drawn from xAlphabet, from the seed xSeed.
inline std::vector<std::string> RandomSubjects(const std::vector<std::string>& xAlphabet, int xCount,
                                               int xPieces, unsigned xSeed) {
    std::mt19937 random(xSeed);
    std::vector<std::string> subjects;
    for (int i = 0; i < xCount; ++i) {
        std::string subject;
        const int pieces = std::uniform_int_distribution<int>(0, xPieces)(random);
        for (int p = 0; p < pieces; ++p)
            subject += xAlphabet[std::uniform_int_distribution<std::size_t>(0, xAlphabet.size() - 1)(random)];
        subjects.push_back(subject);
    }
    return subjects;
}

/// The bytes of every file in xFolder whose name ends with xExtension. A folder that yields
/// none fails the test: a moved or emptied folder must not leave the check nothing to check.
inline std::vector<std::string> FilesOf(const std::filesystem::path& xFolder, const std::string& xExtension) {
    std::vector<std::string> texts;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(xFolder, error)) {
        if (entry.path().extension() != xExtension) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (texts.empty())
        ADD_FAILURE() << "no " << xExtension << " file in " << xFolder
                      << (error ? ": " + error.message() : "");
    return texts;
}

} // namespace quill::differential
