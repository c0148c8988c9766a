#pragma once

#include <map>
#include <set>
#include <utility>

namespace stream {

// The columns of the current row that merged cells of the rows above reach into.
class CoveredColumns {
public:
    // The column, which is free, is covered from now on down to `lastRow`.
    void Cover(int column, int lastRow);
    // Frees the columns whose merged cells end above the row.
    void MoveToRow(int row);

    // The first free column from `column` on.
    int NextFree(int column) const;
    bool AnyIn(int firstColumn, int lastColumn) const;
    // One past the last column that is covered.
    int End() const { return stretches_.empty() ? 0 : stretches_.rbegin()->first + 1; }
    // The lowest row that a merged cell reaches; -1 when none is open.
    int LowestRow() const { return endings_.empty() ? -1 : endings_.rbegin()->first; }

private:
    void Free(int column);

    // Each stretch of covered columns, as last to first. No two touch, so one step passes over a stretch.
    std::map<int, int> stretches_;
    // Last row, then column.
    std::set<std::pair<int, int>> endings_;
};

}  // namespace stream
