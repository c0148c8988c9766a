#pragma once

#include "import/layout/grid/grid_budget.h"
#include "import/layout/grid/gta_grid.h"

namespace layout {

// Gives each column the largest width that its cells ask for, or else that of its col.
void ComputeColumnWidths(GtaGrid& grid);

// What a body keeps of its flat grid, with the sizes and settings of its rows and columns.
BodyGrid ExportGrid(GtaGrid grid, GridBudget& budget);

}  // namespace layout
