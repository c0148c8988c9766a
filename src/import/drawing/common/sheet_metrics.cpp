/*
 * Keeps a running total of line sizes for each axis and extends it on demand. Sum and Find read
 * the same table: both call MeasureNext until it reaches far enough or the axis is complete, then
 * extrapolate with the last measured size. Rows and columns share the code through the member
 * pointers in Axis.
 */
#include "import/drawing/common/sheet_metrics.h"

#include "win32/number_text.h"

SheetMetrics::SheetMetrics(IKSheet& sheet, SizedLines sized)
    : sheet_(&sheet),
      rows_{&IKRowColState::IsRowHidden, &IKSheet::GetRowHeight, Saturate<size_t>(sheet.GetLimits()->rowCount),
            Saturate<size_t>(sized.rows)},
      columns_{&IKRowColState::IsColumnHidden, &IKSheet::GetColumnWidth,
               Saturate<size_t>(sheet.GetLimits()->columnCount), Saturate<size_t>(sized.columns)} {
    sheet.GetRowColState(state_.Put());
}

void SheetMetrics::MeasureNext(Axis& axis) {
    const int index = static_cast<int>(axis.Measured());
    int size = 0;
    if (!state_ || !(*state_.*axis.isHidden)(index)) {
        (*sheet_.*axis.getSize)(index, &size);
        axis.lastVisibleSize = size;
    }
    // A hidden line repeats the previous start, and a negative size counts as 0, which keeps the
    // starts sorted for the binary search.
    axis.starts.push_back(axis.starts.back() + std::max(size, 0));
}

int32_t SheetMetrics::Sum(Axis& axis, int32_t count) {
    const size_t end = std::min(Saturate<size_t>(count), axis.count);
    while (axis.Measured() < end && !axis.IsComplete())
        MeasureNext(axis);
    // With complete starts {0, 300, 600} and a count of 5, the result is 600 + 3 * 300 = 1500.
    const size_t measured = std::min(end, axis.Measured());
    return Saturate<int32_t>(axis.starts[measured] + static_cast<int64_t>(end - measured) * axis.LastSize());
}

SheetMetrics::Place SheetMetrics::Find(Axis& axis, int32_t position) {
    // What lies before the sheet's edge belongs to its first visible line.
    const int64_t inside = std::max(position, 0);
    while (axis.starts.back() <= inside && !axis.IsComplete())
        MeasureNext(axis);
    const auto next = std::upper_bound(axis.starts.begin(), axis.starts.end(), inside);
    if (next != axis.starts.end())
        return {static_cast<int32_t>(next - axis.starts.begin() - 1), static_cast<int32_t>(position - next[-1])};

    const int64_t size = axis.LastSize();
    const int64_t rest = inside - axis.starts.back();
    // A size of 0 ends here, since `rest` is not negative, so the division below has no zero
    // divisor.
    if (rest >= size * static_cast<int64_t>(axis.count - axis.Measured()))
        return {static_cast<int32_t>(axis.count) - 1, axis.lastVisibleSize};
    return {static_cast<int32_t>(axis.Measured() + rest / size), static_cast<int32_t>(rest % size)};
}
