/*
 * Checks that each message class reports its own kind and the fields it was built with, and which
 * parser message kinds count as errors.
 */
#include "engine/Loommessage.h"

#include <gtest/gtest.h>

namespace {

TEST(LoomMessage, EachClassGivesItsKind) {
    const TLoomMessage message("ok", false);
    const TLoomError error("bad");
    const TLoomFileMessage file("done", "a.txt", "b.txt", false);
    // The two numbers are passed in this order: last position 3, then position 7.
    const TLoomParserMessage parser("expected", 3, 7, "prod", "sym", true);
    EXPECT_EQ(message.MessageType(), lmkMessage);
    EXPECT_EQ(error.MessageType(), lmkError);
    EXPECT_EQ(file.MessageType(), lmkFileMessage);
    EXPECT_EQ(parser.MessageType(), lmkParserMessage);
    EXPECT_TRUE(error.IsError());
    EXPECT_EQ(file.SourceFile(), "a.txt");
    EXPECT_EQ(file.TargetFile(), "b.txt");
    EXPECT_EQ(parser.LastPosition(), 3u);
    EXPECT_EQ(parser.Position(), 7u);
    EXPECT_EQ(parser.Production(), "prod");
    EXPECT_EQ(parser.Symbol(), "sym");
}

TEST(LoomMessage, ErrorKindsOfTheParser) {
    const struct {
        eParserMessage kind;
        bool isError;
    } rows[] = {{pmMessage, false}, {pmExit, true},       {pmExit_Ok, false}, {pmWarning, false},
                {pmError, true},    {pmParseError, true}, {pmSemError, true}, {pmSuccess, false}};
    for (const auto& row : rows)
        EXPECT_EQ(IsErrorKind(row.kind), row.isError) << int(row.kind);
}

} // namespace
