/*
 * Tests CLW_BufferLL1ex, a buffer holding a current token and a look-ahead record, fed with
 * hand-made matches from TestMatches.h. Open replaces the text and builds a fresh buffer over it;
 * Store puts a match in as the look-ahead and Accept also calls Next to make it current. The cases
 * cover line and column counting over CR, LF and tabs, how regex, skip, empty and end-of-input
 * matches become tokens, which skip ids Accept takes, clamping of positions and text queries,
 * SetText taking its own copy, and the numbering of sub-expressions.
 */
#include "runtime/CLW_BufferLL1ex.h"

#include "TestMatches.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace loom {
namespace {

using namespace loom::test;

struct LL1Fixture : ::testing::Test {
    std::string text;
    std::unique_ptr<CLW_BufferLL1ex<char>> buffer;

    // The buffer points into text, so it is rebuilt after each assignment, which may move text's
    // bytes.
    void Open(const std::string& xText) {
        text = xText;
        buffer = std::make_unique<CLW_BufferLL1ex<char>>(At(0), At(0), At(static_cast<int>(text.size())));
    }
    const char* At(int xOffset) const { return text.data() + xOffset; }
    const char* End() const { return text.data() + text.size(); }
    void Store(CLW_Match<char> xMatch) { buffer->StoreMatch(xMatch); }
    void Accept(CLW_Match<char> xMatch) {
        Store(std::move(xMatch));
        buffer->Next();
    }
};

TEST_F(LL1Fixture, CountsLinesAndColumns) {
    struct Case {
        std::string text;
        std::vector<std::pair<int, int>> tokens;
        int line, column;
    };
    const std::vector<Case> cases = {
        {"ab\r\ncd", {{0, 2}, {4, 2}}, 2, 3}, // CR LF ends one line
        {"\tx", {{1, 1}}, 1, 3},              // a tab is one column
        {"a\rb", {{0, 1}, {2, 1}}, 1, 3},     // a lone CR counts nothing
        {"a\n\nb", {{0, 1}, {3, 1}}, 3, 2},
        {"x\ny\r\rz", {{0, 6}}, 2, 3},          // one token over a line end and CRs
        {"ab\ncd\nef", {{0, 4}, {4, 4}}, 3, 3}, // tokens ending inside lines
        {"", {}, 1, 1},
    };
    for (const Case& c : cases) {
        Open(c.text);
        for (auto [begin, length] : c.tokens)
            Accept(LiteralAt(At(begin), length));
        EXPECT_EQ(buffer->Line(), c.line) << c.text;
        EXPECT_EQ(buffer->Column(), c.column) << c.text;
    }
}

TEST_F(LL1Fixture, StoresOrdinaryMatchAsLookAhead) {
    Open("ab cd");
    EXPECT_FALSE(buffer->HasNext());
    CLW_Match<char> m = LiteralAt(At(0), 2);
    // StoreMatch answers the token's id, but the match is only the look-ahead: CurrentId stays -1
    // and IdChanged reports the pending change until Next shifts it in.
    EXPECT_EQ(buffer->StoreMatch(m), kLetters.id);
    EXPECT_TRUE(buffer->HasNext());
    EXPECT_EQ(buffer->NextId(), kLetters.id);
    EXPECT_EQ(buffer->NextTokenStr(), "ab");
    EXPECT_EQ(buffer->CurrentId(), -1);
    EXPECT_TRUE(buffer->IdChanged());
    EXPECT_TRUE(buffer->Next());
    EXPECT_EQ(buffer->TokenStr(), "ab");
    EXPECT_EQ(buffer->SymbolName(), "LETTERS");
    EXPECT_FALSE(buffer->HasNext());
    EXPECT_EQ(buffer->NextId(), -1);
    EXPECT_EQ(buffer->EndOffset(), 2);
}

TEST_F(LL1Fixture, RegexTokenEndsAtWholeMatch) {
    Open("  abc1");
    // The group picks out "abc", yet the token spans the whole match with its leading blanks, so
    // it ends at offset 5.
    Accept(SearchAt(At(0), End(), "\\A[ ]*([a-z]+)", &kWord, tkRegex));
    EXPECT_EQ(buffer->TokenStr(), "  abc");
    EXPECT_EQ(buffer->EndOffset(), 5);
}

TEST_F(LL1Fixture, SkipMatchIsSplitAndFoundTokenReplayed) {
    Open("ab\ncd");
    CLW_Match<char> skip = SkipAt(At(0), End(), "(\\r?\\n)", 14);
    // The skip id is answered and offered as the next id, with no symbol behind it (NextSymbolId
    // -1); the "\n" found at offset 2 waits as the spare until Accept(14) takes the skip part.
    EXPECT_EQ(buffer->StoreMatch(skip), 14);
    EXPECT_EQ(buffer->NextId(), 14);
    EXPECT_EQ(buffer->NextSymbolId(), -1);
    EXPECT_EQ(buffer->NextTokenStr(), "ab");
    EXPECT_EQ(buffer->SpareId(), kEol.id);
    EXPECT_EQ(buffer->SpareBeginOffset(), 2);
    EXPECT_EQ(buffer->SpareLength(), 1);
    EXPECT_TRUE(buffer->Accept(14));
    EXPECT_EQ(buffer->TokenStr(), "ab");
    EXPECT_TRUE(buffer->HasNext()); // the found token waits without a new scan
    EXPECT_EQ(buffer->NextId(), kEol.id);
    EXPECT_EQ(buffer->NextTokenStr(), "\n");
    EXPECT_EQ(buffer->NextSubStr(1, true), "\n");
    EXPECT_TRUE(buffer->Next());
    EXPECT_EQ(buffer->Line(), 2);
    EXPECT_EQ(buffer->Column(), 1);
}

TEST_F(LL1Fixture, NextAnswersFalseForEmptyLookAheadYetShifts) {
    Open("ab");
    // An empty match still becomes the current token with its LETTERS id, though Next answers
    // false.
    Store(LiteralAt(At(0), 0));
    EXPECT_FALSE(buffer->Next());
    EXPECT_EQ(buffer->CurrentId(), kLetters.id);
    EXPECT_FALSE(buffer->HasNext());
}

TEST_F(LL1Fixture, NextWithoutLookAheadReadsNoSymbol) {
    Open("ab");
    Accept(LiteralAt(At(0), 1));
    // The previous Next shifted the only record out, so the current id falls back to -1.
    EXPECT_FALSE(buffer->Next()); // nothing stored: the empty record has no symbol
    EXPECT_EQ(buffer->CurrentId(), -1);
}

TEST_F(LL1Fixture, EmptyEndOfInputIsAccepted) {
    Open("ab");
    Accept(LiteralAt(At(0), 2));
    // An empty match at the end of the text, unlike other empty look-aheads, is accepted with Next
    // answering true.
    Store(EofAt(End()));
    EXPECT_TRUE(buffer->Next());
    EXPECT_TRUE(buffer->IsEof());
    EXPECT_TRUE(buffer->AtEnd());
}

TEST_F(LL1Fixture, AtTextEndNextAndAcceptChangeNothing) {
    Open("");
    // On an empty text the empty literal leaves the buffer at its end: Next and Accept answer true
    // but shift nothing, so the look-ahead keeps its id and nothing becomes current.
    Store(LiteralAt(At(0), 0));
    EXPECT_TRUE(buffer->IsEof());
    EXPECT_TRUE(buffer->HasNext());
    EXPECT_EQ(buffer->NextId(), kLetters.id);
    EXPECT_TRUE(buffer->Next());
    EXPECT_TRUE(buffer->Accept(99));
    EXPECT_EQ(buffer->NextId(), kLetters.id);
    EXPECT_EQ(buffer->CurrentId(), -1);
}

TEST_F(LL1Fixture, AcceptTakesOnlyItsSkipIdOrAny) {
    struct Case {
        int skipId;
        int asked;
        bool accepted;
    };
    // Accept takes the asked id only when it equals the record's skip id, any id when the skip id
    // is ID_ANY, and with skip id -1 only -1; a refused record is not made current.
    for (const Case& c : std::vector<Case>{
             {14, 14, true}, {14, 25, false}, {ID_ANY, 25, true}, {-1, 14, false}, {-1, -1, true}}) {
        Open("ab cd");
        Store(LiteralAt(At(0), 2));
        buffer->NextRecord()->m_SkipId = c.skipId;
        EXPECT_EQ(buffer->Accept(c.asked), c.accepted) << c.skipId << " " << c.asked;
        EXPECT_EQ(buffer->CurrentId(), c.accepted ? kLetters.id : -1);
    }
}

TEST_F(LL1Fixture, SetPositionClampsAndKeepsCounts) {
    Open("ab\ncd");
    Accept(LiteralAt(At(0), 3));
    struct Case {
        int offset, begin;
    };
    for (const Case& c : std::vector<Case>{{2, 2}, {99, 5}, {-4, 0}}) {
        buffer->SetPosition(c.offset);
        EXPECT_EQ(buffer->BeginOffset(), c.begin) << c.offset;
        EXPECT_EQ(buffer->Line(), 2);
        EXPECT_EQ(buffer->Column(), 1);
    }
}

TEST_F(LL1Fixture, TextQueriesStayInsideText) {
    Open("0123456789");
    Accept(LiteralAt(At(2), 4)); // current token "2345", end offset 6
    struct Case {
        int from, to;
        std::string text;
    };
    // TextBetween clamps the end to the text's end (8 to 99 gives "89") but answers empty for a
    // reversed, empty, starting-at-end or negative range.
    for (const Case& c :
         std::vector<Case>{{5, 3, ""}, {3, 3, ""}, {1, 4, "123"}, {8, 99, "89"}, {10, 12, ""}, {-2, 3, ""}}) {
        EXPECT_EQ(buffer->TextBetween(c.from, c.to), c.text) << c.from << "-" << c.to;
    }
    // TextFrom runs from the offset to the current token's end at 6: from 0 "012345", from 5 "5",
    // from 6 or a negative offset nothing.
    for (const Case& c : std::vector<Case>{{0, 0, "012345"}, {5, 0, "5"}, {6, 0, ""}, {-1, 0, ""}}) {
        EXPECT_EQ(buffer->TextFrom(c.from), c.text) << c.from;
    }
}

TEST_F(LL1Fixture, SetTextParsesOwnCopy) {
    Open("x");
    std::string other = "abc";
    // The buffer parses its own copy: changing other afterwards leaves the token "ab", and
    // GetBegin and GetEnd span the copy's 3 bytes.
    buffer->SetText(other);
    other = "zzz";
    Accept(LiteralAt(buffer->GetBegin(), 2));
    EXPECT_EQ(buffer->TokenStr(), "ab");
    EXPECT_EQ(buffer->GetEnd() - buffer->GetBegin(), 3);
}

struct SubCase {
    int n;
    bool relative;
    std::string text;
    bool matched;
};

TEST_F(LL1Fixture, SubExpressionsOfRegexToken) {
    Open(" abc1");
    // alternative 3 of the combined expression is the WORD token: group offset 3, 2 groups.
    CLW_Match<char> m = SearchAt(At(1), End(), "\\A((\\d+)|([a-z]+))", &kWord, tkRegex, 2);
    m.m_ScanStart = At(0);
    Accept(std::move(m));
    // Relative numbers count from the token's group offset, so relative 1 is absolute 3 and
    // relative 2 absolute 4; -1 is the text from the scan start to the token (" "), -2 the text
    // after it ("1"); numbers past the groups answer empty, length 0 and unmatched.
    const std::vector<SubCase> cases = {
        {-2, true, "1", true},   {-1, true, " ", true}, {0, true, "abc", true},  {1, true, "abc", true},
        {2, true, "", false},    {7, true, "", false},  {1, false, "abc", true}, {2, false, "", false},
        {3, false, "abc", true}, {9, false, "", false}, {-2, false, "1", true},
    };
    for (const SubCase& c : cases) {
        EXPECT_EQ(buffer->SubStr(c.n, c.relative), c.text) << c.n << c.relative;
        EXPECT_EQ(buffer->SubLength(c.n, c.relative), static_cast<int>(c.text.size())) << c.n;
        // SubMatched is checked only for relative numbers.
        if (c.relative) {
            EXPECT_EQ(buffer->SubMatched(c.n, c.relative), c.matched) << c.n;
        }
    }
    EXPECT_EQ(buffer->SubStrDefault(1), "abc");
}

TEST_F(LL1Fixture, ReusedRecordShowsNoStaleResults) {
    Open("abc ab");
    // The scan record is reused: it still holds the search of an earlier token when the
    // literal scanner fills it.
    CLW_Match<char> m = SearchAt(At(0), End(), "\\A([a-z]+)", &kWord, tkRegex);
    // The regex search's groups are left in the record while the literal fields are filled in, as
    // a reused record would hold them; a literal token must then show no group results.
    m.Reset(At(4));
    m.m_Matched = true;
    m.m_Length = 2;
    m.m_Kind = tkLiteral;
    m.m_Symbol = &kLetters;
    Accept(std::move(m));
    EXPECT_EQ(buffer->TokenStr(), "ab");
    for (int n : {0, 1, -1})
        EXPECT_EQ(buffer->SubStr(n, false), "") << n;
    EXPECT_EQ(buffer->SubLength(1, true), 0);
    EXPECT_FALSE(buffer->SubMatched(1, true));
}

TEST_F(LL1Fixture, MatchedFollowsGroupsForRegexTokens) {
    Open("xx");
    // A regex token whose expression has no groups counts as not matched, while the literal after
    // it does; the empty look-ahead behind it is not NextMatched.
    Accept(SearchAt(At(0), End(), "\\Ax", &kNoGroups, tkRegex));
    EXPECT_FALSE(buffer->Matched());
    Accept(LiteralAt(At(1), 1));
    EXPECT_TRUE(buffer->Matched());
    EXPECT_FALSE(buffer->NextMatched());
}

} // namespace
} // namespace loom
