/*
 * Tests TrimHistory, which keeps at most 51 items and, from the second item on, keeps only the
 * first item equal to the current text, compared case by case; repeats are dropped before the cut.
 */
#include "workspace/editing/findhistory.h"

#include <gtest/gtest.h>

namespace {

/// "i0", "i1", ... "i<n-1>".
std::vector<std::string> Numbered(std::size_t xCount) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < xCount; ++i)
        items.push_back("i" + std::to_string(i));
    return items;
}

} // namespace

TEST(TrimHistory, KeepsTheFirst51Items) {
    auto items = Numbered(60);
    TrimHistory(items, "new");
    EXPECT_EQ(items, Numbered(51));
}

TEST(TrimHistory, KeepsTheFirstRepeatOfTheCurrentTextFromTheSecondItemOn) {
    struct Case {
        std::vector<std::string> in;
        std::string current;
        std::vector<std::string> out;
    };
    for (const Case& c : {
             Case{{"x", "a", "b", "x", "c", "d", "e", "x"}, "x", {"x", "a", "b", "x", "c", "d", "e"}},
             Case{{"x", "x", "x"}, "x", {"x", "x"}},
             Case{{"a", "X", "x"}, "x", {"a", "X", "x"}},
             Case{{"a", "b"}, "c", {"a", "b"}},
             Case{{}, "x", {}},
             Case{{"x"}, "x", {"x"}},
         }) {
        auto items = c.in;
        TrimHistory(items, c.current);
        EXPECT_EQ(items, c.out) << testing::PrintToString(c.in);
    }
}

TEST(TrimHistory, ARemovedRepeatMakesRoomForTheNextItem) {
    auto items = Numbered(60);
    items[55] = "i3";
    items[7] = "i3";
    TrimHistory(items, "i3");
    // Index 3 already holds "i3", so indexes 7 and 55 are later repeats and go; of the 58 left,
    // the first 51 are i0 to i51 without i7.
    auto expected = Numbered(52);
    expected.erase(expected.begin() + 7);
    EXPECT_EQ(items, expected);
}
