/*
 * Stores row or column records as sorted runs, so that one entry can cover many lines. Set appends
 * when lines come in order and otherwise cuts into existing runs. StartOf sums sizes through
 * totals that it extends on demand and Set discards.
 */
#include "host/book/line_table.h"

#include <algorithm>

namespace host {

const RowColInfo* LineTable::Find(int index) const {
    if (runs_.empty() || runs_.back().last < index)
        return nullptr;
    // The test above ensures that some run ends at or after `index`. That run may still begin
    // later, when the line lies in a gap.
    const LineRun& run = *std::ranges::lower_bound(runs_, index, {}, &LineRun::last);
    return run.first <= index ? &run.info : nullptr;
}

int64_t LineTable::StartOf(int index, int usualSize) const {
    const auto add = [](Total total, const LineRun& run, int end) {
        const int lines = end - run.first;
        return Total{total.lines + lines, total.size + (run.info.hidden ? 0 : int64_t{run.info.size} * lines)};
    };
    const size_t before = std::ranges::lower_bound(runs_, index, {}, &LineRun::last) - runs_.begin();
    if (totals_.empty())
        totals_.emplace_back();
    while (totals_.size() <= before) {
        const LineRun& run = runs_[totals_.size() - 1];
        totals_.push_back(add(totals_.back(), run, run.last + 1));
    }
    Total total = totals_[before];
    if (before < runs_.size() && runs_[before].first < index)
        total = add(total, runs_[before], index);
    return total.size + int64_t{usualSize} * (index - total.lines);
}

void LineTable::Set(int first, int last, const RowColInfo& info) {
    totals_.clear();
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
    // Setting 5 to 6 inside a run 1 to 10 leaves 1 to 4, 5 to 6 and 7 to 10.
    if (begin != end && begin->first < run.first)
        replacement.push_back({begin->first, run.first - 1, begin->info});
    replacement.push_back(run);
    if (begin != end && end[-1].last > run.last)
        replacement.push_back({run.last + 1, end[-1].last, end[-1].info});

    // Equal counts are overwritten in place, which spares moving the runs behind.
    if (end - begin == std::ssize(replacement))
        std::ranges::copy(replacement, begin);
    else
        runs_.insert(runs_.erase(begin, end), replacement.begin(), replacement.end());
}

}  // namespace host
