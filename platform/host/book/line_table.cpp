#include "host/book/line_table.h"

#include <algorithm>

namespace host {

const RowColInfo* LineTable::Find(int index) const {
    if (runs_.empty() || runs_.back().last < index)
        return nullptr;
    const LineRun& run = *std::ranges::lower_bound(runs_, index, {}, &LineRun::last);
    return run.first <= index ? &run.info : nullptr;
}

void LineTable::Set(int first, int last, const RowColInfo& info) {
    if (!runs_.empty() && runs_.back().last >= first)
        Overwrite({first, last, info});
    else if (!runs_.empty() && runs_.back().last + 1 == first && runs_.back().info == info)
        runs_.back().last = last;
    else
        runs_.push_back({first, last, info});
}

void LineTable::Overwrite(const LineRun& run) {
    const auto begin = std::ranges::lower_bound(runs_, run.first, {}, &LineRun::last);
    const auto end = std::ranges::upper_bound(runs_, run.last, {}, &LineRun::first);

    // What sticks out of the runs that are overwritten stays.
    std::vector<LineRun> replacement;
    if (begin != end && begin->first < run.first)
        replacement.push_back({begin->first, run.first - 1, begin->info});
    replacement.push_back(run);
    if (begin != end && end[-1].last > run.last)
        replacement.push_back({run.last + 1, end[-1].last, end[-1].info});

    if (end - begin == std::ssize(replacement))
        std::ranges::copy(replacement, begin);
    else
        runs_.insert(runs_.erase(begin, end), replacement.begin(), replacement.end());
}

}  // namespace host
