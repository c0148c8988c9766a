#pragma once

#include <optional>

#include "import/layout/grid/grid_budget.h"
#include "import/layout/grid/gta_grid.h"

namespace layout {

// Keeps the larger of the column's width and this one.
void MergeColumnWidth(std::vector<GtaColumn>& columns, uint32_t column, Size width);

// Gives each column the largest width that its cells ask for, or else that of its col.
void ComputeColumnWidths(GtaGrid& grid);
// Its two steps, for a pass over the cells that does more: what each cell asks for, and then, once every cell has
// been noted, the widths of the cols for the columns whose cells ask for none.
inline void NoteColumnWidth(std::vector<GtaColumn>& columns, const GtaCell& cell) {
    if (cell.width && cell.column < kSheetColumns)
        MergeColumnWidth(columns, cell.column, *cell.width);
}
void TakeWidthsOfCols(std::vector<GtaColumn>& columns);

// The digit width of the page's Normal style, measured once a column needs it.
class NormalDigitWidth {
public:
    NormalDigitWidth() = default;
    // For columns whose page is not at hand: its Normal style, or null for none.
    explicit NormalDigitWidth(const cssengine::Attribute* normal) : normal_(normal), isGiven_(true) {}

    // Nothing when the host cannot measure.
    std::optional<int32_t> Of(const HtmlNode& col);

private:
    const cssengine::Attribute* normal_ = nullptr;
    bool isGiven_ = false;
    bool measured_ = false;
    std::optional<int32_t> width_;
};

// A column as its col and the widths of its cells describe it, once ComputeColumnWidths has run.
BodyColumnInfo ExportColumn(const GtaColumn& column, NormalDigitWidth& digitWidth);

// A row as its tr describes it, and whether the heights of its cells have a say.
struct RowDescription {
    BodyRowInfo info;
    bool isHeightFixed = false;
};
RowDescription DescribeRow(const HtmlNode& tr);

// What a body keeps of its flat grid, with the sizes and settings of its rows and columns.
BodyGrid ExportGrid(GtaGrid grid, GridBudget& budget);

}  // namespace layout
