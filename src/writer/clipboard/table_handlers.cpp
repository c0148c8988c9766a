/*
 * Sizes a table's grid from the host's elements: the table gives the default sizes and the extent,
 * then columns and rows set the size and visibility of single lines. The handlers share one grid,
 * so the table's attributes have to be read before its children, whose indexes are checked against
 * it. The end of the table finishes the grid.
 */
#include "writer/clipboard/table_handlers.h"

#include "writer/clipboard/cell_handlers.h"

namespace {

constexpr int32_t kNotGiven = -1;

HRESULT ReadLine(const writer::AttributeReader& attributes, uint32_t sizeId, writer::GridLines& lines) {
    const int32_t first = attributes.Int(ContentAttr::Index, kNotGiven);
    if (!lines.Has(first))
        return S_FALSE;
    // The repeat count leaves out the line itself: a missing one gives 1 line, and 4 gives 5. The
    // sum is made in 64 bits because INT32_MAX + 1 would overflow in 32.
    const int64_t count = int64_t{attributes.Int(ContentAttr::RepeatCount, 0)} + 1;
    if (const std::optional<int32_t> twips = attributes.Int(sizeId))
        lines.SetSize(first, count, *twips);
    // The host sends a 16-bit boolean here.
    if (static_cast<int16_t>(attributes.Int(ContentAttr::Hidden, 0)) != 0)
        lines.Hide(first, count);
    return S_OK;
}

}  // namespace

HRESULT KOvTableHandler::Read(const writer::AttributeReader& attributes) {
    constexpr int32_t kDefaultRowTwips = 285;
    constexpr int32_t kDefaultColumnTwips = 1080;
    grid_->Rows().SetDefaultSize(attributes.Int(ContentAttr::DefaultRowHeight, kDefaultRowTwips));
    grid_->Columns().SetDefaultSize(attributes.Int(ContentAttr::DefaultColumnWidth, kDefaultColumnTwips));

    const int32_t rows = attributes.Int(ContentAttr::RowCount, kNotGiven);
    const int32_t columns = attributes.Int(ContentAttr::ColumnCount, kNotGiven);
    // Without both counts the grid keeps the extent it has, and the table is still accepted.
    if (rows == kNotGiven || columns == kNotGiven)
        return S_OK;
    // CanHold is asked first, so GrowTo is not called with an extent that it refuses.
    return writer::TableGrid::CanHold(rows, columns) && grid_->GrowTo(rows, columns) ? S_OK : E_INVALIDARG;
}

HRESULT KOvTableHandler::EndElement(uint32_t) {
    grid_->Finish();
    return S_OK;
}

HRESULT KOvTableHandler::CreateChild(uint32_t id, IKElementHandler*& child) {
    switch (id) {
    case ContentId::Column:
        return Bind<KOvColumnHandler>(child, Node(), grid_);
    case ContentId::Row:
        return Bind<KOvRowHandler>(child, Node(), grid_);
    default:
        return E_FAIL;
    }
}

HRESULT KOvColumnHandler::Read(const writer::AttributeReader& attributes) {
    return ReadLine(attributes, ContentAttr::ColumnWidth, grid_->Columns());
}

HRESULT KOvRowHandler::Read(const writer::AttributeReader& attributes) {
    // Kept for CreateChild, which hands the row's number and element to its cells.
    row_ = attributes.Int(ContentAttr::Index, kNotGiven);
    return ReadLine(attributes, ContentAttr::RowHeight, grid_->Rows());
}

HRESULT KOvRowHandler::CreateChild(uint32_t id, IKElementHandler*& child) {
    return id == ContentId::Cell ? Bind<KOvCellHandler>(child, grid_->Rows().Element(row_), grid_, row_) : E_FAIL;
}
