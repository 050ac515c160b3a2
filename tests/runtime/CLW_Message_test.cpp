/*
 * Checks the message type used for reports and thrown errors. It covers how text and label are
 * stored, which fields each constructor fills and which kind each subclass fixes. A copy into a
 * list must keep every field.
 */
#include "runtime/CLW_Message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

TEST(CLW_Message, TextIsCutTo255CharactersAndTerminated) {
    struct Case {
        std::size_t length;
        std::size_t stored;
    };
    // A text of 255 characters is kept whole, 256 and 300 are cut to 255, and an empty text stays
    // empty.
    for (const Case c : std::vector<Case>{{0, 0}, {255, 255}, {256, 255}, {300, 255}}) {
        const std::string text(c.length, 'x');
        const CLW_Message m(text, 0);
        EXPECT_EQ(std::string(m.GetText()), text.substr(0, c.stored)) << c.length;
    }
}

TEST(CLW_Message, TextStopsAtZeroCharacter) {
    const CLW_Message m(std::string("ab\0cd", 5), 0);
    EXPECT_STREQ(m.GetText(), "ab");
}

TEST(CLW_Message, PlainConstructorHasNeutralFields) {
    const CLW_Message m("scanner index out of range", 0);
    EXPECT_EQ(m.GetKind(), 0);
    EXPECT_EQ(m.GetStartPos(), 0);
    EXPECT_EQ(m.GetEndPos(), 0);
    EXPECT_EQ(m.GetCode(), 0);
    EXPECT_STREQ(m.GetSymbolName(), "unknown symbol");
    EXPECT_STREQ(m.GetProductionName(), "unknown production");
}

TEST(CLW_Message, FullConstructorTakesProductionBeforeSymbol) {
    // Arguments run text, start, end, production, symbol, kind, code.
    const CLW_Message m("t", 3, 7, "Prod", "SYM", 4, 9);
    EXPECT_STREQ(m.GetProductionName(), "Prod");
    EXPECT_STREQ(m.GetSymbolName(), "SYM");
    EXPECT_EQ(m.GetKind(), 4);
    EXPECT_EQ(m.GetCode(), 9);
    EXPECT_EQ(m.GetStartPos(), 3);
    EXPECT_EQ(m.GetEndPos(), 7);
}

TEST(CLW_Message, SettersChangeOnlyTheirField) {
    CLW_Message m("t", 3, 7, nullptr, nullptr, 0, 0);
    m.SetEndPos(12);
    m.SetSymbolName("WORD");
    m.SetProductionName("Line");
    EXPECT_EQ(m.GetStartPos(), 3);
    EXPECT_EQ(m.GetEndPos(), 12);
    EXPECT_STREQ(m.GetSymbolName(), "WORD");
    EXPECT_STREQ(m.GetProductionName(), "Line");
}

// Returns the kind of the message thrown, or 255 when nothing is thrown, a value no case here
// expects.
unsigned char KindOfThrown(void (*xThrow)()) {
    try {
        xThrow();
    } catch (const CLW_Message& m) {
        return m.GetKind();
    }
    return 255;
}

TEST(CLW_Message, SubclassesFixTheirKind) {
    // Warnings are kind 3, errors 4, every parse error 5 whatever its subclass, and semantic and
    // node errors 6.
    EXPECT_EQ(KindOfThrown([] { throw CLW_Warning("w", 0, 0, nullptr, nullptr, 0); }), 3);
    EXPECT_EQ(KindOfThrown([] { throw CLW_Error("e", 0, 0, nullptr, nullptr, 0); }), 4);
    EXPECT_EQ(KindOfThrown([] { throw CLW_ParseError("p", 0, 0, nullptr, nullptr, 0); }), 5);
    EXPECT_EQ(KindOfThrown([] { throw CLW_ErrorExpected("p", 0, 0, nullptr, nullptr, 0); }), 5);
    EXPECT_EQ(KindOfThrown([] { throw CLW_ErrorUnexpected("p", 0, 0, nullptr, nullptr, 0); }), 5);
    EXPECT_EQ(KindOfThrown([] { throw CLW_ErrorStandstill("p", 0, 0, nullptr, nullptr, 0); }), 5);
    EXPECT_EQ(KindOfThrown([] { throw CLW_ErrorIncomplete("incomplete", 0, 0, nullptr, nullptr, 0); }), 5);
    EXPECT_EQ(KindOfThrown([] { throw CLW_SemError("s", 0); }), 6);
    EXPECT_EQ(KindOfThrown([] { throw CLW_NodeError("cycle in tree : ", std::string("x"), 0); }), 6);
}

TEST(CLW_Message, SemErrorHasNoPositionsOrNames) {
    const CLW_SemError m("s", 8);
    EXPECT_EQ(m.GetCode(), 8);
    EXPECT_EQ(m.GetStartPos(), 0);
    EXPECT_EQ(m.GetEndPos(), 0);
    EXPECT_STREQ(m.GetSymbolName(), "unknown symbol");
}

TEST(CLW_NodeError, LabelIsCopiedAndCut) {
    const CLW_NodeError e("cannot change npos ", std::string(300, 'L'), 0);
    EXPECT_STREQ(e.GetText(), "cannot change npos ");
    EXPECT_EQ(std::string(e.GetLabel()), std::string(255, 'L'));
}

TEST(CLW_NodeError, WideLabelKeepsLowEightBits) {
    // Each wide character keeps its low byte: 0x1E9 gives 0xE9, and 0x142 gives 0x42, a "B".
    const CLW_NodeError e("t", std::wstring{L'A', wchar_t(0x1E9), wchar_t(0x142)}, 0);
    EXPECT_STREQ(e.GetLabel(), "A\xE9\x42");
}

TEST(CLW_Message, CopyIntoListKeepsFieldsAsPlainMessage) {
    std::vector<CLW_Message> list;
    // The parse error's fixed kind 5 travels into the copy, and its last argument becomes the
    // code, also 5 here.
    list.push_back(CLW_ErrorExpected("expected", 4, 9, "Prod", "SYM", 5));
    const CLW_Message& m = list.front();
    EXPECT_STREQ(m.GetText(), "expected");
    EXPECT_EQ(m.GetKind(), 5);
    EXPECT_EQ(m.GetCode(), 5);
    EXPECT_EQ(m.GetStartPos(), 4);
    EXPECT_EQ(m.GetEndPos(), 9);
    EXPECT_STREQ(m.GetProductionName(), "Prod");
    EXPECT_STREQ(m.GetSymbolName(), "SYM");
    // The stored element is a plain CLW_Message sliced from the subclass, yet all fields are kept.
    EXPECT_EQ(typeid(m), typeid(CLW_Message));
}

} // namespace
} // namespace loom
