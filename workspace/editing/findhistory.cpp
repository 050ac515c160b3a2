#include "workspace/editing/findhistory.h"

void TrimHistory(std::vector<std::string>& xItems, const std::string& xCurrent) {
    if (xItems.size() > kMaxHistory) xItems.resize(kMaxHistory);
    bool seen = false;
    for (auto item = xItems.begin() + (xItems.empty() ? 0 : 1); item != xItems.end();) {
        if (*item == xCurrent && seen) {
            item = xItems.erase(item);
            continue;
        }
        seen = seen || *item == xCurrent;
        ++item;
    }
}
