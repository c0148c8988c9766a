#pragma once

#include <map>
#include <vector>

#include "ov/range.h"

// The ranges of a sheet's array formulas, for a walk that goes down the sheet row by row.
class ArrayRanges {
public:
    // No column past `lastColumn` will be asked about.
    explicit ArrayRanges(int lastColumn) : lastColumn_(lastColumn) {}

    void Add(const RangeRef& range) { waiting_.emplace(range.firstRow, range); }

    // The rows asked about must never decrease.
    bool InArrayRange(int row, int column) {
        // Most sheets have no array formula, and every cell asks.
        return (!waiting_.empty() || !coveredTo_.empty()) && InRangeReached(row, column);
    }

private:
    bool InRangeReached(int row, int column);
    void Cover(const RangeRef& range);

    int lastColumn_;
    // The ranges that the walk has not reached yet, by first row.
    std::multimap<int, RangeRef> waiting_;
    // For each column, the last row of the ranges that the walk has reached.
    std::vector<int> coveredTo_;
};
