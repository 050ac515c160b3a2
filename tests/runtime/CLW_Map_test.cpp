/*
 * Checks a map whose cursors stay registered with it. The map's own cursor, and any cursor
 * constructed on it or copied, walk entries in byte order of keys. They are sent back to rest
 * together and lose their map when it is destroyed.
 */
#include "runtime/CLW_Map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace loom {
namespace {

using Map = CLW_Map<std::string, std::string>;
using MapCursor = Map::cursor_type;

static_assert(!std::is_copy_constructible_v<Map> && !std::is_copy_assignable_v<Map>);

TEST(CLW_Map, OwnCursorOfAnEmptyMapStaysAtRest) {
    Map m;
    EXPECT_FALSE(m.GetCursor().Next());
    EXPECT_TRUE(m.GetCursor().AtEnd());
    EXPECT_EQ(m.GetCursor().Value(), "");
}

// Next wraps around: the false after the last entry leaves the cursor at rest with an empty value,
// and the next round starts again from the first key.
TEST(CLW_Map, NextCyclesThroughTheEntriesInKeyOrder) {
    Map m;
    m["b"] = "2";
    m["\xE4"] = "3"; // byte order: above every ASCII key
    m["a"] = "1";
    MapCursor& c = m.GetCursor();
    for (int round = 0; round < 2; ++round) {
        std::string seen;
        while (c.Next())
            seen += c.Value();
        EXPECT_EQ(seen, "123");
        EXPECT_EQ(c.Value(), "");
    }
}

TEST(CLW_Map, FindMovesOnlyToAnExistingKey) {
    Map m;
    m["k"] = "v";
    m["j"] = "w";
    MapCursor& c = m.GetCursor();
    EXPECT_TRUE(c.Find("k"));
    EXPECT_EQ(c.Value(), "v");
    EXPECT_FALSE(c.Find("missing"));
    EXPECT_EQ(c.Value(), "v");
    EXPECT_FALSE(c.Next()); // k was the last entry
}

// Cursors are reset after an insertion, and a copy of a cursor is reset too, so copies are
// registered with the map as well.
TEST(CLW_Map, ResetCursorsSendsEveryCursorToRest) {
    Map m;
    m["k"] = "v";
    MapCursor other(&m);
    MapCursor copy = other;
    ASSERT_TRUE(m.GetCursor().Find("k"));
    ASSERT_TRUE(other.Next());
    ASSERT_TRUE(copy.Find("k"));
    m["l"] = "w";
    m.ResetCursors(false);
    for (MapCursor* c : {&m.GetCursor(), &other, &copy}) {
        EXPECT_EQ(c->Value(), "");
        EXPECT_TRUE(c->Next());
        EXPECT_EQ(c->Value(), "v");
    }
}

// Destroying the map detaches both its cursor and the assigned copy; a detached cursor finds
// nothing and reads an empty value.
TEST(CLW_Map, CursorThatOutlivesItsMapIsDetached) {
    auto m = std::make_unique<Map>();
    (*m)["k"] = "v";
    MapCursor c(m.get());
    MapCursor copy;
    copy = c;
    ASSERT_TRUE(c.Find("k"));
    m.reset();
    EXPECT_EQ(c.GetContainer(), nullptr);
    EXPECT_FALSE(c.Next());
    EXPECT_FALSE(copy.Find("k"));
    EXPECT_EQ(c.Value(), "");
}

TEST(CLW_Map, DetachingBeforeTheMapGoesIsSafe) {
    Map m;
    auto c = std::make_unique<MapCursor>(&m);
    // Deleting a cursor after ResetCursors(true) leaves the map's own cursor working.
    m.ResetCursors(true);
    c.reset();
    EXPECT_FALSE(m.GetCursor().Find("k"));
}

TEST(CLW_Map, SetContainerMovesTheCursorToAnotherMap) {
    Map first, second;
    second["k"] = "v";
    MapCursor c(&first);
    c.SetContainer(&second);
    EXPECT_EQ(c.GetContainer(), &second);
    EXPECT_TRUE(c.Next());
    EXPECT_EQ(c.Value(), "v");
    first.ResetCursors(false); // no longer reaches c
    EXPECT_EQ(c.Value(), "v");
}

} // namespace
} // namespace loom
