/*
 * Works out where a shape lies, and switches a frame between cells and a free rectangle. While
 * there are cells, the position is computed from them on each request, so it follows the sheet's
 * column widths and row heights. Moving the shape by SetRect drops the cells.
 */
#include "host/drawing/shape_frame.h"

#include "host/book/sheet.h"
#include "win32/number_text.h"

namespace host {
namespace {

ov::ShapePoint PositionOf(const SheetData& sheet, const ov::CellCorner& corner) {
    // In a sheet whose rows are hidden by default, a row without its own height adds nothing.
    const int usualHeight = sheet.zeroHeight ? 0 : sheet.defaultRowHeight;
    return {Saturate<int32_t>(sheet.columns.StartOf(corner.column, sheet.standardWidth) + corner.offsetX),
            Saturate<int32_t>(sheet.rows.StartOf(corner.row, usualHeight) + corner.offsetY)};
}

}  // namespace

RECT ShapeFrame::Rectangle() const {
    if (!cells_)
        return rectangle_;
    const ov::ShapePoint from = PositionOf(sheet_.Data(), cells_->from);
    const ov::ShapePoint to = PositionOf(sheet_.Data(), cells_->to);
    return {from.x, from.y, to.x, to.y};
}

HRESULT ShapeFrame::SetCellAnchor(const ov::CellCorner& from, const ov::CellCorner& to, ov::ShapePlacement placement) {
    // Both corners must be valid cells; otherwise the earlier anchor stays.
    if (!Area::OfCell(from.row, from.column).IsValid() || !Area::OfCell(to.row, to.column).IsValid())
        return E_INVALIDARG;
    return Assign(cells_, CellAnchor{from, to, placement});
}

HRESULT ShapeFrame::SetRect(IKShape*, const RECT* rect, uint32_t flags) {
    if (!rect || flags != kWholeRect)
        return E_INVALIDARG;
    // A shape that stays where it is stays with its cells.
    if (*rect != Rectangle())
        cells_.reset();
    // Stored even when the cells stay, though Rectangle() ignores it until they are gone.
    return Assign(rectangle_, *rect);
}

HRESULT ShapeFrame::CreateTextBox(IKShapeTextBox** textBox) {
    // Replaces an earlier box, so its text and settings are not carried over.
    textBox_ = MakeComObject<TextBox>();
    return HandOut(textBox_, textBox);
}

}  // namespace host
