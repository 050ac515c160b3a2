/*
 * Tests CLW_BufferAll, a token buffer whose look-ahead can be run in a second buffer of the same
 * kind and replayed afterwards. The fixture builds the buffer over a fixed two-line text and feeds
 * it hand-made matches the way a scanner would: StoreMatch puts a match in as the look-ahead and
 * Next makes it the current token. The cases cover the neutral answers of an empty buffer, line
 * and column counting, replay after BeginLookAhead and EndLookAhead, skip matches that carry a
 * found token, sub-expression access and resetting by position.
 */
#include "runtime/CLW_BufferAll.h"
#include "runtime/CLW_BufferLL1ex.h"

#include "TestMatches.h"

#include <gtest/gtest.h>

#include <string>

namespace loom {
namespace {

using namespace loom::test;

struct AllFixture : ::testing::Test {
    const std::string text = "ab\nab ab ab";
    // Built from the start of the text, the scan position and the end, all pointing into text, so
    // text must be declared before buffer for the pointers to be valid at construction.
    CLW_BufferAll<char> buffer{At(0), At(0), End()};

    const char* At(int xOffset) const { return text.data() + xOffset; }
    const char* End() const { return text.data() + text.size(); }
    /// Stores the literal "ab" at xOffset as the look-ahead of xBuffer and accepts it.
    static void AcceptAb(CLW_BufferAll<char>& xBuffer, const char* xAt) {
        // Setting the scan start to the current token end makes the text between two tokens part
        // of the new token's full text; in AcceptedTokensAreCountedAndConsumed that gives "\nab".
        CLW_Match<char> m = LiteralAt(xAt, 2);
        m.m_ScanStart = xBuffer.TokenEnd();
        xBuffer.StoreMatch(m);
        xBuffer.Next();
    }
};

TEST_F(AllFixture, WithoutTokensAnswersNeutralValues) {
    EXPECT_EQ(buffer.CurrentRecord(), nullptr);
    EXPECT_EQ(buffer.CurrentId(), -1);
    EXPECT_EQ(buffer.NextId(), -1);
    EXPECT_EQ(buffer.CurrentSymbol(), nullptr);
    EXPECT_EQ(buffer.SymbolNameC(), nullptr);
    EXPECT_EQ(buffer.TokenBegin(), At(0));
    EXPECT_EQ(buffer.NextEnd(), At(0));
    EXPECT_EQ(buffer.TokenStr(), "");
    EXPECT_EQ(buffer.Length(), 0);
    EXPECT_EQ(buffer.SubStr(0, true), "");
    EXPECT_FALSE(buffer.HasNext());
    EXPECT_TRUE(buffer.Next()); // no next position: nothing changes
    EXPECT_EQ(buffer.CurrentRecord(), nullptr);
}

TEST_F(AllFixture, AcceptedTokensAreCountedAndConsumed) {
    AcceptAb(buffer, At(0));
    AcceptAb(buffer, At(3));
    EXPECT_EQ(buffer.TokenStr(), "ab");
    EXPECT_EQ(buffer.FullTokenStr(), "\nab");
    // Line and Column are one-based and give the position just after the current token: it ends at
    // offset 5, two bytes past the line start at 3, so column 3.
    EXPECT_EQ(buffer.BeginOffset(), 3);
    EXPECT_EQ(buffer.Line(), 2);
    EXPECT_EQ(buffer.Column(), 3);
    EXPECT_FALSE(buffer.HasNext());
}

TEST_F(AllFixture, LookAheadTokensAreReplayed) {
    AcceptAb(buffer, At(0));
    // The look-ahead buffer begins at the main buffer's token end and takes over its counts; the
    // one-based line and column are passed less one.
    CLW_BufferAll<char> la(At(0), buffer.TokenEnd(), End(), buffer.Line() - 1, buffer.Column() - 1);
    buffer.BeginLookAhead(&la);
    for (int offset : {3, 6, 9})
        AcceptAb(la, At(offset));
    EXPECT_EQ(la.TokenStr(), "ab");
    EXPECT_EQ(la.BeginOffset(), 9);
    buffer.EndLookAhead(&la);

    // EndLookAhead puts the main buffer back on its own current token; the three tokens read in
    // the look-ahead are queued, not yet accepted.
    EXPECT_EQ(buffer.Line(), 1); // as before the look-ahead
    EXPECT_EQ(buffer.Column(), 3);
    EXPECT_EQ(buffer.BeginOffset(), 0);
    // Queued tokens are offered by HasNext and NextBeginOffset in the order they were read, and
    // each Next accepts one without a new scan.
    for (int offset : {3, 6, 9}) {
        ASSERT_TRUE(buffer.HasNext()) << offset;
        EXPECT_EQ(buffer.NextBeginOffset(), offset);
        EXPECT_TRUE(buffer.Next());
    }
    EXPECT_FALSE(buffer.HasNext());
    // The last replayed token ends at offset 11 and its line starts at 3, so column 11 - 3 + 1 =
    // 9.
    EXPECT_EQ(buffer.Line(), 2);
    EXPECT_EQ(buffer.Column(), 9);
}

TEST_F(AllFixture, LookAheadWithOtherBufferIsIgnored) {
    AcceptAb(buffer, At(0));
    // A look-ahead buffer of another kind is not replayed: the main buffer is left as it was and
    // keeps accepting its own matches.
    CLW_BufferLL1ex<char> la(At(0), buffer.TokenEnd(), End());
    buffer.BeginLookAhead(&la);
    buffer.EndLookAhead(&la);
    EXPECT_EQ(buffer.TokenStr(), "ab");
    AcceptAb(buffer, At(3));
    EXPECT_EQ(buffer.BeginOffset(), 3);
}

TEST_F(AllFixture, SkipMatchAddsSkipTokenAndFoundToken) {
    // The skip match has id 14 and a found part "\n" after "ab"; StoreMatch answers the skip id
    // and the found token waits as the spare. Accept refuses any other id such as 25, and once 14
    // is accepted the spare becomes the look-ahead, marked tkSkipFound.
    CLW_Match<char> skip = SkipAt(At(0), End(), "(\\r?\\n)", 14);
    EXPECT_EQ(buffer.StoreMatch(skip), 14);
    EXPECT_EQ(buffer.NextId(), 14);
    EXPECT_EQ(buffer.NextTokenStr(), "ab");
    EXPECT_EQ(buffer.SpareId(), kEol.id);
    EXPECT_EQ(buffer.SpareLength(), 1);
    EXPECT_FALSE(buffer.Accept(25));
    EXPECT_TRUE(buffer.Accept(14));
    EXPECT_EQ(buffer.NextId(), kEol.id);
    EXPECT_EQ(buffer.NextTokenStr(), "\n");
    EXPECT_EQ(buffer.NextRecord()->m_Kind, tkSkipFound);
}

TEST_F(AllFixture, SubExpressionsOnlyRelativeAndWhole) {
    AcceptAb(buffer, At(3));
    // The scan start is still offset 0, so relative -1 is the text before the token ("ab\n") and
    // relative 0 the token; a literal has no absolute groups, so absolute 0 is empty and
    // unmatched, and relative 1 throws.
    EXPECT_EQ(buffer.SubStr(-1, true), "ab\n");
    EXPECT_EQ(buffer.SubStr(0, true), "ab");
    EXPECT_EQ(buffer.SubStr(0, false), "");
    EXPECT_FALSE(buffer.SubMatched(0, false));
    EXPECT_EQ(buffer.SubStrDefault(0), "ab");
    EXPECT_EQ(buffer.SubStrDefault(1), "");
    EXPECT_THROW(buffer.SubStr(1, true), CLW_Message);
}

TEST_F(AllFixture, NextAnswersFalseForEmptyLookAheadYetShifts) {
    AcceptAb(buffer, At(0));
    // An empty match at offset 2 still moves the token position there, though Next answers false.
    CLW_Match<char> empty = LiteralAt(At(2), 0);
    buffer.StoreMatch(empty);
    EXPECT_FALSE(buffer.Next());
    EXPECT_EQ(buffer.BeginOffset(), 2);
}

TEST_F(AllFixture, SetInputClearsTokens) {
    AcceptAb(buffer, At(0));
    CLW_Match<char> m = LiteralAt(At(3), 2);
    buffer.StoreMatch(m);
    // Moving the position drops both the accepted token and the stored look-ahead.
    buffer.SetPosition(3);
    EXPECT_FALSE(buffer.HasNext());
    EXPECT_EQ(buffer.CurrentRecord(), nullptr);
}

} // namespace
} // namespace loom
