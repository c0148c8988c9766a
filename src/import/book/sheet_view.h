#pragma once

#include "import/model/records/ss_sheet.h"
#include "ov/sheet.h"

inline bool IsChartSheet(const SsSheet& sheet) {
    return EqualsNoCase(sheet.type, u"chart");
}

// The view of the one sheet that a workbook without sheets is given.
void WriteDefaultView(IKSheet& sheet);
