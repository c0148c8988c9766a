#include "import/layout/grid/grid_sizes.h"

#include "base/values/numbers.h"
#include "import/model/column_width.h"

namespace layout {
namespace {

using cssengine::SizeSource;

GtaColumn& FindOrAddColumn(std::vector<GtaColumn>& columns, uint32_t column) {
    const uint32_t next = columns.empty() ? 0 : columns.back().last + 1;
    if (column < next)
        return *std::ranges::lower_bound(columns, column, {}, &GtaColumn::last);
    if (column > next)
        columns.push_back({.first = next, .last = column - 1});
    return columns.emplace_back(GtaColumn{.first = column, .last = column});
}

int32_t OwnHeight(const HtmlNode& tr) {
    Size height = BoxHeight(tr).value_or(Size{});
    if (tr.GetStyle())
        MergeCssSize(height, tr.GetStyle()->GetHeight());
    return height.Twips() > 0 ? height.Twips() / RepeatCount(tr) : height.Twips();
}

// The settings that rows and columns have in common.
template <class Info>
void ReadOutlineAndClass(Info& info, const HtmlNode& element) {
    const cssengine::Attribute& style = *element.GetStyle();
    info.hidden = IsHidden(element);
    if (style.IsSet(CssPropertyId::MsoOutlineLevel))
        info.outlineLevel = style.GetMsoOutlineLevel();
    info.outlineParent = style.GetMsoOutlineParent();
    if (const HtmlAttr* className = element.GetAttribute(Attr::Class))
        info.className = WsString(u".") += className->value;
}

// A row as its tr describes it, and whether the heights of its cells have a say.
struct RowTemplate {
    const HtmlNode* tr = nullptr;
    BodyRowInfo info;
    bool isHeightFixed = false;
};

RowTemplate ReadRow(const HtmlNode& tr) {
    RowTemplate row{&tr, {OwnHeight(tr)}};
    const cssengine::Attribute* style = tr.GetStyle();
    if (!style)
        return row;
    ReadOutlineAndClass(row.info, tr);
    row.info.heightSetByUser = style->GetMsoHeightSource() == SizeSource::UserSet;
    row.isHeightFixed = row.info.heightSetByUser && style->GetMsoHeightAlt() >= 0;
    if (row.isHeightFixed)
        row.info.height = style->GetMsoHeightAlt();
    return row;
}

// What a cell asks of its row and its column.
void NoteRowHeight(std::vector<int32_t>& tallestCells, const GtaCell& cell) {
    if (cell.rowSpan == 1)
        tallestCells[cell.row] = std::max(tallestCells[cell.row], cell.height);
}

// `tallestCells` holds, for each row, the largest height that a cell of only that row asks for.
std::vector<BodyRowInfo> ExportRows(const GtaGrid& grid, const std::vector<int32_t>& tallestCells) {
    std::vector<BodyRowInfo> rows;
    rows.reserve(grid.rows.size());
    // One tr can stand for a million rows.
    RowTemplate current;
    for (const HtmlNode* tr : grid.rows) {
        if (tr != current.tr && !(tr && current.tr && DescribeAlike(*tr, *current.tr)))
            current = tr ? ReadRow(*tr) : RowTemplate{};
        const int32_t tallestCell = tallestCells[rows.size()];
        rows.push_back(current.info);
        if (tallestCell != kNoGridSize && !current.isHeightFixed)
            rows.back().height = tallestCell;
    }
    return rows;
}

}  // namespace

std::optional<int32_t> NormalDigitWidth::Of(const HtmlNode& col) {
    if (!measured_)
        width_ = DigitWidthOfStyle(isGiven_ ? normal_ : NormalStyleOfPage(&col));
    measured_ = true;
    return width_;
}

// A width in points or pixels is the column's width; the width in characters serves only a column that has none (a
// hidden one has 0), as characters measure differently in every font.
BodyColumnInfo ExportColumn(const GtaColumn& column, NormalDigitWidth& digitWidth) {
    BodyColumnInfo info{column.width.Twips(), static_cast<int32_t>(column.first), static_cast<int32_t>(column.last)};
    const cssengine::Attribute* style = column.node ? column.node->GetStyle() : nullptr;
    if (!style)
        return info;
    ReadOutlineAndClass(info, *column.node);
    info.widthSetByUser = style->GetMsoWidthSource() == SizeSource::UserSet;
    if (info.widthSetByUser && style->GetMsoWidthAlt() >= 0 && (info.width == kNoGridSize || info.hidden)) {
        if (const std::optional<int32_t> digit = digitWidth.Of(*column.node))
            info.width = CharacterUnitsToTwips(style->GetMsoWidthAlt(), *digit);
    }
    return info;
}

RowDescription DescribeRow(const HtmlNode& tr) {
    const RowTemplate row = ReadRow(tr);
    return {row.info, row.isHeightFixed};
}

namespace {

bool ComesBefore(const BodyCell& left, const BodyCell& right) {
    return std::pair(left.row, left.column) < std::pair(right.row, right.column);
}

void ExportGridSizes(BodyGrid& body, GtaGrid& grid, const std::vector<int32_t>& tallestCells) {
    body.rows = ExportRows(grid, tallestCells);
    TakeWidthsOfCols(grid.columns);
    NormalDigitWidth digitWidth;
    for (const GtaColumn& column : grid.columns)
        body.columns.push_back(ExportColumn(column, digitWidth));
}

// A page with more rows than a sheet is cut off at the end. One that gets there mostly by its spans is refused, as it
// would seem to open and yet lose what follows them.
bool SpansPushContentOffSheet(const BodyCells& cells) {
    const auto hasNode = [](const BodyCell& cell) { return cell.node != nullptr; };
    const auto beyond = std::ranges::lower_bound(cells, kSheetRows, {}, &BodyCell::row);
    return std::any_of(beyond, cells.end(), hasNode) && std::count_if(cells.begin(), beyond, hasNode) < kSheetRows / 2;
}

}  // namespace

void MergeColumnWidth(std::vector<GtaColumn>& columns, uint32_t column, Size width) {
    MergeSize(FindOrAddColumn(columns, column).width, width);
}

void TakeWidthsOfCols(std::vector<GtaColumn>& columns) {
    for (GtaColumn& column : columns) {
        if (!column.node || column.width.Twips() != kNoGridSize)
            continue;
        MergeSize(column.width, BoxWidth(*column.node).value_or(Size{}));
        if (const cssengine::Attribute* style = column.node->GetStyle())
            MergeCssSize(column.width, style->GetWidth());
    }
}

void ComputeColumnWidths(GtaGrid& grid) {
    for (const GtaCell& cell : grid.cells)
        NoteColumnWidth(grid.columns, cell);
    TakeWidthsOfCols(grid.columns);
}

BodyGrid ExportGrid(GtaGrid grid, GridBudget& budget) {
    BodyGrid body{.columnCount = grid.columnCount};
    // The sizes come from what the cells ask of their rows and columns, which the body's cells no longer hold: they
    // are noted in the one pass in which each cell leaves the layout's grid as it joins the body's, so that the two
    // grids are never held whole at once.
    std::vector<int32_t> tallestCells(grid.rows.size(), kNoGridSize);
    bool isSorted = true;
    // Where the cell before stood; the first cell comes after nothing.
    std::pair<uint32_t, uint32_t> previous{0, 0};
    grid.cells.TakeEach([&](const GtaCell& cell) {
        NoteRowHeight(tallestCells, cell);
        NoteColumnWidth(grid.columns, cell);
        budget.Cover(uint64_t{cell.rowSpan} * cell.columnSpan);
        const std::pair place(cell.row, cell.column);
        isSorted = isSorted && !(place < previous);
        previous = place;
        body.cells.push_back(cell);
    });
    ExportGridSizes(body, grid, tallestCells);
    if (!isSorted)
        std::ranges::sort(body.cells, ComesBefore);
    CheckOrThrow(!SpansPushContentOffSheet(body.cells), E_OUTOFMEMORY);
    return body;
}

}  // namespace layout
