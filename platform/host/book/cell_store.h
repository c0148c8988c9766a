// The cells of a sheet.
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "host/book/area.h"
#include "host/book/text_pool.h"
#include "host/formula/token_ptr.h"
#include "ov/cell_format.h"

namespace host {

enum class CellType : uint8_t { Blank, Number, String, Boolean, Error };

// A sheet may hold millions, and few have a formula, so the store keeps the formulas aside.
struct Cell {
    uint16_t column = 0;
    CellType type = CellType::Blank;
    bool quoted : 1 = false;      // a string that was typed behind an apostrophe
    bool hasRuns : 1 = false;     // the store holds runs of fonts for its text
    bool hasFormula : 1 = false;  // the store holds a formula for it
    int32_t format = 0;           // an index into the book's FormatTable
    union {
        double number = 0;
        const char16_t* text;
        bool boolean;
        uint16_t error;  // an ov::ErrorCode
    };

    // The value as a token; null for a blank cell.
    TokenPtr ToToken() const;
};
static_assert(sizeof(Cell) == 16);

struct CellRow {
    int index = 0;
    std::vector<Cell> cells;  // by column
};

// A sheet may have a million rows: they are added without moving those that are there.
using CellRows = std::deque<CellRow>;

struct TextRun {
    int start = 0;
    XfFont font;
};

// Holds only the cells that were set. Filling it by row, then by column, costs constant time for each.
class CellStore {
public:
    // By row index; none is empty.
    const CellRows& Rows() const { return rows_; }
    const CellRow* FindRow(int row) const;
    const Cell* Find(int row, int column) const;
    size_t Count() const { return count_; }

    // The text before the first run has the font of the cell's format.
    std::span<const TextRun> RunsOf(int row, int column) const;
    // With its "="; null for a cell without a formula.
    const char16_t* FormulaOf(int row, const Cell& cell) const;
    // The area that the cell's formula fills, when it is an array formula.
    const Area* ArrayAreaOf(int row, int column) const;

    // Makes the cell, blank and in `format`, if there is none. The reference lasts until another cell is made.
    Cell& Ensure(int row, int column, int format) {
        // A page is written by row, then by column, so the new cell mostly goes at the end of the last row.
        if (!rows_.empty() && rows_.back().index == row && rows_.back().cells.back().column < column)
            return Append(rows_.back().cells, column, format);
        return EnsureAnywhere(row, column, format);
    }
    // `value` is a constant or null.
    void SetValue(Cell& cell, const ExecToken* value);
    // An empty text removes the formula.
    void SetFormula(int row, Cell& cell, std::u16string_view formula) {
        if (cell.hasFormula || !formula.empty())
            ReplaceFormula(row, cell, formula);
    }
    void SetArrayFormula(const Area& area, Cell& firstCell, std::u16string_view formula);
    void SetRuns(int row, Cell& cell, const RichRuns* runs) {
        if ((runs && runs->count != 0) || cell.hasRuns)
            ReplaceRuns(row, cell, runs);
    }

private:
    using Position = std::pair<int, int>;

    struct PlacedFormula {
        Position position;
        const char16_t* text;
    };

    Cell& Append(std::vector<Cell>& cells, int column, int format) {
        Cell& cell = cells.emplace_back();
        cell.column = static_cast<uint16_t>(column);
        cell.format = format;
        ++count_;
        return cell;
    }
    Cell& EnsureAnywhere(int row, int column, int format);
    CellRow& EnsureRow(int row);
    std::vector<PlacedFormula>::iterator PlaceOfFormula(Position position);
    void ReplaceFormula(int row, Cell& cell, std::u16string_view formula);
    void ReplaceRuns(int row, Cell& cell, const RichRuns* runs);

    CellRows rows_;
    size_t count_ = 0;
    TextPool texts_;
    // By row, then by column.
    std::vector<PlacedFormula> formulas_;
    std::map<Position, std::vector<TextRun>> runs_;
    std::map<Position, Area> arrayAreas_;
};

// Whether a cell can hold the token: null, or a finite number, a string, a boolean or a known error.
inline bool IsCellValue(const ExecToken* value) {
    switch (TokenTypeOf(value)) {
    case ov::TokenType::None:
    case ov::TokenType::Integer:
    case ov::TokenType::Boolean:
    case ov::TokenType::String:
        return true;
    case ov::TokenType::Double:
        return std::isfinite(value->number);
    case ov::TokenType::Error:
        return GetErrorLiteral(value->ErrorValue()) != nullptr;
    default:
        return false;
    }
}

}  // namespace host
