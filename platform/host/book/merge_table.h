#pragma once

#include <map>
#include <vector>

#include "host/book/area.h"

namespace host {

// The merged areas of a sheet, which never overlap.
class MergeTable {
public:
    // In the order in which they were added.
    const std::vector<Area>& Areas() const { return areas_; }

    // False when the area overlaps another. Takes logarithmic time while areas come from the top down.
    bool Add(const Area& area);

private:
    std::vector<Area> areas_;
    int lowestFirstRow_ = 0;
    // By last column, and side by side: every area that reaches down to lowestFirstRow_, and perhaps older ones.
    std::map<int, Area> front_;
};

}  // namespace host
