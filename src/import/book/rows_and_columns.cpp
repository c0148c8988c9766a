// Merged ranges and the records of rows and columns. What lies past the book's limits is cut off.

#include <algorithm>

#include "import/book/book_writer.h"

namespace {

// The last of `count` rows or columns that start at `first`, kept below the limit.
int LastWithin(int first, int count, int limit) {
    // From 10, a count of 5 ends at 14, or at 11 when the limit is 12. A count of 0 gives 9, which
    // is below the start and so tells the caller that nothing is left. The saturating sum keeps a
    // huge count from overflowing before it is cut to the limit.
    return std::min(SaturatingAdd(first, count), limit) - 1;
}

// Serves rows and columns alike, as both records have the outline fields. The format is 16 bits
// wide with kNoFormat reserved, so a negative index or one from kNoFormat upwards is stored as
// kNoFormat and not truncated to some other format.
template <class Line>
RowColInfo ToRowColInfo(const Line& line, int size, bool customSize, int hostFormat) {
    const bool formatFits = hostFormat >= 0 && hostFormat < RowColInfo::kNoFormat;
    return {.hidden = line.hidden,
            .collapsed = line.outlineParent,
            .customSize = customSize,
            .outlineLevel = std::min(line.outlineLevel, RowColInfo::kMaxOutlineLevel),
            .size = Saturate<uint32_t>(size),
            .format = formatFits ? static_cast<uint16_t>(hostFormat) : RowColInfo::kNoFormat};
}

// Format index 0 does not count as a format, so an untyped cell with it is as good as no cell.
bool HasValueOrFormat(const SsCell& cell) {
    return cell.kind != SsValueKind::Untyped || cell.isFormula || cell.formatIndex > 0;
}

// Hidden is compared with the sheet's zeroHeight and not with false: where rows are hidden by
// default, it is the visible row that needs a record.
bool IsPlainRow(const SsSheet& sheet, const SsRowInfo& row) {
    return row.height == sheet.defaultRowHeight && row.formatIndex <= 0 && row.hidden == sheet.zeroHeight &&
           row.outlineLevel == 0 && !row.outlineParent && !row.customHeight;
}

// True for a row that the host needs no record of.
bool RowIsDefault(const SsSheet& sheet, const SsRowInfo& row) {
    const std::vector<SsCellArray*>& gridRows = sheet.grid->rows;
    // This test must come first, since the row number is used as an index into the grid just
    // below.
    if (row.row < 0 || static_cast<size_t>(row.row) >= gridRows.size() || row.height < 0)
        return true;
    // The slot is null for a row without cells; only the row's own settings then decide.
    const SsCellArray* cells = gridRows[row.row];
    return IsPlainRow(sheet, row) && (!cells || std::ranges::none_of(cells->cells, HasValueOrFormat));
}

}  // namespace

void KSsBookWriter::WriteMerges(const SsSheet& sheet, int index) {
    for (const SsMergeCell& merge : *sheet.merges) {
        const int lastRow = LastWithin(merge.firstRow, merge.rowCount, limits_.rowCount);
        const int lastColumn = LastWithin(merge.firstColumn, merge.columnCount, limits_.columnCount);
        const bool isInside = lastRow >= merge.firstRow && lastColumn >= merge.firstColumn;
        // A merge of a single cell is no merge: row 5 with a count of 1 ends at row 5, and if the
        // columns do the same, it is skipped.
        if (isInside && (lastRow > merge.firstRow || lastColumn > merge.firstColumn))
            importer_->MergeRange(index, merge.firstRow, merge.firstColumn, lastRow, lastColumn, ov::kNoFormat);
    }
}

void KSsBookWriter::WriteColumns(const SsSheet& sheet, int index) {
    for (const SsColInfo& column : *sheet.columns)
        WriteColumn(sheet, index, column);
    FitColumnsUnlessSized(!sheet.columns->empty(), !sheet.rows->empty());
}

void KSsBookWriter::WriteColumn(const SsSheet& sheet, int index, const SsColInfo& column) {
    // A column record that runs past the limit is shortened; one that starts past it is skipped by
    // the next test.
    const int last = std::min(column.lastColumn, limits_.columnCount - 1);
    if (column.firstColumn < 0 || column.firstColumn > last)
        return;
    // A negative width means that the column gives none.
    const int width = column.width >= 0 ? column.width : sheet.defaultColumnWidth;
    const RowColInfo info = ToRowColInfo(column, width, column.customWidth, GetHostXf(column.formatIndex));
    importer_->SetColumns(index, column.firstColumn, last, &info);
}

// Fitting is switched on for a book without the Excel namespace, and for a sheet that has row
// records but no column records. The flag is only ever set here and the option word is shared by
// the sheets, so one such sheet decides for the whole book.
void KSsBookWriter::FitColumnsUnlessSized(bool hasColumns, bool hasRows) {
    if (!book_.excelNamespace || (!hasColumns && hasRows))
        optionWord_->flags |= ov::BookOptionWord::kFitColumns;
}

// Copies the column flag as it stands, so it has to run after the last call of
// FitColumnsUnlessSized.
void KSsBookWriter::FitRowsAsColumns() {
    // The rows are fitted to their content exactly when the columns are.
    optionWord_->flags &= ~ov::BookOptionWord::kFitRows;
    if (optionWord_->flags & ov::BookOptionWord::kFitColumns)
        optionWord_->flags |= ov::BookOptionWord::kFitRows;
}

void KSsBookWriter::WriteRows(const SsSheet& sheet, int index) {
    for (const SsRowInfo& row : *sheet.rows) {
        // Negative row numbers and heights need no test here, because RowIsDefault already answers
        // true for them.
        if (row.row < limits_.rowCount && !RowIsDefault(sheet, row))
            WriteRow(index, row);
    }
}

// For a caller that knows whether the row holds content. It does not consult the grid, so it
// checks the row's bounds and height itself.
void KSsBookWriter::WriteRow(const SsSheet& sheet, int index, const SsRowInfo& row, bool holdsContent) {
    if (row.row >= 0 && row.row < limits_.rowCount && row.height >= 0 && (holdsContent || !IsPlainRow(sheet, row)))
        WriteRow(index, row);
}

void KSsBookWriter::WriteRow(int index, const SsRowInfo& row) {
    RowColInfo info = ToRowColInfo(row, row.height, row.customHeight, GetHostXf(row.formatIndex));
    // ToRowColInfo is shared with columns and leaves this unset.
    info.isRow = true;
    importer_->SetRows(index, row.row, row.row, &info);
}
