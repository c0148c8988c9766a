// A workbook as JSON, in the words of a spreadsheet's user. Settings with their usual values are left out,
// and measures are in points.
#pragma once

#include <iosfwd>

#include "host/book/workbook.h"

namespace host {

void WriteBookJson(const Workbook& book, std::ostream& out);

// Only the counts of sheets, cells and restarts.
void WriteSummaryJson(const Workbook& book, std::ostream& out);

}  // namespace host
