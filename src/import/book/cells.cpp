// The values, runs and formulas of a sheet's cells.

#include "import/book/array_ranges.h"
#include "import/book/book_writer.h"
#include "import/book/xf_conversion.h"
#include "import/cells/cell_rules.h"
#include "import/context/cell_formulas.h"
#include "import/context/fetch.h"
#include "import/context/range_lists.h"
#include "import/context/rich_runs_builder.h"
#include "import/context/value_token.h"

namespace {

// Writes the cells of one sheet, in the order of its rows.
class CellWriter {
public:
    // The book, the font and the importer are held by reference and must outlive the writer. The
    // last column bounds the columns that arrayRanges_ keeps track of.
    CellWriter(const SsBook& book, const XfFont& normalFont, IKBookImporter& importer, IKBookCalc* calc, int sheet,
               int lastColumn)
        : book_(book),
          normalFont_(normalFont),
          importer_(importer),
          calc_(calc),
          sheet_(sheet),
          formulas_(calc, sheet),
          arrayRanges_(lastColumn) {}

    // Tries the cell as a formula first, then as a part of an array range, then as a cell that may
    // need no writing, and last as a plain value. Calls must come in row order, because
    // arrayRanges_ forgets the rows above.
    void Write(const SsCell& cell, int hostFormat, bool rowHasFormat) {
        const ExecTokenPtr value = ValueToken(cell.kind, cell.text, cell.quoted);
        const bool textIsFormula = IsTypedFormula(cell);
        const bool isFormula = textIsFormula || cell.isFormula;
        // A formula that does not compile, and an array formula, both come back as false, and the
        // cell goes on below with its value.
        if (isFormula && WriteCellFormula(cell, textIsFormula ? cell.text : cell.Formula(), value, hostFormat))
            return;

        // This comes after the formula step, which may just have added the range that starts at
        // this very cell. Cells in such a range are written even without a value, and without
        // their runs.
        if (arrayRanges_.InArrayRange(cell.row, cell.column)) {
            importer_.SetCell(sheet_, cell.row, cell.column, value.Get(), hostFormat);
            return;
        }
        // The cell has no format of its own and no typed value. If it is empty too, it is skipped,
        // unless it must not take on the format of its row: then it is written with format 0 to
        // override that format. With a value but no such need, it is written with no format.
        if (cell.formatIndex < 0 && !isFormula && IsUntyped(cell)) {
            const bool leavesRowFormat = cells::LeavesRowFormat(rowHasFormat, cells::NamesClass(cell.className.View()));
            if (!value && !leavesRowFormat)
                return;
            hostFormat = leavesRowFormat ? kNormalFormat : ov::kNoFormat;
        }
        // Runs divide a text into fonts, so a number or another kind of value goes without them.
        const RichRuns runs = IsStrToken(value.Get()) ? RunsOf(cell) : RichRuns();
        importer_.SetCellEx(sheet_, cell.row, cell.column, value.Get(), hostFormat, &runs);
    }

private:
    static constexpr int kNormalFormat = 0;

    // A lone ideographic space counts as untyped whatever kind the cell was given.
    static bool IsUntyped(const SsCell& cell) {
        return cell.kind == SsValueKind::Untyped || cell.text == cells::kIdeographicSpace;
    }

    // Text that looks like a formula is taken as one only in a book without the Excel namespace.
    // Elsewhere a cell needs isFormula to be set.
    bool IsTypedFormula(const SsCell& cell) const {
        return !book_.excelNamespace &&
               cells::IsTypedFormula(cell.text.View(), cell.quoted, cell.kind == SsValueKind::FormattedText);
    }

    // False when the cell's value has yet to be written.
    bool WriteCellFormula(const SsCell& cell, const WsString& formula, const ExecTokenPtr& value, int hostFormat) {
        const auto tokens = formulas_.Compile(formula.CStr(), {cell.row, cell.column});
        if (!tokens)
            return false;

        // Here the cell's text is the formula itself and no result, so the value token made from
        // it must not be stored as one.
        if (cells::FormulaIsItsOwnValue(formula.View(), cell.text.View())) {
            // When the host cannot work out its result, the formula goes without.
            const ExecTokenPtr result = formulas_.ResultOfOwnValue();
            importer_.SetCellFormula(sheet_, cell.row, cell.column, tokens.Get(), result.Get(), hostFormat);
            return true;
        }
        if (cell.IsArrayFormula()) {
            WriteArrayFormula(cell.ArrayRange(), *tokens);
            // The array formula belongs to the range. The cell's own value is still to be written,
            // which false tells the caller.
            return false;
        }
        importer_.SetCellFormula(sheet_, cell.row, cell.column, tokens.Get(), value.Get(), hostFormat);
        return true;
    }

    void WriteArrayFormula(const WsString& rangeText, IKTokenVector& tokens) {
        const ov::CompileOptions options{.sheet = sheet_};
        const auto ranges = RangesOf(Fetch(calc_, &IKBookCalc::ParseRanges, rangeText.CStr(), options).Get());
        // A range that cannot be parsed drops the array formula, and the cell keeps its value. Of
        // several ranges the first is used.
        if (ranges.empty())
            return;
        const RangeRef& range = ranges.front();
        importer_.SetArrayFormula(&range, &tokens);
        // The range text may point to another sheet. Such a range is not recorded, as it would
        // wrongly cover the cells at the same place on this one.
        if (range.firstSheet <= sheet_ && sheet_ <= range.lastSheet)
            arrayRanges_.Add(range);
    }

    XfFont RunFont(SsXfIndex formatIndex) const { return RunFontOf(formatIndex, book_, normalFont_); }

    RichRuns RunsOf(const SsCell& cell) {
        if (cell.Runs().empty())
            return {};
        // The builder is shared by the cells of the sheet and still holds the runs of the previous
        // one.
        runs_.Clear();
        // The runs were cut to the text when the cell was read.
        runs_.AddFontChanges(cell.Runs(), SIZE_MAX, RunFont(cell.formatIndex),
                             [&](SsXfIndex format) { return RunFont(format); });
        return runs_.Record();
    }

    const SsBook& book_;
    const XfFont& normalFont_;
    IKBookImporter& importer_;
    IKBookCalc* const calc_;
    const int sheet_;
    CellFormulas formulas_;
    ArrayRanges arrayRanges_;
    RichRunsBuilder runs_;
};

}  // namespace

void KSsBookWriter::WriteCells(const SsSheet& sheet, int index) {
    const SsCellGrid& grid = *sheet.grid;
    // The last row and column are inclusive, hence the - 1: with a limit of 65536 rows, the last
    // one that can be written is 65535.
    const int lastRow = std::min(grid.lastRow, limits_.rowCount - 1);
    const int lastColumn = std::min(grid.lastColumn, limits_.columnCount - 1);
    // A grid with a negative first row, or one that starts beyond the limits, has nothing to
    // write, and the used range is not set either.
    if (grid.firstRow < 0 || grid.firstRow > lastRow || grid.firstColumn > lastColumn)
        return;
    importer_->SetUsedRange(index, grid.firstRow, grid.firstColumn, lastRow, lastColumn);

    CellWriter writer(book_, normalFont_, *importer_, calc_.Get(), index, lastColumn);
    // The rows are walked in the order of the grid, on which the lookup of array ranges depends.
    // Slots without a row are null.
    for (const SsCellArray* row : grid.rows) {
        if (!row || row->row > lastRow)
            continue;
        const SsRowInfo* rowInfo = sheet.rows->Find(row->row);
        // Format 0 does not count as a format of the row, and neither does a negative index.
        const bool rowHasFormat = rowInfo && rowInfo->formatIndex > 0;
        for (const SsCell& cell : row->cells) {
            if (cell.column <= lastColumn)
                writer.Write(cell, GetHostXf(cell.formatIndex), rowHasFormat);
        }
    }
}
