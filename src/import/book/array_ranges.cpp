/*
 * Sweeps down a sheet: ranges whose first row has been reached leave the waiting list and become
 * one number per column, the last covered row, so that a lookup is a single comparison.
 */
#include "import/book/array_ranges.h"

#include <algorithm>

bool ArrayRanges::InRangeReached(int row, int column) {
    while (!waiting_.empty() && waiting_.begin()->first <= row) {
        Cover(waiting_.begin()->second);
        waiting_.erase(waiting_.begin());
    }
    return static_cast<size_t>(column) < coveredTo_.size() && row <= coveredTo_[column];
}

void ArrayRanges::Cover(const RangeRef& range) {
    if (range.Classify() == ov::RangeKind::Invalid)
        return;
    coveredTo_.resize(lastColumn_ + 1, -1);
    const int last = std::min(range.lastColumn, lastColumn_);
    // Overlapping ranges keep the lower end: rows 1 to 5 and then 3 to 4 leave 5.
    for (int column = range.firstColumn; column <= last; ++column)
        coveredTo_[column] = std::max(coveredTo_[column], range.lastRow);
}
