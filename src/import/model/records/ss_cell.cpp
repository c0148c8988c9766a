/*
 * Finds and makes cells by binary search in rows sorted by column, and keeps a cell's rarer data
 * in a block allocated on first write. The grid makes rows on demand and leaves the column to the
 * row; a lookup makes nothing and leaves the rectangle as it is.
 */
#include "import/model/records/ss_cell.h"

#include <algorithm>

namespace {

// A first of -1 means no cell yet and must be replaced, as the minimum would stay -1; the maximum
// needs no such test.
void Widen(int32_t& first, int32_t& last, int32_t position) {
    first = first < 0 ? position : std::min(first, position);
    last = std::max(last, position);
}

template <class Cells>
auto FirstFromColumn(Cells& cells, int32_t column) {
    // Most cells are added at the end of their row.
    if (cells.empty() || cells.back().column < column)
        return cells.end();
    return std::ranges::lower_bound(cells, column, {}, &SsCell::column);
}

}  // namespace

void SsCell::SetRuns(std::span<const SsRun> runs) {
    // Clearing the runs of a cell without extras allocates nothing; where extras exist, the old
    // runs go.
    if (extras_ || !runs.empty())
        MakeExtras().runs.assign(runs.begin(), runs.end());
}

const SsCell::Extras& SsCell::GetExtras() const {
    static const Extras kNone;
    return extras_ ? *extras_ : kNone;
}

SsCell::Extras& SsCell::MakeExtras() {
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

SsCell& SsCellArray::GetCell(int32_t column) {
    const auto position = FirstFromColumn(cells, column);
    if (position == cells.end())
        return cells.emplace_back(row, column);
    if (position->column == column)
        return *position;
    // Inserting before the next larger column keeps the order that the search relies on: 3 goes
    // between 1 and 4.
    return *cells.insert(position, SsCell(row, column));
}

SsCell* SsCellArray::FindCell(int32_t column) const {
    const auto position = FirstFromColumn(cells, column);
    return position != cells.end() && position->column == column ? const_cast<SsCell*>(&*position) : nullptr;
}

SsCell& SsCellGrid::MakeCell(int32_t row, int32_t column) {
    CheckOrThrow(row >= 0 && column >= 0, E_INVALIDARG);
    // Rows passed over stay null: row 5 in an empty grid gives six slots, five of them null.
    if (row >= std::ssize(rows))
        rows.resize(static_cast<size_t>(row) + 1);
    if (!rows[row]) {
        rows[row] = &AppendNew<SsCellArray>(row);
        // Rows tend to be as long as the one above.
        if (row > 0 && rows[row - 1])
            rows[row]->cells.reserve(rows[row - 1]->cells.size());
    }
    SsCell& cell = rows[row]->GetCell(column);
    Widen(firstRow, lastRow, row);
    Widen(firstColumn, lastColumn, column);
    return cell;
}

SsCell* SsCellGrid::FindCell(int32_t row, int32_t column) const {
    return row >= 0 && row < std::ssize(rows) && rows[row] ? rows[row]->FindCell(column) : nullptr;
}
