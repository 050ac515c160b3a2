#include "workspace/editing/findhistory.h"

void TrimHistory(std::vector<std::string>& xItems, const std::string& xCurrent) {
    bool seen = false;
    for (auto item = xItems.begin() + (xItems.empty() ? 0 : 1); item != xItems.end();) {
        if (*item == xCurrent && seen) {
            item = xItems.erase(item);
            continue;
        }
        seen = seen || *item == xCurrent;
        ++item;
    }
    // Cut after the repeats are gone, so a removed repeat makes room for the next item.
    if (xItems.size() > kMaxHistory) xItems.resize(kMaxHistory);
}
