#pragma once
/// The two list formats of the scanner tables: id lists ("17, 38-46": numbers and
/// inclusive ranges separated by commas) and pair lists ("2, 11, 4, 20": group number,
/// token id, group number, ...). Numbers are read as the C library's atol reads them:
/// leading white space skipped, reading stops at the first character that is no digit.

#include <climits>
#include <cstdlib>
#include <string>

namespace loom {

/// The number at the start of an item; 0 when there is none, clamped to int.
inline int ReadListNumber(const std::string& xItem) {
    const long value = std::strtol(xItem.c_str(), nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

/// Calls xApply with every id of the id list xIds, in order; a range a-b stands for a
/// to b inclusive (nothing when a > b). An empty list or item gives the id 0.
template <class F> void ForEachId(const char* xIds, F xApply) {
    const std::string ids = xIds ? xIds : "";
    bool pending = false;
    int start = 0;
    std::size_t item = 0;
    for (std::size_t i = 0;; ++i) {
        if (i < ids.size() && ids[i] == '-') {
            start = ReadListNumber(ids.substr(item, i - item));
            pending = true;
            item = i + 1;
        } else if (i == ids.size() || ids[i] == ',') {
            const int last = ReadListNumber(ids.substr(item, i - item));
            for (long long id = pending ? start : last; id <= last; ++id)
                xApply(static_cast<int>(id));
            pending = false;
            if (i == ids.size()) return;
            item = i + 1;
        }
    }
}

/// Calls xApply(group, id) with every complete pair of the pair list xPairs, in order;
/// a last group number without its id is dropped.
template <class F> void ForEachPair(const char* xPairs, F xApply) {
    bool haveGroup = false;
    int group = 0;
    const std::string pairs = xPairs ? xPairs : "";
    std::size_t item = 0;
    for (std::size_t i = 0; i <= pairs.size(); ++i) {
        if (i < pairs.size() && pairs[i] != ',') continue;
        const int number = ReadListNumber(pairs.substr(item, i - item));
        if (haveGroup)
            xApply(group, number);
        else
            group = number;
        haveGroup = !haveGroup;
        item = i + 1;
    }
}

} // namespace loom
