/*
 * Keeps a sheet's table elements and a matrix of cell pointers, cells_, in step with the row and
 * column lists. GrowTo adds the lines and fills each row with cells. SpanCell and Merge both pass
 * through AddMerge, which grows the grid and queues the area. Finish then settles the queue
 * against the lines that are hidden by that time, hides the cells of hidden columns and writes the
 * table's size.
 */
#include "writer/common/table_grid.h"

#include "writer/common/cell_content.h"
#include "writer/common/elements.h"

namespace writer {

// Both ends are inclusive: row 2 with an extent of 3 ends at row 5 and covers four rows. The sum
// saturates, so a huge extent cannot wrap to a negative line, and GrowTo then refuses it as too
// large.
CellArea CellArea::OfExtents(int32_t row, int32_t column, int32_t rowExtent, int32_t columnExtent) {
    return {row, column, SaturatingAdd(row, std::max(rowExtent, 0)), SaturatingAdd(column, std::max(columnExtent, 0))};
}

bool TableGrid::CanHold(int64_t rows, int64_t columns) {
    // Each count is bounded before the product is formed, so the product is at most 2^48 and
    // cannot overflow.
    const auto isCount = [](int64_t count) { return count >= 0 && count <= kMaxCells; };
    return isCount(rows) && isCount(columns) && rows * columns <= kMaxCells;
}

HtmlNode* TableGrid::Cell(int32_t row, int32_t column) const {
    if (!rows_.Has(row) || column < 0 || std::cmp_greater_equal(column, cells_[row].size()))
        return nullptr;
    return cells_[row][column];
}

bool TableGrid::GrowTo(int64_t rows, int64_t columns) {
    // A request below the present size is raised to it, so the grid never shrinks here.
    rows = std::max<int64_t>(rows, rows_.Count());
    columns = std::max<int64_t>(columns, columns_.Count());
    if (!CanHold(rows, columns))
        return false;

    // New columns leave all rows short; otherwise only the added rows need cells. Growing 3 rows
    // by 2 columns to 5 by 2 starts at row 3.
    const int32_t firstShortRow = columns > columns_.Count() ? 0 : rows_.Count();
    while (columns_.Count() < columns) {
        const auto column = MakeRef<HtmlNode>(Html::Col);
        // The col elements must stand ahead of the first tr.
        table_->InsertBefore(column.Get(), rows_.Element(0));
        columns_.Add(*column);
    }
    cells_.resize(rows);
    while (rows_.Count() < rows)
        rows_.Add(AppendElement(*table_, Html::Tr));
    for (int32_t row = firstShortRow; row < rows; ++row) {
        std::vector<HtmlNode*>& cells = cells_[row];
        if (cells.empty())
            cells.reserve(columns);
        while (std::ssize(cells) < columns)
            cells.push_back(&rows_.Element(row)->AppendNew<SheetCell>());
    }
    table_->rowCount = rows_.Count();
    table_->columnCount = columns_.Count();
    return true;
}

// The spans written here count hidden lines too, so rows 1 to 3 give a rowspan of 3. SettleMerge
// replaces them with the visible counts.
bool TableGrid::SpanCell(const CellArea& area) {
    if (!AddMerge(area))
        return false;
    HtmlNode& cell = *Cell(area.firstRow, area.firstColumn);
    if (area.lastColumn > area.firstColumn)
        SetNumber(cell, Attr::ColSpan, area.lastColumn - area.firstColumn + 1);
    if (area.lastRow > area.firstRow)
        SetNumber(cell, Attr::RowSpan, area.lastRow - area.firstRow + 1);
    return true;
}

bool TableGrid::Merge(const CellArea& area) {
    if (!AddMerge(area))
        return false;
    WriteVisibleSpans(*Cell(area.firstRow, area.firstColumn), area);
    return true;
}

void TableGrid::SumTableSize() {
    SetNumber(*table_, Attr::Width, columns_.VisiblePixels());
    SetNumber(*table_, Attr::Height, rows_.VisiblePixels());
}

void TableGrid::Finish() {
    for (const CellArea& area : unsettledMerges_)
        SettleMerge(area);
    unsettledMerges_.clear();
    MarkHiddenTableCells();
    SumTableSize();
    const int64_t width = columns_.VisiblePixels();
    table_->SetAttribute(Attr::Style, u"\"border-collapse:collapse;width:" + PixelsAsPointsText(width) + u";\"");
}

bool TableGrid::AddMerge(const CellArea& area) {
    if (!Cell(area.firstRow, area.firstColumn) || area.lastRow < area.firstRow || area.lastColumn < area.firstColumn)
        return false;
    // A single cell is a success but needs neither growth nor settling.
    if (area.lastRow == area.firstRow && area.lastColumn == area.firstColumn)
        return true;
    // Widened before adding one, as a saturated last line would overflow in 32 bits.
    if (!GrowTo(int64_t{area.lastRow} + 1, int64_t{area.lastColumn} + 1))
        return false;
    unsettledMerges_.push_back(area);
    return true;
}

void TableGrid::WriteVisibleSpans(HtmlNode& cell, const CellArea& area) const {
    const auto writeSpan = [&cell](Attr id, int32_t lines) {
        // A span of one is written only over an attribute that is already there. If rows 2 to 4
        // had a rowspan of 3 and two of them are now hidden, the 3 must become 1.
        if (lines > 1 || cell.GetAttribute(id))
            SetNumber(cell, id, lines);
    };
    writeSpan(Attr::RowSpan, rows_.CountVisible(area.firstRow, area.lastRow));
    writeSpan(Attr::ColSpan, columns_.CountVisible(area.firstColumn, area.lastColumn));
}

void TableGrid::SettleMerge(const CellArea& area) {
    HtmlNode& owner = *Cell(area.firstRow, area.firstColumn);
    const std::optional<int32_t> ownerRow = rows_.FirstVisible(area.firstRow, area.lastRow);
    const std::optional<int32_t> ownerColumn = columns_.FirstVisible(area.firstColumn, area.lastColumn);
    // A first cell that is already covered belongs to an area that has been settled, perhaps to this very one.
    if (!ownerRow || !ownerColumn || owner.GetAttribute(Attr::MergeOwnerRow))
        return;

    // When the first cell lies in a hidden line, it moves to the first place of the area that can be seen.
    if (*ownerRow != area.firstRow || *ownerColumn != area.firstColumn) {
        SwapCells(area.firstRow, area.firstColumn, *ownerRow, *ownerColumn);
        // An earlier Finish may have marked this cell when it stood in a hidden column.
        owner.RemoveAttribute(kHiddenMarker);
        if (CellColumn(owner) >= 0)
            SetCellColumn(owner, *ownerColumn);
    }
    WriteVisibleSpans(owner, area);

    // Covered cells name the owner's place after any move. With rows 2 to 4 merged and row 2
    // hidden, the owner moves to row 3 and the others, even the one now in row 2, name row 3.
    const WsString rowText = IntegerToText(*ownerRow);
    const WsString columnText = IntegerToText(*ownerColumn);
    for (int32_t row = area.firstRow; row <= area.lastRow; ++row) {
        for (int32_t column = area.firstColumn; column <= area.lastColumn; ++column) {
            HtmlNode& cell = *cells_[row][column];
            // Compared by address, since the owner may no longer be at the area's first place.
            if (&cell == &owner)
                continue;
            Hide(cell);
            cell.SetAttribute(Attr::MergeOwnerRow, rowText);
            cell.SetAttribute(Attr::MergeOwnerColumn, columnText);
        }
    }
}

void TableGrid::SwapCells(int32_t row, int32_t column, int32_t otherRow, int32_t otherColumn) {
    // The matrix is swapped first, so that Cell answers the new occupant and neighbour of each
    // place when the elements are moved.
    std::swap(cells_[row][column], cells_[otherRow][otherColumn]);
    // The other cell is the later one; it goes in first, as the earlier one may need it as its neighbour.
    rows_.Element(otherRow)->InsertBefore(Cell(otherRow, otherColumn), Cell(otherRow, otherColumn + 1));
    rows_.Element(row)->InsertBefore(Cell(row, column), Cell(row, column + 1));
}

// The cells of a hidden row go with their tr.
void TableGrid::MarkHiddenTableCells() {
    for (int32_t column = 0; column < columns_.Count(); ++column) {
        if (!columns_.IsHidden(column))
            continue;
        for (const std::vector<HtmlNode*>& cells : cells_)
            Hide(*cells[column]);
    }
}

}  // namespace writer
