#pragma once

#include "import/actions/spreadsheet/body/cell_links.h"
#include "import/dom/body_grid.h"
#include "import/model/records/sheet_rules.h"
#include "import/transform/transformer.h"

namespace spreadsheet {

// What a cell of an Excel page says about the autofilter of its sheet.
struct AutoFilterAttributes {
    WStringView filter;
    WStringView range;
    WStringView value;
};

// Adds the cell's column to the filter, when the cell is in the filter's header.
void ImportAutoFilter(int32_t row, int32_t column, const AutoFilterAttributes& cell, SsAutoFilterTbl& table);

// Gives the column record the span, width, visibility and outline of the laid-out columns; its format is the caller's.
void FillColumnRecord(const BodyColumnInfo& source, SsColInfo& column);

// Gives the row record the height, visibility and outline of the laid-out row; its number and format are the caller's.
void FillRowRecord(const BodyRowInfo& source, SsRowInfo& row);

}  // namespace spreadsheet

// body: turns the laid-out body into the cells, rows, columns, links and drawings of its sheet.
class KActionSsBody final : public ITsfmTemplAction {
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;

    spreadsheet::DefinedNames names_;
};
