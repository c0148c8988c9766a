#include "host/book/merge_table.h"

#include <algorithm>

namespace host {

bool MergeTable::Add(const Area& area) {
    const auto overlaps = [&](const Area& other) { return area.Meets(other); };
    if (area.firstRow < lowestFirstRow_ && std::ranges::any_of(areas_, overlaps))
        return false;

    if (area.lastRow >= lowestFirstRow_) {
        const auto begin = front_.lower_bound(area.firstColumn);
        auto end = begin;
        for (; end != front_.end() && end->second.firstColumn <= area.lastColumn; ++end) {
            if (overlaps(end->second))
                return false;
        }
        // These share columns with the new area and miss it, so they end above it and have left the front.
        front_.erase(begin, end);
        front_.emplace(area.lastColumn, area);
        lowestFirstRow_ = std::max(lowestFirstRow_, area.firstRow);
    }
    areas_.push_back(area);
    return true;
}

}  // namespace host
