/*
 * Answers questions about the layout of a sheet from the data it holds, and keeps the services
 * attached to it. The row and column getters look for a record of the line and otherwise fall back
 * on a default, and the size methods of the interface check the index before they call them. Both
 * enums of service kinds are cast to int and share one map, so equal numbers reach the same entry.
 */
#include "host/book/sheet.h"

#include "host/book/workbook.h"
#include "host/services/range_list.h"

namespace host {

std::optional<Area> Sheet::UsedArea() const {
    std::optional<Area> used;
    const auto include = [&](const Area& area) { used = used ? used->Including(area) : area; };
    // Needs at least one cell in each listed row, and the cells in column order: those at columns
    // 2 and 7 of row 3 give row 3, columns 2 to 7.
    for (const CellRow& row : data_.cells.Rows())
        include({row.index, row.cells.front().column, row.index, row.cells.back().column});
    for (const Area& merge : data_.merges.Areas())
        include(merge);
    return used;
}

int Sheet::RowHeight(int row) const {
    const RowColInfo* info = data_.rows.Find(row);
    return info ? static_cast<int>(info->size) : data_.defaultRowHeight;
}

int Sheet::ColumnWidth(int column) const {
    const RowColInfo* info = data_.columns.Find(column);
    return info ? static_cast<int>(info->size) : data_.standardWidth;
}

// A record decides even when zeroHeight is set, so a row that has one can stay visible while rows
// without one are hidden.
bool Sheet::RowIsHidden(int row) const {
    const RowColInfo* info = data_.rows.Find(row);
    return info ? info->hidden : data_.zeroHeight;
}

bool Sheet::ColumnIsHidden(int column) const {
    const RowColInfo* info = data_.columns.Find(column);
    return info && info->hidden;
}

int Sheet::InheritedFormat(int row, int column) const {
    // The row goes first: row format 5 and column format 7 give 5, while row format 0 lets the 7
    // through.
    for (const RowColInfo* info : {data_.rows.Find(row), data_.columns.Find(column)}) {
        if (info && info->format != 0 && info->format != RowColInfo::kNoFormat)
            return info->format;
    }
    return 0;
}

// The pointer is borrowed from the map, and asking for a missing kind adds no entry.
IUnknown* Sheet::FindService(int kind) const {
    const auto found = services_.find(kind);
    return found != services_.end() ? found->second.Get() : nullptr;
}

HRESULT Sheet::SetService(ov::SheetService kind, IUnknown* service) {
    return Assign(services_[static_cast<int>(kind)], KComPtr<IUnknown>(service));
}

HRESULT Sheet::GetService(ov::SheetService kind, IUnknown** service) {
    return HandOut(FindService(static_cast<int>(kind)), service);
}

HRESULT Sheet::SetService(ov::CalcSheetService kind, IUnknown* service) {
    return Assign(services_[static_cast<int>(kind)], KComPtr<IUnknown>(service));
}

HRESULT Sheet::GetService(ov::CalcSheetService kind, IUnknown** service) {
    return HandOut(FindService(static_cast<int>(kind)), service);
}

HRESULT Sheet::GetRowHeight(int row, int* height) {
    return row >= 0 && row < kRowCount ? Assign(*height, RowHeight(row)) : E_INVALIDARG;
}

HRESULT Sheet::GetColumnWidth(int column, int* width) {
    return column >= 0 && column < kColumnCount ? Assign(*width, ColumnWidth(column)) : E_INVALIDARG;
}

// Zero and kLargestLineSize are both accepted. A refused size changes neither the field nor the
// change stamp.
HRESULT Sheet::SetDefaultSize(int& size, int twips) {
    if (twips < 0 || twips > kLargestLineSize)
        return E_INVALIDARG;
    ++data_.changeStamp;
    return Assign(size, twips);
}

HRESULT Sheet::SetZeroHeight(bool zeroHeight) {
    ++data_.changeStamp;
    return Assign(data_.zeroHeight, zeroHeight);
}

HRESULT Sheet::GetMergedAreas(const RangeRef* range, RangeList** areas) {
    const std::optional<Area> area = AreaOf(range);
    if (!area)
        return E_INVALIDARG;
    std::vector<RangeRef> met;
    // A merge that lies only partly in the range is listed whole.
    for (const Area& merge : data_.merges.Areas()) {
        if (merge.Meets(*area))
            met.push_back(RangeOf(index_, merge));
    }
    return HandOut(MakeRangeList(std::move(met)), areas);
}

}  // namespace host
