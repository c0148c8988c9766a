/*
 * Keeps covered columns as joined stretches keyed by their last column, so one lower_bound finds
 * the stretch at or after a column.
 */
#include "import/stream/sheet/covered_columns.h"

namespace stream {

void CoveredColumns::Cover(int column, int lastRow) {
    endings_.emplace(lastRow, column);
    int first = column;
    if (const auto left = stretches_.find(column - 1); left != stretches_.end()) {
        first = left->second;
        stretches_.erase(left);
    }
    // A stretch to the right keeps its key and gets a new first: with 2-3 and 5-6 covered,
    // covering 4 leaves 6 -> 2.
    stretches_[NextFree(column + 1) - 1] = first;
}

void CoveredColumns::MoveToRow(int row) {
    for (; !endings_.empty() && endings_.begin()->first < row; endings_.erase(endings_.begin()))
        Free(endings_.begin()->second);
}

void CoveredColumns::Free(int column) {
    const auto stretch = stretches_.lower_bound(column);
    // Copied, as the erase below ends the entry's life. Freeing 4 in 2-6 leaves 5-6 and 2-3.
    const auto [last, first] = *stretch;
    if (column < last)
        stretch->second = column + 1;
    else
        stretches_.erase(stretch);
    if (first < column)
        stretches_[column - 1] = first;
}

int CoveredColumns::NextFree(int column) const {
    const auto stretch = stretches_.lower_bound(column);
    return stretch != stretches_.end() && stretch->second <= column ? stretch->first + 1 : column;
}

bool CoveredColumns::AnyIn(int firstColumn, int lastColumn) const {
    const auto stretch = stretches_.lower_bound(firstColumn);
    return stretch != stretches_.end() && stretch->second <= lastColumn;
}

}  // namespace stream
