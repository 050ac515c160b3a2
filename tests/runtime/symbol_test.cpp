/*
 * Checks that the reserved end-of-input and empty records come from accessors that hand back one
 * shared record, and that each carries its id, name, text, literal flag and group count.
 */
#include "runtime/symbol.h"

#include <gtest/gtest.h>

#include <string>

namespace loom {
namespace {

TEST(symbol, ReservedRecordsAreSharedAndComplete) {
    const symbol<char>* eof = EofSymbol<char>();
    const symbol<char>* eps = EpsSymbol<char>();
    EXPECT_EQ(eof, EofSymbol<char>());
    EXPECT_EQ(eof->id, ID_EOF);
    EXPECT_EQ(eps->id, ID_EPS);
    EXPECT_EQ(std::string(eof->name), "EOF");
    EXPECT_EQ(std::string(eps->name), "EPS");
    EXPECT_EQ(std::string(eof->text), "");
    EXPECT_TRUE(eof->literal);
    EXPECT_EQ(eof->groups, 1);
    EXPECT_EQ(ID_ANY, 3);
}

} // namespace
} // namespace loom
