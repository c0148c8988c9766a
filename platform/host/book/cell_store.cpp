/*
 * Keeps the cells of a sheet in rows sorted by index, and within a row by column, so that lookups
 * are binary searches and writing in page order appends. Formulas, font runs and array areas lie
 * in collections of their own, keyed by row and column. The flags in a Cell say whether its
 * formula and runs are there, so flag and collection must change together. A cell is first made
 * with Ensure and then filled through the setters.
 */
#include "host/book/cell_store.h"

#include <algorithm>

namespace host {

TokenPtr Cell::ToToken() const {
    ExecToken* token = nullptr;
    // The type says which member of the union was written, so no other may be read.
    switch (type) {
    case CellType::Blank:
        break;
    case CellType::Number:
        CreateDblToken(number, &token);
        break;
    case CellType::String:
        CreateStrToken(text, &token);
        if (quoted)
            token->SetQuoted();
        break;
    case CellType::Boolean:
        CreateBoolToken(boolean, &token);
        break;
    case CellType::Error:
        CreateErrorToken(error, &token);
        break;
    }
    return TokenPtr(token);
}

const CellRow* CellStore::FindRow(int row) const {
    // The search stops at the first row that is not before the wanted one. With rows 2, 5 and 9,
    // looking for 6 lands on 9, so the index must still be compared.
    const auto found = std::ranges::lower_bound(rows_, row, {}, &CellRow::index);
    return found != rows_.end() && found->index == row ? &*found : nullptr;
}

const Cell* CellStore::Find(int row, int column) const {
    const CellRow* cellRow = FindRow(row);
    if (!cellRow)
        return nullptr;
    const auto found = std::ranges::lower_bound(cellRow->cells, column, {}, &Cell::column);
    return found != cellRow->cells.end() && found->column == column ? &*found : nullptr;
}

std::span<const TextRun> CellStore::RunsOf(int row, int column) const {
    const auto found = runs_.find({row, column});
    return found != runs_.end() ? std::span<const TextRun>(found->second) : std::span<const TextRun>();
}

const char16_t* CellStore::FormulaOf(int row, const Cell& cell) const {
    // The flag spares cells without a formula the search.
    if (!cell.hasFormula)
        return nullptr;
    const Position position{row, cell.column};
    const auto found = std::ranges::lower_bound(formulas_, position, {}, &PlacedFormula::position);
    return found != formulas_.end() && found->position == position ? found->text : nullptr;
}

const Area* CellStore::ArrayAreaOf(int row, int column) const {
    const auto found = arrayAreas_.find({row, column});
    return found != arrayAreas_.end() ? &found->second : nullptr;
}

// A new row comes back without cells, and the caller must add one at once: Ensure reads the last
// cell of the last row without asking whether there is one.
CellRow& CellStore::EnsureRow(int row) {
    if (!rows_.empty() && rows_.back().index == row)
        return rows_.back();
    const bool isLast = rows_.empty() || rows_.back().index < row;
    const auto place = isLast ? rows_.end() : std::ranges::lower_bound(rows_, row, {}, &CellRow::index);
    if (place != rows_.end() && place->index == row)
        return *place;

    // The rows of a table are mostly as long as one another.
    CellRow added{row, {}};
    added.cells.reserve(isLast && !rows_.empty() ? rows_.back().cells.size() : 1);
    return *rows_.insert(place, std::move(added));
}

// A cell that exists is returned as it is, with its old format; `format` counts only for a new
// one.
Cell& CellStore::EnsureAnywhere(int row, int column, int format) {
    std::vector<Cell>& cells = EnsureRow(row).cells;
    const bool isLast = cells.empty() || cells.back().column < column;
    if (isLast)
        return Append(cells, column, format);
    // The last column is not before the wanted one here, so the search finds a cell and `place`
    // can be read without comparing it to the end.
    const auto place = std::ranges::lower_bound(cells, column, {}, &Cell::column);
    if (place->column == column)
        return *place;

    Cell& cell = *cells.emplace(place);
    cell.column = static_cast<uint16_t>(column);
    cell.format = format;
    ++count_;
    return cell;
}

void CellStore::SetValue(Cell& cell, const ExecToken* value) {
    switch (TokenTypeOf(value)) {
    case ov::TokenType::Integer:
        // Integers are widened to double, so ToToken later gives them back as double tokens.
        cell.number = value->integer;
        cell.type = CellType::Number;
        break;
    case ov::TokenType::Double:
        cell.number = value->number;
        cell.type = CellType::Number;
        break;
    case ov::TokenType::String:
        cell.text = texts_.Add(msrGetStringResourceValue(value->string));
        cell.type = CellType::String;
        break;
    case ov::TokenType::Boolean:
        cell.boolean = value->BoolValue();
        cell.type = CellType::Boolean;
        break;
    case ov::TokenType::Error:
        cell.error = value->ErrorValue();
        cell.type = CellType::Error;
        break;
    default:
        cell.type = CellType::Blank;
        break;
    }
    // The type is tested first, so a null value, which has made the cell blank, is not read. This
    // also clears the mark that an earlier string left.
    cell.quoted = cell.type == CellType::String && value->IsQuoted();
}

std::vector<CellStore::PlacedFormula>::iterator CellStore::PlaceOfFormula(Position position) {
    // Cells come by row, then by column, so the new formula mostly goes last.
    if (formulas_.empty() || formulas_.back().position < position)
        return formulas_.end();
    return std::ranges::lower_bound(formulas_, position, {}, &PlacedFormula::position);
}

void CellStore::ReplaceFormula(int row, Cell& cell, std::u16string_view formula) {
    const Position position{row, cell.column};
    const auto place = PlaceOfFormula(position);
    // With the flag set, `place` is the cell's own entry; otherwise it is the spot where a new one
    // keeps the order. An old array area goes in either case, even if the new formula is an array
    // formula again.
    if (cell.hasFormula) {
        arrayAreas_.erase(position);
        if (formula.empty())
            formulas_.erase(place);
        else
            place->text = texts_.Add(formula);
    } else if (!formula.empty()) {
        formulas_.insert(place, {position, texts_.Add(formula)});
    }
    cell.hasFormula = !formula.empty();
}

void CellStore::SetArrayFormula(const Area& area, Cell& firstCell, std::u16string_view formula) {
    // This must come before the area is recorded, because replacing a formula erases the area
    // stored for that position.
    SetFormula(area.firstRow, firstCell, formula);
    arrayAreas_[{area.firstRow, area.firstColumn}] = area;
}

void CellStore::ReplaceRuns(int row, Cell& cell, const RichRuns* runs) {
    const Position position{row, cell.column};
    // Null and an empty list both mean no runs, and the entry is then erased so that flag and map
    // agree.
    cell.hasRuns = runs && runs->count != 0;
    if (!cell.hasRuns) {
        runs_.erase(position);
        return;
    }
    std::vector<TextRun> copy;
    copy.reserve(runs->count);
    for (size_t index = 0; index < runs->count; ++index)
        copy.push_back({runs->starts[index], runs->fonts[index]});
    // Cells come by row, then by column, so the new runs mostly go last.
    if (runs_.empty() || runs_.rbegin()->first < position)
        runs_.emplace_hint(runs_.end(), position, std::move(copy));
    else
        runs_[position] = std::move(copy);
}

}  // namespace host
