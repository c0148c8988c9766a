/*
 * Makes the table that receives a sheet's cells, sized from the sheet's counts, and destroys it
 * when the host gives it back.
 */
#include "writer/html_clip_expoter/worksheet.h"

#include "writer/html_clip_expoter/table.h"

namespace per_imp::ov_html {

ITable* KWorksheet::BeginTable(uint32_t, const ExpTableInfo* info, uint32_t, uint32_t, ITable** table) {
    if (!table)
        return nullptr;
    *table = nullptr;
    if (!info)
        return nullptr;

    const auto lineCount = [info](int32_t count, int32_t wholeSheet, int32_t lastIndex) -> int64_t {
        // A count equal to the whole sheet's would make a line for every row or column there is,
        // so the last index decides instead: 9 gives 10 lines, and -1 gives 1.
        const bool useLastIndex = count == wholeSheet || info->countFromLastIndexes;
        return useLastIndex ? std::max<int64_t>(int64_t{lastIndex} + 1, 1) : count;
    };
    const int64_t rows = lineCount(info->rowCount, info->sheetRowCount, info->lastRow);
    const int64_t columns = lineCount(info->columnCount, info->sheetColumnCount, info->lastColumn);
    if (writer::TableGrid::CanHold(rows, columns))
        *table = std::make_unique<KTable>(target_, *info, rows, columns).release();
    return *table;
}

void KWorksheet::EndTbl(ITable* table) {
    const std::unique_ptr<ITable> returned(table);
}

}  // namespace per_imp::ov_html
