/*
 * Tests ForEachId and ForEachPair, which read comma lists of numbers and ranges and pass each id,
 * or each group and id pair, to a callback; Ids and Pairs gather these calls into vectors.
 */
#include "runtime/CLW_IdList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace loom {
namespace {

std::vector<int> Ids(const char* xList) {
    std::vector<int> ids;
    ForEachId(xList, [&](int xId) { ids.push_back(xId); });
    return ids;
}

std::vector<std::pair<int, int>> Pairs(const char* xList) {
    std::vector<std::pair<int, int>> pairs;
    ForEachPair(xList, [&](int xGroup, int xId) { pairs.emplace_back(xGroup, xId); });
    return pairs;
}

TEST(CLW_IdList, IdListReadsNumbersAndRanges) {
    struct Case {
        const char* list;
        std::vector<int> ids;
    };
    // Ranges include both ends and a reversed one gives nothing; an empty or null list and an
    // empty item each give 0; spaces are skipped and text after a number's digits is ignored.
    const std::vector<Case> cases = {
        {"7-10, 13", {7, 8, 9, 10, 13}},
        {"5-3", {}},
        {"42", {42}},
        {"17, 38-40", {17, 38, 39, 40}},
        {"", {0}},
        {nullptr, {0}},
        {"1,,2", {1, 0, 2}},
        {" 3 , 4x", {3, 4}},
        {"6-6", {6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(c.list), c.ids) << (c.list ? c.list : "null");
}

TEST(CLW_IdList, PairListDropsIncompletePair) {
    struct Case {
        const char* list;
        std::vector<std::pair<int, int>> pairs;
    };
    // Items are taken two at a time as group and id; an odd last item is dropped.
    const std::vector<Case> cases = {
        {"2, 11, 4", {{2, 11}}},
        {"1, 7, 2, 33", {{1, 7}, {2, 33}}},
        {"2, 11, 4, 20, 5, 19", {{2, 11}, {4, 20}, {5, 19}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pairs(c.list), c.pairs) << c.list;
}

} // namespace
} // namespace loom
