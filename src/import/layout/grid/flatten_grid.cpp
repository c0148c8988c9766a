#include "import/layout/grid/flatten_grid.h"

#include <numeric>

namespace layout {
namespace {

// The room that a nested grid had when its turn came. Later neighbours may divide the first row further, which
// stretches the top row of what is already there.
struct Room {
    uint32_t width;
    uint32_t height;
    uint32_t firstRowHeight;
};

// From the size of each row or column, where each starts; one more entry tells where the last ends.
std::vector<uint32_t> StartsOf(const std::vector<uint32_t>& sizes) {
    std::vector<uint32_t> starts(sizes.size() + 1);
    std::partial_sum(sizes.begin(), sizes.end(), starts.begin() + 1);
    return starts;
}

// First finds into how many rows and columns each one is divided, so that every cell moves only once.
class Flattener {
public:
    explicit Flattener(GtaGrid& grid) : grid_(grid), heights_(grid.rows.size(), 1), widths_(grid.columnCount, 1) {}

    void Run(GridBudget& budget) {
        std::vector<Room> rooms;
        size_t cellCount = 0;
        for (const GtaCell& cell : grid_.cells) {
            if (cell.nested)
                rooms.push_back(MakeRoom(cell));
            cellCount += cell.nested ? cell.nested->cells.size() : 1;
        }
        tops_ = StartsOf(heights_);
        lefts_ = StartsOf(widths_);
        budget.Move(cellCount + tops_.back() + lefts_.back());

        InsertGridRows();
        InsertGridColumns();
        auto room = rooms.begin();
        for (GtaCell& cell : grid_.cells) {
            if (cell.nested)
                CopySubGrid(cell, *room++);
            else
                Stretch(cell);
        }
        grid_.columnCount = lefts_.back();
        grid_.cells = TakeFlatCells();
    }

private:
    Room MakeRoom(const GtaCell& owner) {
        const auto columns = widths_.begin() + owner.column;
        const uint32_t width = std::accumulate(columns, columns + owner.columnSpan, 0u);
        const uint32_t neededWidth = std::max(width, owner.nested->columnCount);
        *columns += neededWidth - width;

        // The rows further down are not divided yet.
        const uint32_t height = heights_[owner.row] + owner.rowSpan - 1;
        const uint32_t neededHeight = std::max(height, static_cast<uint32_t>(owner.nested->rows.size()));
        heights_[owner.row] += neededHeight - height;

        // The blocks of a body do not line up with each other.
        return {grid_.kind == GridKind::Body ? 1 : neededWidth, neededHeight, heights_[owner.row]};
    }

    void InsertGridRows() {
        std::vector<const HtmlNode*> rows;
        rows.reserve(tops_.back());
        for (size_t row = 0; row < heights_.size(); ++row)
            rows.insert(rows.end(), heights_[row], grid_.rows[row]);
        grid_.rows = std::move(rows);
    }

    // Each record moves with its columns. Of a column that is divided, it keeps the first part.
    void InsertGridColumns() {
        std::vector<GtaColumn> columns;
        uint32_t next = 0;
        const auto append = [&](GtaColumn record, uint32_t count) {
            if (count == 0 || next >= kSheetColumns)
                return;
            record.first = next;
            next = std::min(next + count, kSheetColumns);
            record.last = next - 1;
            columns.push_back(record);
        };
        for (const GtaColumn& record : grid_.columns) {
            uint32_t start = record.first;
            for (uint32_t column = start; column <= record.last && column < widths_.size(); ++column) {
                if (widths_[column] == 1)
                    continue;
                append(record, column + 1 - start);
                append({}, widths_[column] - 1);
                start = column + 1;
            }
            append(record, record.last + 1 - start);
        }
        grid_.columns = std::move(columns);
    }

    void Stretch(GtaCell& cell) const {
        if (widths_[cell.column] > 1)
            cell.width.reset();
        cell.rowSpan = tops_[cell.row + cell.rowSpan] - tops_[cell.row];
        cell.columnSpan = lefts_[cell.column + cell.columnSpan - 1] + 1 - lefts_[cell.column];
        cell.row = tops_[cell.row];
        cell.column = lefts_[cell.column];
    }

    // Where the edge lies that had `offset` rows of the room above it.
    uint32_t RowAt(const GtaCell& owner, const Room& room, uint32_t offset) const {
        if (offset == 0)
            return tops_[owner.row];
        if (offset <= room.firstRowHeight)
            return tops_[owner.row + 1] - (room.firstRowHeight - offset);
        return tops_[owner.row + 1 + (offset - room.firstRowHeight)];
    }

    void CopySubGrid(const GtaCell& owner, const Room& room) {
        GtaGrid& nested = *owner.nested;
        const auto rowCount = static_cast<uint32_t>(nested.rows.size());
        // The content of a cell fills it: the last row goes to the bottom, and a single column takes the whole width.
        const bool fillsRoom = nested.kind == GridKind::Content;
        const uint32_t spareRows = fillsRoom ? room.height - rowCount : 0;
        // When nothing stretched the room's top row and no row is spare, each row of the grid stays one row, only
        // further down: so it is for a page whose body is one table.
        const bool keepsRows =
            spareRows == 0 && rowCount <= room.firstRowHeight && heights_[owner.row] == room.firstRowHeight;

        for (GtaCell& cell : nested.cells) {
            if (keepsRows) {
                cell.row += tops_[owner.row];
            } else {
                const uint32_t top = cell.row + 1 == rowCount ? cell.row + spareRows : cell.row;
                const uint32_t bottom =
                    cell.row + cell.rowSpan == rowCount ? rowCount + spareRows : cell.row + cell.rowSpan;
                cell.row = RowAt(owner, room, top);
                cell.rowSpan = RowAt(owner, room, bottom) - cell.row;
            }
            cell.column += lefts_[owner.column];
            if (fillsRoom && nested.columnCount == 1 && !cell.fromNested)
                cell.columnSpan = room.width;
            cell.fromNested = true;
        }
        if (nested.kind != GridKind::Table)
            return;
        for (uint32_t row = 0; row < rowCount; ++row) {
            if (const HtmlNode*& tr = grid_.rows[tops_[owner.row] + row]; !tr)
                tr = nested.rows[row];
        }
    }

    SegmentedList<GtaCell> TakeFlatCells() {
        if (grid_.cells.size() == 1)
            return std::move(grid_.cells.front().nested->cells);

        SegmentedList<GtaCell> cells;
        for (GtaCell& cell : grid_.cells) {
            if (const std::unique_ptr<GtaGrid> nested = std::move(cell.nested))
                std::ranges::move(nested->cells, std::back_inserter(cells));
            else
                cells.push_back(std::move(cell));
        }
        return cells;
    }

    GtaGrid& grid_;
    // By the rows and columns of the grid as it was.
    std::vector<uint32_t> heights_;
    std::vector<uint32_t> widths_;
    std::vector<uint32_t> tops_;
    std::vector<uint32_t> lefts_;
};

}  // namespace

void FlattenGrid(GtaGrid& grid, GridBudget& budget) {
    if (std::ranges::any_of(grid.cells, [](const GtaCell& cell) { return cell.nested != nullptr; }))
        ExpandNestedGrids(grid, budget);
}

void ExpandNestedGrids(GtaGrid& grid, GridBudget& budget) {
    Flattener(grid).Run(budget);
}

}  // namespace layout
