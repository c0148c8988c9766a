#pragma once

#include "import/dom/html_elements.h"
#include "writer/common/grid_lines.h"

namespace writer {

struct CellArea {
    int32_t firstRow;
    int32_t firstColumn;
    int32_t lastRow;
    int32_t lastColumn;

    // The area that reaches so many lines beyond a cell; a negative extent counts as none.
    static CellArea OfExtents(int32_t row, int32_t column, int32_t rowExtent, int32_t columnExtent);
};

// Builds the col, tr and td elements of one sheet's table and finds them again in constant time. Every place in the
// grid has a td, so that links and pictures can name cells by number; those that are not to be seen get the hidden
// marker.
class TableGrid {
public:
    // A page with more cells than this is of no use to any reader, and would take gigabytes to build.
    static constexpr int64_t kMaxCells = int64_t{1} << 24;
    static bool CanHold(int64_t rows, int64_t columns);

    explicit TableGrid(HtmlTable& table) : table_(&table) {}

    GridLines& Rows() { return rows_; }
    GridLines& Columns() { return columns_; }
    // Null outside the grid.
    HtmlNode* Cell(int32_t row, int32_t column) const;

    // Adds lines of the default size until there are so many. False, and no change, when that is too large.
    bool GrowTo(int64_t rows, int64_t columns);

    // Both make the area's first cell span it, growing the grid as needed. They answer false when that cell is
    // missing or the area is too large. One is for spans that come with a cell, the other for a merge on its own.
    bool SpanCell(const CellArea& area);
    bool Merge(const CellArea& area);

    // Gives the table the width and the height of its visible lines.
    void SumTableSize();

    // Hides the cells that are covered or lie in hidden lines, and sizes the table. May be called again after changes.
    void Finish();

private:
    bool AddMerge(const CellArea& area);
    void WriteVisibleSpans(HtmlNode& cell, const CellArea& area) const;
    void SettleMerge(const CellArea& area);
    void SwapCells(int32_t row, int32_t column, int32_t otherRow, int32_t otherColumn);
    void MarkHiddenTableCells();

    RefPtr<HtmlTable> table_;
    GridLines rows_{Axis::Vertical};
    GridLines columns_{Axis::Horizontal};
    std::vector<std::vector<HtmlNode*>> cells_;
    // Lines may still be hidden after a merge has come, so merges wait for Finish.
    std::vector<CellArea> unsettledMerges_;
};

}  // namespace writer
