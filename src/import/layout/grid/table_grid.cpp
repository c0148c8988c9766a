/*
 * Builds the grid of one table while its rows are read: BeginRow opens a row, PlaceCell finds room
 * for each cell, and EndRow closes the row and fills its holes. Between these calls, use_
 * remembers for each column how far down earlier cells reach, and rowEnds_ where each row stops.
 * Content outside the cells goes to a separate flow. Finish moves the grid out, so FinishStrays,
 * which reads the placed cells, has to run before it.
 */
#include "import/layout/grid/table_grid.h"

#include "base/values/numbers.h"
#include "import/cells/cell_spans.h"
#include "import/layout/grid/flatten_grid.h"
#include "import/layout/grid/grid_sizes.h"

namespace layout {
namespace {

using cssengine::MsoIgnore;

cells::IgnoredSpans IgnoredSpansOf(const HtmlTD& cell) {
    const MsoIgnore flags = cell.GetStyle() ? cell.GetStyle()->GetMsoIgnore() : MsoIgnore::None;
    return cells::IgnoredSpansOf(flags, cell.AttributeText(Attr::MsoIgnore));
}

// At least 1, and not past the end of the sheet.
uint32_t ClipSpan(int32_t span, uint32_t start, uint32_t limit) {
    // The test keeps the subtraction from wrapping and the upper bound of the clamp at 1 or more.
    // A span of 5 from column 16382 becomes 2, as the sheet ends at 16384.
    return start < limit ? std::clamp(Saturate<uint32_t>(span), 1u, limit - start) : 1;
}

}  // namespace

TableGrid::TableGrid(HtmlNode& table, GridBudget& budget) : table_(table), budget_(budget) {}

void TableGrid::AddColumn(const HtmlNode& col) {
    const uint32_t first = grid_.columns.empty() ? 0 : grid_.columns.back().last + 1;
    if (first >= kSheetColumns)
        return;
    const uint32_t span = ClipSpan(CountOfText(col.AttributeText(Attr::Span)), first, kSheetColumns);
    // Each col starts right behind the one before, which keeps the columns free of gaps: spans of
    // 3 and 2 give 0 to 2 and 3 to 4.
    grid_.columns.push_back({.node = &col, .first = first, .last = first + span - 1});
}

void TableGrid::AddCaption(HtmlNode& caption) {
    // Below every span, which would otherwise run through it.
    const auto row = static_cast<uint32_t>(grid_.rows.size());
    budget_.Earn();
    EnsureRows(row + 1);
    // The next tr starts at the size of rowEnds_, so this also moves it below the caption. The
    // rows skipped on the way get an end of 0.
    rowEnds_.resize(row + 1);
    grid_.cells.push_back({{.node = &caption, .row = row}});
    grid_.columnCount = std::max(grid_.columnCount, 1u);
}

void TableGrid::BeginRow(const HtmlNode* tr) {
    EndRow();
    if (tr && !(lastTr_.tr && DescribeAlike(*tr, *lastTr_.tr)))
        lastTr_ = {
            .tr = tr, .repeatCount = RepeatCount(*tr), .alignment = RowAlignment(*tr), .height = HeightOfRow(*tr)};
    // Not the size of grid_.rows, which spans from above may already have pushed further down than
    // the next tr.
    const auto first = static_cast<uint32_t>(rowEnds_.size());
    const uint32_t count = tr ? ClipSpan(lastTr_.repeatCount, first, kSheetRows) : 1;
    EnsureRows(first + count);
    std::fill_n(grid_.rows.begin() + first, count, tr);
    rowEnds_.resize(first + count);
    row_ = {.isOpen = true, .first = first, .last = first + count - 1};
    if (tr) {
        row_.alignment = lastTr_.alignment;
        row_.height = lastTr_.height;
    }
}

GtaCell& TableGrid::PlaceCell(HtmlTD& td, const std::optional<Size>& width, const cssengine::Length& cssHeight,
                              const HtmlAttr* height) {
    const uint32_t row = row_.last;
    uint32_t column = row_.nextColumn;
    // Only cells that really cover the position block it. One that is merely reserved by an
    // ignored span can still be used.
    while (IsTaken(column, row))
        ++column;

    cells::IgnoredSpans ignored;
    if (td.colSpan > 1 || td.rowSpan > 1)
        ignored = IgnoredSpansOf(td);
    const uint32_t columns = ignored.area ? 1 : ClipSpan(td.colSpan, column, kSheetColumns);
    const uint32_t rows = ignored.area ? 1 : ClipSpan(td.rowSpan, row, kSheetRows);
    budget_.Earn();
    budget_.Span(uint64_t{columns} * rows);

    // With its row span ignored, the cell covers one row, yet the rows it states stay reserved
    // below it.
    const BodyCell area{.node = &td, .row = row, .column = column, .rowSpan = ignored.rows ? 1 : rows};
    uint32_t columnSpan = 1;
    // A cell from above that is in the way ends the span.
    while (!ignored.columns && columnSpan < columns && !IsTaken(column + columnSpan, row))
        ++columnSpan;

    // The next cell starts behind the stated span even if this one was cut short. With a colspan
    // of 4 at column 1 and column 3 taken from above, the cell covers 2 columns and the next
    // search starts at 5.
    row_.nextColumn = column + columns;
    use_.resize(std::max<size_t>(use_.size(), row_.nextColumn));
    for (uint32_t offset = 0; offset < columns; ++offset) {
        ColumnUse& use = use_[column + offset];
        // Both marks name the first row that is free again: a cell in row 4 with 3 rows gives 7,
        // or a takenUntil of 5 when its row span is ignored.
        use.reservedUntil = std::max(use.reservedUntil, row + rows);
        if (offset < columnSpan)
            use.takenUntil = row + area.rowSpan;
    }
    EnsureRows(row + rows);
    grid_.columnCount = std::max(grid_.columnCount, row_.nextColumn);

    // Made in its place: a table has a record for each of its cells.
    GtaCell& cell = grid_.cells.emplace_back();
    static_cast<BodyCell&>(cell) = area;
    cell.columnSpan = columnSpan;
    if (ignored.columns)
        cell.boxColumns = columns;
    AskForSizes(cell, td, width, cssHeight, height);
    return cell;
}

void TableGrid::AskForSizes(GtaCell& cell, const HtmlTD& td, const std::optional<Size>& width,
                            const cssengine::Length& cssHeight, const HtmlAttr* stated) const {
    if (td.colSpan <= 1)
        cell.width = width;

    const int32_t height = InheritRowHeight(td, row_.height, cssHeight, stated);
    // A td can state several rows and still cover one, so its height is shared among them and
    // among the rows of a repeated tr: 600 twips over 2 repeats and 3 stated rows ask for 100. The
    // "no size" mark must not be divided.
    if (cell.rowSpan == 1 && height != kNoGridSize)
        cell.height = height / static_cast<int32_t>(row_.last - row_.first + 1) / std::max(td.rowSpan, 1);
}

void TableGrid::EndRow() {
    if (!row_.isOpen)
        return;
    // Clearing row_ makes a second call do nothing, so BeginRow and Finish can both call this
    // freely.
    const OpenRow row = std::exchange(row_, {});
    rowEnds_[row.last] = row.nextColumn;

    // Columns at the right whose spans ended above this row get no placeholders. Those further in
    // stay, even when unused.
    while (!use_.empty() && use_.back().reservedUntil <= row.first)
        use_.pop_back();
    // Repeated rows are blank ones: a placeholder in them would have no cell to take after.
    if (row.first != row.last)
        return;
    for (uint32_t column = 0; column < use_.size(); ++column) {
        if (IsTaken(column, row.first))
            continue;
        budget_.Reserve(1);
        grid_.cells.push_back({{.row = row.first, .column = column}});
    }
}

void TableGrid::EnsureRows(uint32_t count) {
    if (grid_.rows.size() >= count)
        return;
    // Only the added rows are charged. They have no tr until BeginRow reaches them.
    budget_.Reserve(count - grid_.rows.size());
    grid_.rows.resize(count);
}

FlowGrid& TableGrid::Strays() {
    if (!strays_)
        strays_ = std::make_unique<FlowGrid>(GridKind::Table, table_, budget_);
    return *strays_;
}

std::unique_ptr<GtaGrid> TableGrid::FinishStrays() {
    if (!strays_)
        return nullptr;
    NodeSet placed;
    for (const GtaCell& cell : grid_.cells) {
        if (cell.node)
            placed.insert(cell.node);
    }
    strays_->GatherLooseChildren(placed);
    return strays_->IsEmpty() ? nullptr : strays_->Finish();
}

void TableGrid::StretchCaptionRow() {
    if (grid_.cells.empty())
        return;
    GtaCell& first = grid_.cells.front();
    // Only a caption that came before all rows is stretched. This needs the final column count,
    // hence the call from Finish.
    if (first.row == 0 && first.node && first.node->Id() == Html::Caption)
        first.columnSpan = std::min(grid_.columnCount, kSheetColumns);
}

Sides TableGrid::EdgesOf(const GtaCell& cell) const {
    return {.left = cell.column == 0,
            .right = cell.column + cell.columnSpan == rowEnds_[cell.row],
            .top = cell.row == 0,
            .bottom = cell.row + cell.rowSpan == rowEnds_.size()};
}

void TableGrid::ApplyTableEdgeBorders(const GtaCell& cell, Sides onEdge, StyleEditor& styles) const {
    auto* td = NodeCast<HtmlTD>(cell.node);
    if (!td)
        return;
    // A cell that is not split at its breaks is shown by one copy, in the same style.
    auto* copy = cell.nested && cell.nested->cells.size() == 1 ? NodeCast<HtmlTD>(cell.nested->cells[0].node) : nullptr;
    if (copy && copy->Parent() == td)
        styles.ApplyTableEdgeBorders(*copy, table_, onEdge);
    styles.ApplyTableEdgeBorders(*td, table_, onEdge);
}

std::unique_ptr<GtaGrid> TableGrid::Finish(StyleEditor& styles) {
    EndRow();
    StretchCaptionRow();
    // A large table has many cells, which are each visited once for the widths, the edges and the nested grids.
    bool hasNested = false;
    for (const GtaCell& cell : grid_.cells) {
        NoteColumnWidth(grid_.columns, cell);
        if (const Sides onEdge = EdgesOf(cell); onEdge.Any())
            ApplyTableEdgeBorders(cell, onEdge, styles);
        hasNested = hasNested || cell.nested;
    }
    // Has to follow the loop, since a col's width counts only where no cell asked for one.
    TakeWidthsOfCols(grid_.columns);
    if (hasNested)
        ExpandNestedGrids(grid_, budget_);
    return std::make_unique<GtaGrid>(std::move(grid_));
}

}  // namespace layout
