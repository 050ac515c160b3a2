/*
 * Tests CLW_Vector, which is not copyable and keeps a built-in cursor that GetCursor returns.
 * Other cursors can be made on the same vector. A cursor starts at rest, where Value gives a
 * default-constructed element. Each Next steps to the next element. After the last element, Next
 * returns false and goes back to rest, so the next loop starts over. The tests show that cursors
 * hold their position across reallocation, that ResetCursors puts every cursor back at rest, and
 * that a shrunken or destroyed vector leaves its cursors at rest.
 */
#include "runtime/CLW_Vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace loom {
namespace {

using IntVector = CLW_Vector<int>;
using IntCursor = IntVector::cursor_type;

static_assert(!std::is_copy_constructible_v<IntVector> && !std::is_copy_assignable_v<IntVector>);

TEST(CLW_Vector, NextCyclesRestFirstLastRest) {
    IntVector v;
    EXPECT_FALSE(v.GetCursor().Next());
    v.assign({4, 5, 6});
    IntCursor& c = v.GetCursor();
    for (int round = 0; round < 2; ++round) {
        std::vector<int> seen;
        while (c.Next())
            seen.push_back(c.Value());
        EXPECT_EQ(seen, (std::vector<int>{4, 5, 6}));
        // After the final, false Next the cursor is at rest, which is why the second round sees 4,
        // 5, 6 again.
        EXPECT_EQ(c.Value(), 0);
        EXPECT_TRUE(c.AtEnd());
    }
}

TEST(CLW_Vector, StringCursorAtRestReadsEmpty) {
    CLW_Vector<std::string> v;
    v.push_back("item");
    EXPECT_EQ(v.GetCursor().Value(), "");
    EXPECT_TRUE(v.GetCursor().Next());
    EXPECT_EQ(v.GetCursor().Value(), "item");
}

TEST(CLW_Vector, CursorStaysOnItsElementWhileTheVectorGrows) {
    IntVector v;
    v.push_back(1);
    IntCursor c(&v);
    ASSERT_TRUE(c.Next());
    for (int i = 2; i < 1000; ++i)
        v.push_back(i); // reallocates many times
    // The cursor still reads the first element after many reallocations, and Next continues with
    // 2.
    EXPECT_EQ(c.Value(), 1);
    EXPECT_TRUE(c.Next());
    EXPECT_EQ(c.Value(), 2);
}

TEST(CLW_Vector, ResetCursorsAfterAppendRestartsALoop) {
    IntVector v;
    v.assign({7, 8});
    IntCursor copy(&v);
    ASSERT_TRUE(copy.Next());
    IntCursor second = copy;
    ASSERT_TRUE(second.Next());
    v.push_back(9);
    // ResetCursors reaches both cursors, including the one copied from another cursor, and both
    // restart at 7.
    v.ResetCursors(false);
    for (IntCursor* c : {&copy, &second}) {
        EXPECT_TRUE(c->AtEnd());
        EXPECT_TRUE(c->Next());
        EXPECT_EQ(c->Value(), 7);
    }
}

TEST(CLW_Vector, CursorBehindAShrunkenVectorReadsAtRest) {
    IntVector v;
    v.assign({1, 2, 3});
    IntCursor c(&v);
    c.Next();
    c.Next();
    c.Next();
    v.resize(1);
    // The cursor sat on index 2, which no longer exists after the resize. It reads 0, the next
    // Next returns false, and the one after restarts at 1.
    EXPECT_EQ(c.Value(), 0);
    EXPECT_FALSE(c.Next());
    EXPECT_TRUE(c.Next());
    EXPECT_EQ(c.Value(), 1);
}

TEST(CLW_Vector, CursorThatOutlivesItsVectorIsDetached) {
    auto v = std::make_unique<IntVector>();
    v->push_back(3);
    auto c = std::make_unique<IntCursor>(v.get());
    ASSERT_TRUE(c->Next());
    v.reset();
    // Once the vector is destroyed, the cursor reports no next element, reads 0 and stays at rest.
    EXPECT_FALSE(c->Next());
    EXPECT_EQ(c->Value(), 0);
    EXPECT_TRUE(c->AtEnd());
    c.reset();
}

} // namespace
} // namespace loom
