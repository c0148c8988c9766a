/*
 * Cuts a rectangle out of a sheet and answers for its rows, columns, cells, merges, links and
 * pictures in coordinates that start at zero. The constructor counts the empty places, marks the
 * merged ones and then weighs the blank cells, in that order. Later calls read the sheet afresh,
 * with the merge map and the cover bits deciding which cells appear and how far they extend. An
 * excerpt keeps a reference to its sheet and hands out references into it, so the sheet has to
 * outlive it and stay unchanged meanwhile.
 */
#include "host/save/excerpt.h"

#include <algorithm>

#include "host/drawing/drawing_layer.h"
#include "host/save/save_error.h"
#include "win32/number_text.h"

namespace host {
namespace {

constexpr int64_t kMostEmptyPlaces = 3'000'000;
// The element of a cell that has only a format carries all of it, and takes the memory of several bare ones.
constexpr int64_t kPlacesPerBlankCell = 4;
// A merged cell wider than this many columns fits its text in these: far more than any shown number needs.
constexpr int kMostWidthColumns = 256;

// A count equal to the limit still passes.
void CheckEmptyPlaces(int64_t count) {
    if (count > kMostEmptyPlaces)
        throw SaveError("the range has too many empty cells to be written as a table");
}

std::span<const Link> LinksOf(const Sheet& sheet) {
    const auto* service = sheet.Service<Hyperlinks>(ov::CalcSheetService::Hyperlinks);
    return service ? service->Links() : std::span<const Link>();
}

// The members of a group are not tied to cells themselves, so they stand where the group does.
void CollectPictures(const Shape& shape, const CellAnchor* groupAnchor, std::vector<Excerpt::PlacedPicture>& pictures) {
    // The outermost anchor wins: it goes down through nested groups, and a member's own anchor is
    // used only when no shape above it has one.
    const CellAnchor* anchor = groupAnchor ? groupAnchor : shape.Anchor();
    if (anchor && shape.Picture())
        pictures.push_back({shape.Picture(), anchor->from, anchor->to});
    for (const KComPtr<Shape>& member : shape.Children())
        CollectPictures(*member, anchor, pictures);
}

std::vector<Excerpt::PlacedPicture> PicturesOf(const Sheet& sheet) {
    std::vector<Excerpt::PlacedPicture> pictures;
    if (const DrawingLayer* layer = DrawingLayer::Of(sheet)) {
        for (const KComPtr<Shape>& shape : layer->Shapes())
            CollectPictures(*shape, nullptr, pictures);
    }
    return pictures;
}

}  // namespace

std::optional<Area> Excerpt::UsedRange(const Sheet& sheet) {
    std::optional<Area> used;
    const auto include = [&used](const Area& area) { used = used.value_or(Area()).Including(area); };
    if (const std::optional<Area> cells = sheet.UsedArea())
        include(*cells);
    // A link counts by its first cell only, so one laid over a thousand rows does not stretch the
    // range by all of them. Links() cuts it to the block.
    for (const Link& link : LinksOf(sheet))
        include(Area::OfCell(link.area.firstRow, link.area.firstColumn));
    for (const PlacedPicture& picture : PicturesOf(sheet))
        include({picture.from.row, picture.from.column, picture.to.row, picture.to.column});
    return used;
}

Excerpt::Excerpt(const Sheet& sheet, const Area& area, int64_t emptyPlacesBefore)
    : sheet_(sheet), area_(area), emptyPlaces_(emptyPlacesBefore + int64_t{RowCount()} * ColumnCount()) {
    // Each column has an element too, which counts in a book of thousands of wide sheets.
    emptyPlaces_ += ColumnCount();
    // A block of 1000 rows and 10 columns with 200 stored cells comes to 10000 + 10 - 200 = 9810.
    for (int row = 0; row < RowCount(); ++row)
        emptyPlaces_ -= std::ssize(StoredCells(row));
    // Has to come before the resize below: it bounds the places by the limit plus the stored
    // cells, so a vast block is refused before memory is taken for its cover bits.
    CheckEmptyPlaces(emptyPlaces_);

    isCovered_.resize(PlaceOf(RowCount(), 0));
    for (const Area& merge : sheet.Data().merges.Areas()) {
        if (const std::optional<Area> part = Clip(merge))
            AddMerge(*part);
    }
    emptyPlaces_ += PlacesOfBlankCells();
    CheckEmptyPlaces(emptyPlaces_);
}

// A column without width, as a hidden one may be, counts as a standard one.
int Excerpt::WidthOf(int column, int columnExtent) const {
    // An unmerged cell has extent 0, which leaves its own column. Column 2 with extent 3 adds up
    // columns 2 to 5, unless the block ends earlier.
    const int last = std::min({column + columnExtent, column + kMostWidthColumns - 1, ColumnCount() - 1});
    int width = 0;
    for (int at = column; at <= last; ++at)
        width += sheet_.ColumnWidth(area_.firstColumn + at);
    return width > 0 ? width : sheet_.Data().standardWidth;
}

// A short page can make millions of them with spans. Each cell with a value excuses one.
int64_t Excerpt::PlacesOfBlankCells() const {
    int64_t places = 0;
    for (int row = 0; row < RowCount(); ++row) {
        for (const Cell& cell : StoredCells(row)) {
            // The constructor took every stored cell off the count, but CellsOf leaves out a
            // covered one, so its place is added back.
            if (!merges_.empty() && isCovered_[PlaceOf(row, cell.column - area_.firstColumn)])
                ++places;
            else
                places += cell.type == CellType::Blank ? kPlacesPerBlankCell : -kPlacesPerBlankCell;
        }
    }
    // Three blanks and one value make 12 - 4 = 8. A sum below zero is raised to 0, or surplus
    // values would make room for empty places.
    return std::max<int64_t>(places, 0);
}

std::vector<Excerpt::Lines> Excerpt::Columns() const {
    std::vector<Lines> columns;
    // The area given to Clip has the sheet's full height, so only columns decide. A run over
    // columns 2 to 6 in a block of 4 to 9 gives first 0 and count 3. Its size is asked at
    // run.first, even if that lies before the block.
    for (const LineRun& run : sheet_.Data().columns.Runs()) {
        if (const std::optional<Area> part = Clip({0, run.first, kRowCount - 1, run.last}))
            columns.push_back({part->firstColumn, part->lastColumn - part->firstColumn + 1,
                               sheet_.ColumnWidth(run.first), sheet_.ColumnIsHidden(run.first)});
    }
    return columns;
}

Excerpt::Lines Excerpt::Row(int row) const {
    return {row, 1, sheet_.RowHeight(area_.firstRow + row), sheet_.RowIsHidden(area_.firstRow + row)};
}

std::vector<Excerpt::Entry> Excerpt::CellsOf(int row) const {
    std::vector<Entry> entries;
    CellsOf(row, entries);
    return entries;
}

void Excerpt::CellsOf(int row, std::vector<Entry>& entries) const {
    const std::span<const Cell> cells = StoredCells(row);
    const CellStore& store = sheet_.Data().cells;
    // Without a merge no place is covered and no cell has extents.
    const bool hasMerges = !merges_.empty();
    entries.clear();
    entries.reserve(cells.size());
    for (const Cell& cell : cells) {
        const int column = cell.column - area_.firstColumn;
        if (hasMerges && isCovered_[PlaceOf(row, column)])
            continue;
        const std::span<const TextRun> runs =
            cell.hasRuns ? store.RunsOf(area_.firstRow + row, cell.column) : std::span<const TextRun>();
        entries.push_back({cell, column, runs});
        Entry& entry = entries.back();
        // Only the first place of a merge is a key of the map, so its last cell, though listed,
        // keeps extents of 0 and the width of its own column.
        if (const auto merge = hasMerges ? merges_.find({row, column}) : merges_.end(); merge != merges_.end()) {
            entry.rowExtent = merge->second.lastRow - row;
            entry.columnExtent = merge->second.lastColumn - column;
        }
        entry.width = WidthOf(column, entry.columnExtent);
    }
}

std::vector<Area> Excerpt::MergesWithoutCell() const {
    std::vector<Area> merges;
    for (const auto& [place, merge] : merges_) {
        if (!sheet_.Data().cells.Find(area_.firstRow + merge.firstRow, area_.firstColumn + merge.firstColumn))
            merges.push_back(merge);
    }
    return merges;
}

std::vector<Link> Excerpt::Links() const {
    std::vector<Link> links;
    for (const Link& source : LinksOf(sheet_)) {
        const std::optional<Area> part = Clip(source.area);
        if (!part)
            continue;
        Link& link = links.emplace_back(source);
        link.area = *part;
        // The address a.htm with the location part becomes a.htm#part, and the exchange leaves the
        // location empty. A location without an address stays as it is.
        if (!link.address.empty() && !link.location.empty())
            link.address += u'#' + std::exchange(link.location, {});
    }
    return links;
}

std::vector<Excerpt::PlacedPicture> Excerpt::Pictures() const {
    std::vector<PlacedPicture> pictures;
    for (auto [picture, from, to] : PicturesOf(sheet_)) {
        if (!area_.Meets(Area::OfCell(from.row, from.column)))
            continue;
        // The cut end moves to the far edge of the last row, so its offset is that row's height,
        // held within 16 bits. This needs sheet coordinates and so precedes the shift below: in a
        // block of rows 10 to 19, an end in row 25 becomes 19 and then 9.
        if (to.row > area_.lastRow) {
            to.row = area_.lastRow;
            to.offsetY = Saturate<int16_t>(sheet_.RowHeight(to.row));
        }
        if (to.column > area_.lastColumn) {
            to.column = area_.lastColumn;
            to.offsetX = Saturate<int16_t>(sheet_.ColumnWidth(to.column));
        }
        for (ov::CellCorner* corner : {&from, &to}) {
            corner->row -= area_.firstRow;
            corner->column -= area_.firstColumn;
        }
        pictures.push_back({picture, from, to});
    }
    return pictures;
}

void Excerpt::AddMerge(const Area& merge) {
    merges_[{merge.firstRow, merge.firstColumn}] = merge;
    for (int row = merge.firstRow; row <= merge.lastRow; ++row) {
        for (int column = merge.firstColumn; column <= merge.lastColumn; ++column)
            isCovered_[PlaceOf(row, column)] = true;
    }
    // Done after the loops, which cover the whole merge: one of 2 by 3 places is left with four
    // covered. In a merge cut down to one place, first and last coincide and nothing stays
    // covered.
    isCovered_[PlaceOf(merge.firstRow, merge.firstColumn)] = false;
    isCovered_[PlaceOf(merge.lastRow, merge.lastColumn)] = false;
}

std::span<const Cell> Excerpt::StoredCells(int row) const {
    const CellRows& rows = sheet_.Data().cells.Rows();
    const int wanted = area_.firstRow + row;
    // Rows are asked for in order, pass after pass, so the row after the last one found is nearly always the place.
    size_t at = nextStoredRow_;
    const bool isPlace = at <= rows.size() && (at == 0 || rows[at - 1].index < wanted) &&
                         (at == rows.size() || rows[at].index >= wanted);
    // With rows 2 and 5 stored, a request for row 3 stops at row 5, finds nothing and leaves the
    // hint there for the next one. A new pass from the top usually fails the test and takes this
    // binary search, which needs the rows sorted by index.
    if (!isPlace)
        at = static_cast<size_t>(std::ranges::lower_bound(rows, wanted, {}, &CellRow::index) - rows.begin());
    // Const calls write this too, so two threads cannot ask one excerpt for cells at the same
    // time.
    nextStoredRow_ = at;
    if (at == rows.size() || rows[at].index != wanted)
        return {};
    ++nextStoredRow_;
    const std::vector<Cell>& cells = rows[at].cells;
    // Most excerpts are a sheet's used range, which holds every cell of a row.
    if (!cells.empty() && cells.front().column >= area_.firstColumn && cells.back().column <= area_.lastColumn)
        return cells;
    return {std::ranges::lower_bound(cells, area_.firstColumn, {}, &Cell::column),
            std::ranges::upper_bound(cells, area_.lastColumn, {}, &Cell::column)};
}

std::optional<Area> Excerpt::Clip(const Area& area) const {
    if (!area_.Meets(area))
        return std::nullopt;
    // Rows 3 to 7, cut to a block of rows 5 to 9, become rows 0 to 2.
    return Area{std::max(area.firstRow, area_.firstRow) - area_.firstRow,
                std::max(area.firstColumn, area_.firstColumn) - area_.firstColumn,
                std::min(area.lastRow, area_.lastRow) - area_.firstRow,
                std::min(area.lastColumn, area_.lastColumn) - area_.firstColumn};
}

}  // namespace host
