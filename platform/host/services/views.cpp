/*
 * Applies view settings to the data of BookView and SheetView. The active cell and the cursor cell
 * are refused when they are not valid, while scroll positions, zoom and splits are forced into
 * range, since their setters return no result.
 */
#include "host/services/views.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

constexpr int kSmallestZoom = 10;
constexpr int kLargestZoom = 400;

// Clamps before it narrows: cast first, 65636 would turn into 100. Thus 5 gives 10 and 500 gives
// 400.
uint16_t ClampZoom(int percent) {
    return static_cast<uint16_t>(std::clamp(percent, kSmallestZoom, kLargestZoom));
}

int ClampRow(int row) {
    return std::clamp(row, 0, kRowCount - 1);
}

int ClampColumn(int column) {
    return std::clamp(column, 0, kColumnCount - 1);
}

HRESULT SetCell(Area& target, ov::CellPosition cell) {
    const Area area = Area::OfCell(cell.row, cell.column);
    return area.IsValid() ? Assign(target, area) : E_INVALIDARG;
}

}  // namespace

HRESULT BookView::RemoveWindow(const BookWindowInfo* info) {
    // Compares addresses, so info must be the pointer that GetWindowInfo gave, not a copy of the
    // data. The null test is needed because GetWindowInfo also gives null when there is no window.
    return info && info == GetWindowInfo(0) ? Assign(window_, std::nullopt) : E_INVALIDARG;
}

HRESULT SheetView::SetSelection(RangeList* ranges) {
    std::optional<std::vector<Area>> areas = AreasOf(ranges);
    // An empty list is refused, so the selection keeps at least one area.
    return areas && !areas->empty() ? Assign(data_.selection, std::move(*areas)) : E_INVALIDARG;
}

HRESULT SheetView::SetActiveCell(ov::CellPosition cell) {
    return SetCell(data_.activeCell, cell);
}

HRESULT SheetView::SetCursorCell(ov::CellPosition cell) {
    return SetCell(data_.cursorCell, cell);
}

HRESULT SheetView::SetWindowData(const ov::SheetWindowData* data) {
    // Replaces all window settings at once, including those that the single setters made before.
    return data ? Assign(data_.window, *data) : E_INVALIDARG;
}

void SheetView::SetTopLeftCell(ov::CellPosition cell) {
    data_.window.topRow = ClampRow(cell.row);
    data_.window.leftColumn = ClampColumn(cell.column);
}

void SheetView::SetPageBreakZoom(int percent) {
    data_.window.pageBreakZoom = ClampZoom(percent);
}

void SheetView::SetZoom(int percent) {
    data_.window.zoom = ClampZoom(percent);
}

void SheetView::SetSplitPosition(ov::SplitPosition position) {
    // Zero stands for no split in that direction, as GetFrozenPaneKind reads it, and a negative
    // position becomes zero.
    data_.window.verticalSplit = std::max(position.vertical, 0);
    data_.window.horizontalSplit = std::max(position.horizontal, 0);
}

void SheetView::SetPaneTopRow(int row) {
    data_.window.paneTopRow = ClampRow(row);
}

void SheetView::SetPaneLeftColumn(int column) {
    data_.window.paneLeftColumn = ClampColumn(column);
}

void SheetView::SetPaneTopLeftCell(ov::CellPosition cell) {
    SetPaneTopRow(cell.row);
    SetPaneLeftColumn(cell.column);
}

ov::FrozenPaneKind SheetView::GetFrozenPaneKind() {
    // A horizontal split freezes rows: with frozen panes, a horizontal split of 3 and a vertical
    // one of 0 give RowsOnly.
    const bool rows = data_.window.horizontalSplit > 0;
    const bool columns = data_.window.verticalSplit > 0;
    if (!HasFrozenPanes() || (!rows && !columns))
        return ov::FrozenPaneKind::None;
    if (rows && columns)
        return ov::FrozenPaneKind::RowsAndColumns;
    return rows ? ov::FrozenPaneKind::RowsOnly : ov::FrozenPaneKind::ColumnsOnly;
}

}  // namespace host
