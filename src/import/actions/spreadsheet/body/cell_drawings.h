#pragma once

#include "import/model/records/ss_sheet.h"

namespace spreadsheet {

struct CellPosition {
    int32_t row = 0;
    int32_t column = 0;
};

// VML, the chart elements, and the settings inside x:ClientData.
bool IsDrawingElement(RFNodeID id);

// Gives the sheet the pictures, VML shapes and chart elements in `content` that it does not have yet.
void ImportDrawings(CellPosition position, RFNode& content, SsSheet& sheet);

}  // namespace spreadsheet
