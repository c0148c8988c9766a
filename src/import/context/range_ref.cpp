// The filter's operations on the host's range record.

#include <algorithm>

#include "base/check.h"
#include "nvo/tokens.h"
#include "ov/range.h"

namespace {

constexpr int32_t kUnknownIndex = -1;

// The whole-extent pair passes under any bound. Other pairs are zero-based and in order, with the
// last index below the bound: for 100 rows, 0 to 99 passes and 0 to 100 fails.
bool IsValidPair(int32_t first, int32_t last, int32_t bound) {
    if (first == RangeRef::kWholeFirst && last == RangeRef::kWholeLast)
        return true;
    return first >= 0 && first <= last && last < bound;
}

void Check(const RangeRef& range) {
    CheckOrThrow(range.IsValid(), E_INVALIDARG);
}

bool IsPlaced(const RangeRef& range) {
    return range.firstSheet >= 0 && range.firstRow >= 0 && range.firstColumn >= 0;
}

// A negative start counts as unset and must not win as the smaller one: -1 and 4 give 4, while 2
// and 4 give 2.
int32_t EarlierStart(int32_t one, int32_t other) {
    return one >= 0 && other >= 0 ? std::min(one, other) : std::max(one, other);
}

}  // namespace

bool RangeRef::IsValid() const {
    // The limits are tested first because the row and column checks read through them.
    return limits && IsValidPair(firstSheet, lastSheet, ov::kMaxSheetCount) &&
           IsValidPair(firstRow, lastRow, limits->rowCount) &&
           IsValidPair(firstColumn, lastColumn, limits->columnCount);
}

bool RangeRef::IsSingleCell() const {
    return firstSheet == lastSheet && firstRow == lastRow && firstColumn == lastColumn;
}

// The sheet only has to be set; it is not compared, so callers must know that the cell is on the
// right one.
bool RangeRef::Contains(int row, int column) const {
    return IsPlaced(*this) && row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
}

ov::RangeKind RangeRef::Classify() const {
    if (!IsPlaced(*this))
        return ov::RangeKind::Invalid;
    // A placed range must have limits by now, since they are read without a test.
    const bool allRows = firstRow == 0 && lastRow == limits->rowCount - 1;
    const bool allColumns = firstColumn == 0 && lastColumn == limits->columnCount - 1;
    if (allColumns)
        return allRows ? ov::RangeKind::WholeSheet : ov::RangeKind::WholeRows;
    if (allRows)
        return ov::RangeKind::WholeColumns;
    return IsSingleCell() ? ov::RangeKind::SingleCell : ov::RangeKind::Area;
}

// Gives the bounding box, so A1 and C3 become A1:C3, cells of neither included. Both ranges need
// limits of the same grid kind, or it throws. The result itself is not checked.
RangeRef RangeRef::Union(const RangeRef& other) const {
    CheckOrThrow(limits && other.limits && limits->gridKind == other.limits->gridKind, E_INVALIDARG);
    return {limits,
            EarlierStart(firstSheet, other.firstSheet),
            std::max(lastSheet, other.lastSheet),
            EarlierStart(firstRow, other.firstRow),
            std::max(lastRow, other.lastRow),
            EarlierStart(firstColumn, other.firstColumn),
            std::max(lastColumn, other.lastColumn)};
}

void RangeRef::SetSheet(int sheet) {
    SetSheets(sheet, sheet);
}

// The fields are written before the check, so a caller that catches the exception holds the
// rejected values. The check covers all three pairs, which means that rows and columns must
// already be acceptable when only the sheets are set. SetRows and SetColumns work the same way.
void RangeRef::SetSheets(int first, int last) {
    firstSheet = first;
    lastSheet = last;
    Check(*this);
}

void RangeRef::SetRows(int first, int last) {
    firstRow = first;
    lastRow = last;
    Check(*this);
}

void RangeRef::SetColumns(int first, int last) {
    firstColumn = first;
    lastColumn = last;
    Check(*this);
}

void RangeRef::SetCell(int sheet, int row, int column) {
    *this = {limits, sheet, sheet, row, row, column, column};
    Check(*this);
}

// The limits must not be null here, as the last column is taken from them.
void RangeRef::SetWholeRows(int sheet1, int sheet2, int row1, int row2) {
    *this = {limits, sheet1, sheet2, row1, row2, 0, limits->columnCount - 1};
    Check(*this);
}

void RangeRef::SetWholeColumns(int sheet1, int sheet2, int column1, int column2) {
    *this = {limits, sheet1, sheet2, 0, limits->rowCount - 1, column1, column2};
    Check(*this);
}

// Starts from a range with nothing but its limits, and leaves it so for a token that is external,
// no reference or without a first index. A reference that does not fit the limits throws from the
// setters instead.
void RangeRef::FromToken(const ExecToken* token) {
    *this = {limits};
    if (!IsRefToken(token) || token->IsExternal())
        return;
    const ov::ReferenceArea& area = token->area;
    if (area.firstSheet == kUnknownIndex || area.firstRow == kUnknownIndex || area.firstColumn == kUnknownIndex)
        return;

    if (token->GetReferenceKind() == ov::ReferenceKind::Cell) {
        SetCell(area.firstSheet, area.firstRow, area.firstColumn);
    } else if (token->GetReferenceKind() == ov::ReferenceKind::Area && area.lastSheet != kUnknownIndex) {
        SetSheets(area.firstSheet, area.lastSheet);
        // The corners may come in either order, and rows 7 to 3 would fail the check unless turned
        // into 3 to 7. Sheets are not reordered, so a descending pair throws.
        SetRows(std::min(area.firstRow, area.lastRow), std::max(area.firstRow, area.lastRow));
        SetColumns(std::min(area.firstColumn, area.lastColumn), std::max(area.firstColumn, area.lastColumn));
    }
}
