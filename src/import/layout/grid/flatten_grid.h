#pragma once

#include "import/layout/grid/grid_budget.h"
#include "import/layout/grid/gta_grid.h"

namespace layout {

// Replaces each cell that has a nested grid by the cells of that grid. Where they need more room, the cell's first row
// and first column are divided: its neighbours in the row grow taller, those in the column leave the rest empty.
void FlattenGrid(GtaGrid& grid, GridBudget& budget);
// The same for a grid that is known to have a cell with a nested grid.
void ExpandNestedGrids(GtaGrid& grid, GridBudget& budget);

}  // namespace layout
