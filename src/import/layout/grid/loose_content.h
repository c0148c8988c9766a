#pragma once

#include "import/layout/grid/flow_grid.h"

namespace layout {

// The blocks of a container and, between them in page order, rows for the visible text that none of them holds.
// Inline nodes that follow one another share a row, for which they are moved into a new span.
std::vector<FlowBlock> WithLooseContent(std::vector<FlowBlock> blocks, RFNode& container, GridKind kind,
                                        const NodeSet& placedElsewhere);

}  // namespace layout
