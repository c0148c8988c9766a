#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/text/ws_string.h"
#include "import/model/records/format_indexes.h"
#include "import/model/records/rf_array_node.h"

enum class SsValueKind : uint8_t {
    Untyped = 0,  // text that the host has yet to recognise
    Number = 1,
    Boolean = 2,
    Error = 3,          // the text is the error's code, 1 to 7
    FormattedText = 4,  // text because its number format says so
    Text = 6,
};

// A stretch of a cell's text, from `start` to the next run, in the font of another format.
struct SsRun {
    uint32_t start = 0;
    SsXfIndex format = kSsNoXf;
};

// One cell. A sheet may hold millions, so it is no tree node, and what few cells have is kept aside.
class SsCell {
public:
    SsCell(int32_t rowIndex, int32_t columnIndex) : row(rowIndex), column(columnIndex) {}

    const WsString& Formula() const { return GetExtras().formula; }
    void SetFormula(WsString formula) { MakeExtras().formula = std::move(formula); }

    // The range that an array formula fills; empty for an ordinary formula.
    const WsString& ArrayRange() const { return GetExtras().arrayRange; }
    void SetArrayRange(WsString range) { MakeExtras().arrayRange = std::move(range); }
    bool IsArrayFormula() const { return !ArrayRange().IsEmpty(); }

    // The runs after the first, whose format is the cell's own.
    std::span<const SsRun> Runs() const { return GetExtras().runs; }
    void SetRuns(std::span<const SsRun> runs);

    // The value's text once `kind` is other than Untyped; while it is Untyped, what the page shows, which value
    // recognition then reads.
    WsString text;
    WsString className;  // the CSS class, without a dot
    int32_t row;
    int32_t column;
    // The format of the cell's content; once value recognition has run, with the number format that its text implies.
    SsXfIndex formatIndex = kSsNoXf;
    SsValueKind kind = SsValueKind::Untyped;
    bool isFormula = false;
    bool quoted = false;  // typed behind an apostrophe
    bool merged = false;  // part of a merged range

private:
    struct Extras {
        WsString formula;
        WsString arrayRange;
        std::vector<SsRun> runs;
    };

    const Extras& GetExtras() const;
    Extras& MakeExtras();

    std::unique_ptr<Extras> extras_;
};

// The cells of one row.
struct SsCellArray : SsRecord<Record::CellArray> {
    explicit SsCellArray(int32_t rowIndex) : row(rowIndex) {}

    // The cell in this column, made when it is missing.
    SsCell& GetCell(int32_t column);

    // The cell in this column, or null.
    SsCell* FindCell(int32_t column) const;

    int32_t row;
    // Only those that exist, from left to right. They are held in place, so a cell that the row gains can move the
    // others: a reference to one lasts until the next GetCell of its row.
    std::vector<SsCell> cells;
};

// The cells of a sheet, and the rectangle they lie in (-1 while there are none).
struct SsCellGrid : SsRecord<Record::CellGrid> {
    // The cell at this position, made when it is missing.
    SsCell& GetCell(int32_t row, int32_t column) {
        // Cells mostly come by row, then by column, each after the last of a row that is already there, which then
        // already lies inside the rectangle, as do the columns before this one.
        SsCellArray* const cells = row >= 0 && row < std::ssize(rows) ? rows[row] : nullptr;
        if (!cells || cells->cells.empty() || cells->cells.back().column >= column)
            return MakeCell(row, column);
        lastColumn = std::max(lastColumn, column);
        return cells->cells.emplace_back(row, column);
    }

    // The cell at this position, or null.
    SsCell* FindCell(int32_t row, int32_t column) const;

    int32_t firstRow = -1;
    int32_t lastRow = -1;
    int32_t firstColumn = -1;
    int32_t lastColumn = -1;
    std::vector<SsCellArray*> rows;  // the grid's children, by row; null where there is none

private:
    SsCell& MakeCell(int32_t row, int32_t column);
};
